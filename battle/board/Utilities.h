// Angle helpers for board directions given as (world x, world z), and a recursive layer setter.
#pragma once

#include "platform/Transform.h"
#include "platform/Vector2.h"

namespace norvane {

class Utilities {
  public:
    // Degrees counter-clockwise from +x in [0, 360); NaN for the zero vector, which has no angle.
    static float Vector2ToAngle(engine::Vector2 dir);
    // Centre of the 60-degree sector holding the angle: one of the six hex directions (330 for NaN).
    static float RoundAngleTo60(float angle);
    static float VectorToAngle60(engine::Vector2 dir) { return RoundAngleTo60(Vector2ToAngle(dir)); }
    // The nearest right angle: 0, 90, 180 or 270.
    static float VectorToAngle90(engine::Vector2 dir);
    // Every descendant of root, depth first in child order; root itself is left to the caller.
    static void SetLayerRecursively(engine::Transform& root, int layer);

    // Angles folded into [0, 360).
    static float NormaliseAngle(float angle);
    // The smaller angle between two directions, across the 0/360 seam: 0 to 180.
    static float AngleBetween(float a, float b);
};

}  // namespace norvane
