// Base of the shapes that ray casts can hit; each shape reads its owner's world pose at query time.
#pragma once

#include "platform/Component.h"
#include "platform/Ray.h"

namespace engine {

struct RaycastHit;

class Collider : public Component {
  public:
    ~Collider() override;

    // Fills `hit` and returns true when the ray meets the shape at a distance in [0, maxDistance].
    // A ray that starts inside a solid shape does not hit it, so a cast from inside an object
    // sees past that object. `enabled()` is the component's own flag.
    virtual bool Raycast(const Ray& worldRay, float maxDistance, RaycastHit& hit) const = 0;
};

}  // namespace engine
