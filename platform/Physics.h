// Ray casts against the colliders of the current scene.
#pragma once

#include <vector>

#include "platform/LayerMask.h"
#include "platform/Mathf.h"
#include "platform/Ray.h"
#include "platform/RaycastHit.h"

namespace engine {

class Physics {
  public:
    // The nearest hit among the enabled colliders on active, live objects whose layer is in the
    // mask; on equal distances the earlier created collider wins. Does not allocate.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = LayerMask::AllLayers);
    // One hit per collider met, nearest first; equal distances keep creation order.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = LayerMask::AllLayers);
    // The nearest hit on the segment from `from` to `to`.
    static bool Linecast(const Vector3& from, const Vector3& to, RaycastHit& hit,
                         int layerMask = LayerMask::AllLayers);
};

// Registers BoxCollider, SphereCollider and PlaneCollider for scene files.
void RegisterPhysicsComponents();

}  // namespace engine
