// A half-line in world space for ray casts and picking: an origin and a unit direction.
#pragma once

#include "platform/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length, or zero when built from a vector too short to have a direction.
    Vector3 direction;

    Ray() = default;
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
