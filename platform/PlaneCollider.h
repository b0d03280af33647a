// A flat rectangle collider in the owner's local x-z plane, hit from either side.
#pragma once

#include "platform/Collider.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

class PlaneCollider : public Collider {
  public:
    Vector3 center{0, 0, 0};
    // Extents along local x and local z, before scaling.
    Vector2 size{10, 10};

    // The normal of a hit faces the ray's origin. Having no inside, a plane is hit from any start.
    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
