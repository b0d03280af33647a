/*
 * Maps world points to drawing pixels through the camera and works out scale and fog for a given
 * depth. The camera is held by reference and must outlive the projector. The tangent of half the
 * field of view is taken once, at construction, so a changed field of view needs a new projector;
 * SdlRenderBackend makes one for each scene it draws.
 */
#include "platform/sdl/SdlProjector.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/RenderSettings.h"

namespace engine::sdl {

SdlProjector::SdlProjector(const Camera& camera, int width, int height)
    : camera_(camera),
      width_(static_cast<float>(width)),
      height_(static_cast<float>(height)),
      tanHalfFov_(std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad)) {}

SdlProjector::Point SdlProjector::Project(const Vector3& world) const {
    // The camera's own mapping, so the picture matches what picking and the interface compute.
    const Vector3 s = camera_.WorldToScreenPoint(world);
    Point p;
    // Flips y for drawing: at height 800, y 700 becomes 100.
    p.at = SDL_FPoint{s.x, height_ - s.y};
    p.depth = s.z;
    p.visible = s.z >= camera_.nearClipPlane && s.z <= camera_.farClipPlane;
    return p;
}

// Divides the screen height by the world height seen at that depth. Orthographic size 5 at 800
// pixels gives 80 at every depth; a 90 degree view at depth 10 sees 20 units and gives 40. The
// small floors prevent division by zero.
float SdlProjector::PixelsPerUnit(float depth) const {
    if (camera_.orthographic) return height_ / (2.0f * std::max(1e-4f, camera_.orthographicSize));
    return height_ / (2.0f * std::max(1e-4f, depth) * std::max(1e-4f, tanHalfFov_));
}

float SdlProjector::FogAmount(float depth) const {
    if (!RenderSettings::fog) return 0.0f;
    const float d = std::max(0.0f, depth);
    switch (RenderSettings::fogMode) {
        case RenderSettings::FogMode::Linear: {
            const float span = RenderSettings::fogEndDistance - RenderSettings::fogStartDistance;
            // With no distance between start and end the fog becomes a hard step, which also
            // avoids dividing by zero.
            if (span <= 0.0f) return d >= RenderSettings::fogEndDistance ? 1.0f : 0.0f;
            // Start 10 and end 30 give 0.25 at depth 15.
            return Mathf::Clamp01((d - RenderSettings::fogStartDistance) / span);
        }
        case RenderSettings::FogMode::Exponential:
            return 1.0f - std::exp(-RenderSettings::fogDensity * d);
        case RenderSettings::FogMode::ExponentialSquared: {
            const float x = RenderSettings::fogDensity * d;
            return 1.0f - std::exp(-x * x);
        }
    }
    return 0.0f;
}

bool SdlProjector::OnScreen(const SDL_FPoint& p, float margin) const {
    return p.x >= -margin && p.y >= -margin && p.x <= width_ + margin && p.y <= height_ + margin;
}

}  // namespace engine::sdl
