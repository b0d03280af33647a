// The pointer cursor: image, hot spot, mode, visibility and lock; the window backend reads it.
#pragma once

#include <string>
#include <string_view>

#include "platform/Vector2.h"

namespace engine {

enum class CursorMode { Auto, ForceSoftware };
enum class CursorLockMode { None, Locked, Confined };

class Cursor {
  public:
    // An empty image name is the system arrow. The hot spot is in pixels from the image's top left.
    static void SetCursor(std::string_view image, const Vector2& hotspot, CursorMode mode = CursorMode::Auto);
    static const std::string& image() { return image_; }
    static Vector2 hotspot() { return hotspot_; }
    static CursorMode mode() { return mode_; }

    static bool visible() { return visible_; }
    static void SetVisible(bool v) { visible_ = v; }
    static CursorLockMode lockState() { return lock_; }
    static void SetLockState(CursorLockMode m) { lock_ = m; }

    // Back to the visible, unlocked system arrow.
    static void Reset();

  private:
    static inline std::string image_;
    static inline Vector2 hotspot_;
    static inline CursorMode mode_ = CursorMode::Auto;
    static inline bool visible_ = true;
    static inline CursorLockMode lock_ = CursorLockMode::None;
};

}  // namespace engine
