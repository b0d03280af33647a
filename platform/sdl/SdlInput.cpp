/*
 * Sorts SDL events by type, converts their positions and keys to the engine's own terms and hands
 * the result to InputFeed. Handle is the way in: mouse positions go through the window's ToScreen,
 * finger positions through FromFinger, and key codes through KeyOf. The finger map is the one
 * piece of state kept between events: finger down adds an entry, motion and up look it up, and up
 * removes it. A true result means the event was of an input kind, even if nothing was fed.
 */
#include "platform/sdl/SdlInput.h"

#include <set>

#include "platform/InputFeed.h"
#include "platform/Screen.h"

namespace engine::sdl {

// Letters, digits and function keys are consecutive runs in SDL, so an offset from the first key
// is enough: SDLK_c is SDLK_a + 2 and becomes KeyCode::A + 2. This needs KeyCode to keep the same
// runs in the same order.
KeyCode SdlInput::KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    // SDL does not number F13 and later directly after F12, so the run stops here and those keys
    // end up as None.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        // Both Enter keys share one code, so the engine cannot tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL counts y from the top and the engine from the bottom, hence 1 - y. On a 1280 x 800 screen
// the finger at (0.25, 0.25) lands on (320, 600).
Vector2 SdlInput::FromFinger(float x, float y) const {
    // Fingers come as fractions of the window.
    return Vector2(x * static_cast<float>(Screen::width()),
                   (1.0f - y) * static_cast<float>(Screen::height()));
}

// A finger already in the map keeps its id. An unknown one gets a new id if begin is set and
// otherwise -1, which the motion and up cases skip.
int SdlInput::FingerId(SDL_FingerID finger, bool begin) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!begin) return -1;
    std::set<int> used;
    for (const auto& [sdlId, id] : fingers_) used.insert(id);
    // Takes the lowest free id: with 0 and 2 in use the new finger becomes 1.
    int id = 0;
    while (used.count(id)) ++id;
    fingers_[finger] = id;
    return id;
}

bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            InputFeed::MouseMove(
                window_.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                               : e.button.button == SDL_BUTTON_RIGHT  ? 1
                               : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
            // Extra buttons, such as the side ones, are swallowed: still an input event, but
            // nothing is fed.
            if (button < 0) return true;
            // The press happens where the pointer is, even if no motion event came first.
            InputFeed::MouseMove(
                window_.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            InputFeed::MouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // With flipped scrolling SDL reports the amounts with opposite sign, so -1.5 is turned
            // back into 1.5 here.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            InputFeed::Scroll(Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip));
            return true;
        }
        case SDL_FINGERDOWN:
            InputFeed::TouchBegin(FingerId(e.tfinger.fingerId, true), FromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION: {
            const int id = FingerId(e.tfinger.fingerId, false);
            // The id is -1 when no finger down was seen for this finger; such a move is dropped.
            if (id >= 0) InputFeed::TouchMove(id, FromFinger(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_FINGERUP: {
            const int id = FingerId(e.tfinger.fingerId, false);
            if (id >= 0) InputFeed::TouchEnd(id, FromFinger(e.tfinger.x, e.tfinger.y));
            // Erased after the lookup above, since TouchEnd still needs the id; from here on a new
            // finger may take it.
            fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Holding a key makes SDL send further key downs. Dropping them feeds one press per
            // hold, while repeated characters still arrive as text events.
            if (e.key.repeat) return true;
            const KeyCode key = KeyOf(e.key.keysym.sym);
            if (key == KeyCode::None) return true;
            if (e.type == SDL_KEYDOWN)
                InputFeed::PressKey(key);
            else
                InputFeed::ReleaseKey(key);
            return true;
        }
        case SDL_TEXTINPUT:
            // Typed characters come as UTF-8 with layout and Shift already applied, apart from the
            // key events, so one keystroke can feed both a key and a text.
            InputFeed::Text(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine::sdl
