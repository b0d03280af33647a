// Turns SDL's mouse, finger, keyboard and text events into the engine's input feed (screen pixels, y up).
#pragma once

#include <map>

#include "platform/KeyCode.h"
#include "platform/Vector2.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::sdl {

// The left mouse button is fed as a button only: Input itself reports it as touch 0 while no finger is
// down. Mouse events SDL makes up from fingers are dropped, so a tap is never seen twice.
class SdlInput {
  public:
    explicit SdlInput(const SdlWindow& window) : window_(window) {}

    // False when the event is not input.
    bool Handle(const SDL_Event& e);

    // KeyCode::None for keys the engine does not track.
    static KeyCode KeyOf(SDL_Keycode key);

  private:
    Vector2 FromFinger(float x, float y) const;
    // Small ids from 0, reused once a finger lifts, as the engine's touches expect.
    int FingerId(SDL_FingerID finger, bool begin);

    const SdlWindow& window_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
