#include "platform/Cursor.h"

namespace engine {

void Cursor::SetCursor(std::string_view image, const Vector2& hotspot, CursorMode mode) {
    image_ = std::string(image);
    // A system arrow has no hot spot of its own to move.
    hotspot_ = image_.empty() ? Vector2() : hotspot;
    mode_ = mode;
}

void Cursor::Reset() {
    SetCursor({}, {}, CursorMode::Auto);
    visible_ = true;
    lock_ = CursorLockMode::None;
}

}  // namespace engine
