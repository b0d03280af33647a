// A sphere collider around `center` in the owner's local space; the radius grows with the largest scale axis.
#pragma once

#include "platform/Collider.h"
#include "platform/Vector3.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;

    // The world radius: `radius` times the largest absolute lossy scale component.
    float WorldRadius() const;
    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
