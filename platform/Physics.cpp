#include "platform/Physics.h"

#include <algorithm>

#include "platform/BoxCollider.h"
#include "platform/ComponentRegistry.h"
#include "platform/PlaneCollider.h"
#include "platform/Rigidbody.h"
#include "platform/Scene.h"
#include "platform/SphereCollider.h"

namespace engine {
namespace {

// Calls fn(hit) for each collider the query may see that the ray meets within *limit; fn may
// shorten the limit so farther shapes are rejected early.
template <class Fn>
void ForEachHit(const Ray& ray, float limit, int layerMask, Fn&& fn) {
    Scene* scene = Scene::Current();
    if (!scene || ray.direction == Vector3::zero || !(limit >= 0.0f)) return;
    // Creation order; colliders destroyed at once are already gone from the list.
    scene->ForEachOfType<Collider>([&](Collider* c) {
        if (!c->isActiveAndEnabled() || !LayerMask::Contains(layerMask, c->object()->layer())) return true;
        RaycastHit h;
        if (c->Raycast(ray, limit, h)) fn(h, limit);
        return true;
    });
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h, float& limit) {
        // Strictly nearer only, so the earlier created of two equal hits stays.
        if (!found || h.distance < hit.distance) {
            hit = h;
            found = true;
            limit = h.distance;
        }
    });
    return found;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& h, float&) { hits.push_back(h); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Linecast(const Vector3& from, const Vector3& to, RaycastHit& hit, int layerMask) {
    const Vector3 delta = to - from;
    const Ray ray(from, delta);
    if (ray.direction == Vector3::zero) return false;
    return Raycast(ray, hit, delta.magnitude(), layerMask);
}

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    ComponentRegistry::Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    ComponentRegistry::Register<PlaneCollider>("PlaneCollider")
        .Field("center", &PlaneCollider::center)
        .Field("size", &PlaneCollider::size);
    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Field("velocity", &Rigidbody::velocity)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("freezeRotation", &Rigidbody::freezeRotation);
}

}  // namespace engine
