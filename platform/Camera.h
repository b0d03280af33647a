// A view onto the scene: projection settings, post-effect switches and world/screen conversions.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ray.h"
#include "platform/Vector3.h"

namespace engine {

// Looks along its object's forward (+z) with local +y up and +x to the right; the object's scale
// is ignored. Screen points are pixels with (0, 0) at the bottom left of the whole screen; viewport
// points run 0..1 over it. The z of a screen or viewport point is the distance along forward.
class Camera : public Component {
  public:
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Higher draws later.
    int depth = 0;
    bool blur = false;
    bool greyscale = false;
    Color backgroundColor = Color::black;

    // The first active enabled camera tagged "MainCamera", else the first active enabled one.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Perspective: from the camera's position through the point. Orthographic: along forward
    // from the point on the near plane. The z of the point is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

  private:
    float TanHalfFov() const;
};

// Registers Camera for scene files.
void RegisterCameraComponent();

}  // namespace engine
