// Keeps the system pointer as the engine's Cursor asks: image and hot spot, visibility and lock.
#pragma once

#include <memory>
#include <string>

#include "platform/Cursor.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// An image is a PNG found as sprites are (data/sprites/NAME.png, data/NAME.png, data/NAME); a missing
// one is a log line and the system arrow stays.
class SdlCursor {
  public:
    explicit SdlCursor(SDL_Window* window) : window_(window) {}
    ~SdlCursor();
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    // Applies what changed since the last call.
    void Update();

  private:
    SDL_Window* window_;
    SDL_Cursor* cursor_ = nullptr;
    std::string image_;
    Vector2 hotspot_;
    bool visible_ = true;
    CursorLockMode lock_ = CursorLockMode::None;
};

}  // namespace engine::sdl
