#include "platform/BoxCollider.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/RaycastHit.h"
#include "platform/Transform.h"

namespace engine {

bool BoxCollider::Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    const Quaternion rot = t.rotation();
    const Quaternion inv = Quaternion::Inverse(rot);
    const Vector3 scale = t.lossyScale();
    const Vector3 worldCenter = t.TransformPoint(center);

    // In the box's rotated frame the scale only stretches the half extents, so distances stay
    // world distances and a flattened (zero-scale) box still works as a thin slab.
    const Vector3 o = inv * (worldRay.origin - worldCenter);
    const Vector3 d = inv * worldRay.direction;
    const float half[3] = {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
                           std::fabs(size.z * scale.z) * 0.5f};
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};

    float tNear = Mathf::NegativeInfinity;
    float tFar = Mathf::Infinity;
    int axis = -1;
    float entrySign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < -half[i] || origin[i] > half[i]) return false;
            continue;
        }
        float t0 = (-half[i] - origin[i]) / dir[i];
        float t1 = (half[i] - origin[i]) / dir[i];
        // Entering through the -axis face when moving along +axis, and the other way round.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            axis = i;
            entrySign = sign;
        }
        if (t1 < tFar) tFar = t1;
        if (tNear > tFar) return false;
    }
    // tNear < 0 means the origin is inside (or the box is behind): no hit either way.
    if (axis < 0 || tNear < 0.0f || tNear > maxDistance) return false;

    Vector3 localNormal;
    if (axis == 0) localNormal.x = entrySign;
    if (axis == 1) localNormal.y = entrySign;
    if (axis == 2) localNormal.z = entrySign;
    hit.point = worldRay.GetPoint(tNear);
    hit.normal = rot * localNormal;
    hit.distance = tNear;
    hit.collider = const_cast<BoxCollider*>(this);
    return true;
}

}  // namespace engine
