/*
 * Picks the camera to use and converts points between world, viewport and screen space. Screen
 * conversions only scale by the pixel size and pass through the viewport ones, where the
 * projection is worked out from the half height and the aspect. Rays are built from the same
 * inverse conversion, so picking agrees with projection. Nothing is cached: pose, screen size and
 * projection fields are read on each call.
 */
#include "platform/Camera.h"

#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/Mathf.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace engine {

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    scene->ForEachOfType<Camera>([&](Camera* cam) {
        if (!cam->isActiveAndEnabled()) return true;
        if (cam->object()->tag() == "MainCamera") {
            tagged = cam;
            return false;
        }
        // Kept only as a fallback, so an untagged camera met early does not end the search for a
        // tagged one.
        if (!first) first = cam;
        return true;
    });
    return tagged ? tagged : first;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    // Both sizes become floats before the division; as integers, 1920 by 1080 would give 1 instead
    // of about 1.78.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::TanHalfFov() const {
    return std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

// Moves the point into the camera's frame, then divides by the half extents of the view at that
// depth. With orthographicSize 5 and aspect 2 the half width is 10, so a local x of 5 gives 0.5 +
// 0.5 * 5 / 10 = 0.75.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 v = Quaternion::Inverse(t.rotation()) * (world - t.position());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // A point in the camera's own plane has no projection; keep the result finite.
        const float depthAlong = std::fabs(v.z) < 1e-6f ? (v.z < 0.0f ? -1e-6f : 1e-6f) : v.z;
        // Behind the camera the depth is negative, which turns both half extents negative and
        // mirrors x and y. The returned z keeps its sign, so callers can tell such points apart.
        halfHeight = depthAlong * TanHalfFov();
    }
    const float halfWidth = halfHeight * aspect();
    return Vector3(0.5f + 0.5f * v.x / halfWidth, 0.5f + 0.5f * v.y / halfHeight, v.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 vp = WorldToViewportPoint(world);
    return Vector3(vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform& t = transform();
    // In perspective the view grows with depth, so a z of 0 collapses every viewport point onto
    // the camera's position.
    const float halfHeight = orthographic ? orthographicSize : viewport.z * TanHalfFov();
    const float halfWidth = halfHeight * aspect();
    const Vector3 v((viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                    viewport.z);
    return t.position() + t.rotation() * v;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(Vector3(screen.x / static_cast<float>(pixelWidth()),
                                        screen.y / static_cast<float>(pixelHeight()), screen.z));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& t = transform();
    if (orthographic) {
        return Ray(ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane)), t.forward());
    }
    const Vector3 from = t.position();
    // Depth 1 serves only to get a direction: another positive depth gives the same line, while 0
    // would leave a zero vector.
    return Ray(from, ViewportToWorldPoint(Vector3(viewport.x, viewport.y, 1.0f)) - from);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(Vector3(screen.x / static_cast<float>(pixelWidth()),
                                      screen.y / static_cast<float>(pixelHeight()), 0.0f));
}

void RegisterCameraComponent() {
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("blur", &Camera::blur)
        .Field("greyscale", &Camera::greyscale)
        .Field("backgroundColor", &Camera::backgroundColor);
}

}  // namespace engine
