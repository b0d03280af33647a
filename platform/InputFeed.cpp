/*
 * Checks incoming events and appends them to the queue in the shared InputState. Apart from the
 * mousePresent flag, they take effect only when Input::NewFrame or Flush applies the queue.
 */
#include "platform/InputFeed.h"

#include "platform/InputState.h"
#include "platform/Log.h"

namespace engine {
namespace {

using Kind = detail::InputEvent::Kind;

void Push(Kind kind, int code = 0, Vector2 position = {}, std::string_view text = {}) {
    detail::InputEvent e;
    e.kind = kind;
    e.code = code;
    e.position = position;
    // Copies the text, because the caller's buffer may be gone by the time the event is applied.
    e.text = std::string(text);
    detail::InputStateRef().pending.push_back(std::move(e));
}

// Apply uses the code as an array index, so a bad key has to be stopped here.
bool ValidKey(KeyCode k) {
    if (k > KeyCode::None && k < KeyCode::Count) return true;
    Log::Warning("InputFeed: key code " + std::to_string(static_cast<int>(k)) + " is not a key");
    return false;
}

}  // namespace

void InputFeed::PressKey(KeyCode key) {
    if (ValidKey(key)) Push(Kind::KeyDown, static_cast<int>(key));
}
void InputFeed::ReleaseKey(KeyCode key) {
    if (ValidKey(key)) Push(Kind::KeyUp, static_cast<int>(key));
}

void InputFeed::MouseMove(const Vector2& position) {
    // Set at once, without waiting for the queue.
    detail::InputStateRef().mousePresent = true;
    Push(Kind::MouseMove, 0, position);
}

void InputFeed::MouseButton(int button, bool down) {
    if (button < 0 || button > 2) {
        Log::Warning("InputFeed: mouse button " + std::to_string(button) + " is not tracked");
        return;
    }
    detail::InputStateRef().mousePresent = true;
    // Buttons travel as key events and so follow the same waiting rules as keys.
    Push(down ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(KeyCode::Mouse0) + button);
}

void InputFeed::Scroll(const Vector2& delta) {
    Push(Kind::Scroll, 0, delta);
}
void InputFeed::TouchBegin(int fingerId, const Vector2& position) {
    Push(Kind::TouchBegin, fingerId, position);
}
void InputFeed::TouchMove(int fingerId, const Vector2& position) {
    Push(Kind::TouchMove, fingerId, position);
}
void InputFeed::TouchEnd(int fingerId, const Vector2& position) {
    Push(Kind::TouchEnd, fingerId, position);
}
void InputFeed::TouchCancel(int fingerId) {
    Push(Kind::TouchCancel, fingerId);
}
void InputFeed::Text(std::string_view utf8) {
    Push(Kind::Text, 0, {}, utf8);
}

void InputFeed::Flush() {
    detail::ApplyPendingInput();
}

void InputFeed::Reset() {
    auto& s = detail::InputStateRef();
    s.pending.clear();
    // Must precede ClearHeld, which copies the mouse position into the frame start; otherwise the
    // next delta could show a jump.
    s.mouse = Vector2();
    s.mousePresent = false;
    s.ClearHeld();
}

}  // namespace engine
