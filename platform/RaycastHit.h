// What a ray cast found: the point, the surface normal, the distance and the collider hit.
#pragma once

#include "platform/Collider.h"
#include "platform/Vector3.h"

namespace engine {

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;

    SceneObject* object() const { return collider ? collider->object() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace engine
