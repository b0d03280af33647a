// The way a window backend or a test hands input events to the engine.
#pragma once

#include <string_view>

#include "platform/KeyCode.h"
#include "platform/Vector2.h"

namespace engine {

// Events queue until Input::NewFrame (or Flush) applies them in order. A change that would undo one
// already made in the same frame (a release after a press, a move after a touch began) waits for the
// next frame, so every press is seen as down in one frame and up in a later one.
class InputFeed {
  public:
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Pixels, (0, 0) at the bottom left, y up.
    static void MouseMove(const Vector2& position);
    static void MouseButton(int button, bool down);
    static void Scroll(const Vector2& delta);
    static void TouchBegin(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchEnd(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId);
    static void Text(std::string_view utf8);

    // Applies what was fed since the frame began to the current frame (for backends that poll late).
    static void Flush();
    // Forgets every held key, finger and queued event.
    static void Reset();
};

}  // namespace engine
