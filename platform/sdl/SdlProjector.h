// The main camera's view of the board in drawing terms: pixels with y down, depth, and pixels per world unit.
#pragma once

#include "platform/Camera.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

class SdlProjector {
  public:
    struct Point {
        SDL_FPoint at{0.0f, 0.0f};
        // Distance along the camera's forward.
        float depth = 0.0f;
        // In front of the near plane and before the far one.
        bool visible = false;
    };

    SdlProjector(const Camera& camera, int width, int height);

    Point Project(const Vector3& world) const;
    // How many pixels one world unit spans at a depth (in front of the camera).
    float PixelsPerUnit(float depth) const;
    // Fog as the scene's render settings give it: 0 for none, 1 for all fog colour.
    float FogAmount(float depth) const;
    // The point lies on screen, with a margin in pixels.
    bool OnScreen(const SDL_FPoint& p, float margin) const;
    const Camera& camera() const { return camera_; }

  private:
    const Camera& camera_;
    float width_;
    float height_;
    float tanHalfFov_;
};

}  // namespace engine::sdl
