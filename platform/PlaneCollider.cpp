#include "platform/PlaneCollider.h"

#include <cmath>

#include "platform/RaycastHit.h"
#include "platform/Transform.h"

namespace engine {

bool PlaneCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    const Quaternion rot = t.rotation();
    const Vector3 scale = t.lossyScale();
    const Vector3 origin = t.TransformPoint(center);
    // The scaled local axes: a point center + (a, 0, b) sits at origin + a * ex + b * ez, so
    // a y scale of zero (a flattened plane object) does not matter.
    const Vector3 ex = rot * Vector3(scale.x, 0, 0);
    const Vector3 ez = rot * Vector3(0, 0, scale.z);
    const float exSqr = ex.sqrMagnitude();
    const float ezSqr = ez.sqrMagnitude();
    if (exSqr < 1e-20f || ezSqr < 1e-20f) return false;

    Vector3 normal = rot * Vector3::up;
    const float facing = Vector3::Dot(worldRay.direction, normal);
    if (std::fabs(facing) < 1e-8f) return false;
    const float dist = Vector3::Dot(origin - worldRay.origin, normal) / facing;
    if (dist < 0.0f || dist > maxDistance) return false;

    const Vector3 point = worldRay.GetPoint(dist);
    const Vector3 offset = point - origin;
    const float a = Vector3::Dot(offset, ex) / exSqr;
    const float b = Vector3::Dot(offset, ez) / ezSqr;
    if (std::fabs(a) > std::fabs(size.x) * 0.5f || std::fabs(b) > std::fabs(size.y) * 0.5f) return false;

    hit.point = point;
    hit.normal = facing > 0.0f ? -normal : normal;
    hit.distance = dist;
    hit.collider = const_cast<PlaneCollider*>(this);
    return true;
}

}  // namespace engine
