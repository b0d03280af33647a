// An oriented box collider: `size` around `center` in the owner's local space, scaled by its lossy scale.
#pragma once

#include "platform/Collider.h"
#include "platform/Vector3.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};

    bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
