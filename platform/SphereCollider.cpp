/*
 * Intersects a world-space ray with the sphere by solving a quadratic for the nearer root, with
 * centre and radius recomputed from the owner's transform on every call.
 */
#include "platform/SphereCollider.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/RaycastHit.h"
#include "platform/Transform.h"

namespace engine {

float SphereCollider::WorldRadius() const {
    const Vector3 s = transform().lossyScale();
    return std::fabs(radius) * Mathf::Max(std::fabs(s.x), Mathf::Max(std::fabs(s.y), std::fabs(s.z)));
}

bool SphereCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = transform().TransformPoint(center);
    const float r = WorldRadius();
    const Vector3 toOrigin = worldRay.origin - c;
    // The direction must have unit length, since the quadratic below leaves out its leading
    // coefficient.
    const float b = Vector3::Dot(toOrigin, worldRay.direction);
    const float outside = toOrigin.sqrMagnitude() - r * r;
    // Starting inside: no hit. Outside and facing away: nothing ahead.
    if (outside < 0.0f || (outside > 0.0f && b > 0.0f)) return false;
    const float disc = b * b - outside;
    if (disc < 0.0f) return false;
    // With the origin 5 before the centre and radius 1, b = -5, outside = 24 and disc = 1, so the
    // hit is at 4.
    const float dist = -b - std::sqrt(disc);
    if (dist < 0.0f || dist > maxDistance) return false;

    hit.point = worldRay.GetPoint(dist);
    // At zero radius the hit point is the centre itself, which gives no direction to normalise.
    hit.normal = r > 0.0f ? (hit.point - c).normalized() : -worldRay.direction;
    hit.distance = dist;
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace engine
