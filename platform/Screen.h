// The size of the drawing surface in pixels; screen points have (0, 0) at the bottom left, y up.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // Set by the window backend (and by tests); headless runs keep the reference size.
    static void SetSize(int w, int h) {
        width_ = w > 1 ? w : 1;
        height_ = h > 1 ? h : 1;
    }
    static void SetDpi(float d) { dpi_ = d > 1.0f ? d : 96.0f; }

private:
    static inline int width_ = 1280;
    static inline int height_ = 800;
    static inline float dpi_ = 96.0f;
};

}  // namespace engine
