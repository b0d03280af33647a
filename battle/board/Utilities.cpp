/*
 * Turns board directions into angles, snaps them to sectors and compares them across the 0/360
 * seam. Results are kept below 360 even where float rounding would reach it.
 */
#include "battle/board/Utilities.h"

#include <cmath>
#include <limits>

#include "platform/SceneObject.h"

namespace norvane {

float Utilities::Vector2ToAngle(engine::Vector2 dir) {
    const double len = std::sqrt(static_cast<double>(dir.x) * dir.x + static_cast<double>(dir.y) * dir.y);
    if (len == 0.0) return std::numeric_limits<float>::quiet_NaN();
    // The arcsine covers only -90 to 90, so the signs of x and y choose the correction: (-1,1)
    // gives 180 - 45 = 135, (1,-1) gives -45 + 360 = 315.
    const double a = std::asin(dir.y / len) * (180.0 / 3.14159265358979323846);
    double result;
    if (dir.y > 0) {
        result = dir.x >= 0 ? a : 180.0 - a;
    } else if (dir.x > 0) {
        result = a + 360.0;
        // Catches +x itself, where 0 + 360 is 360, and tiny negative angles that round up to it.
        if (static_cast<float>(result) >= 360.0f) result = 0.0;
    } else if (dir.x < 0) {
        result = 180.0 - a;
    } else {
        result = 270.0;
    }
    return static_cast<float>(result);
}

float Utilities::RoundAngleTo60(float angle) {
    if (angle >= 0 && angle < 60) return 30;
    if (angle >= 60 && angle < 120) return 90;
    if (angle >= 120 && angle < 180) return 150;
    if (angle >= 180 && angle < 240) return 210;
    if (angle >= 240 && angle < 300) return 270;
    return 330;
}

float Utilities::VectorToAngle90(engine::Vector2 dir) {
    const float angle = Vector2ToAngle(dir);
    if (angle >= 45 && angle < 135) return 90;
    if (angle >= 135 && angle < 225) return 180;
    if (angle >= 225 && angle < 315) return 270;
    // Covers both sides of the seam, from 315 up and below 45, and also NaN.
    return 0;
}

void Utilities::SetLayerRecursively(engine::Transform& root, int layer) {
    for (engine::Transform* child : root.children()) {
        child->object().SetLayer(layer);
        SetLayerRecursively(*child, layer);
    }
}

float Utilities::NormaliseAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    float a = std::fmod(angle, 360.0f);
    if (a < 0) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

float Utilities::AngleBetween(float a, float b) {
    const float d = std::fabs(NormaliseAngle(a) - NormaliseAngle(b));
    // 350 and 10 differ by 340, so the result is 20.
    return d > 180.0f ? 360.0f - d : d;
}

}  // namespace norvane
