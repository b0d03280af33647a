// Two-component float vector for screen, UI and board-plane maths.
#pragma once

#include <cmath>

#include "platform/Mathf.h"

namespace engine {

// A plain value type: two floats with arithmetic, and static helpers for interpolation, stepping,
// angles and limits. The compound operators hold the arithmetic and the binary ones apply them to
// a copy. Length tests compare squares where they can, taking a square root just when a direction
// or a true length is needed. Nothing here checks for NaN or infinity.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float nx, float ny) : x(nx), y(ny) {}

    // Declared const here and defined below the struct, because a constexpr member of the struct's
    // own type needs that type to be complete.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors too short to have a direction come back as zero.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Vector2();
    }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // No test for zero: dividing by it gives infinities or NaN, so callers such as normalized rule
    // it out first.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }

    // Compares exactly, without a tolerance; results of different calculations may differ in the
    // last bits.
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
    // The left operand is taken by value, so += changes the copy and not the caller's vector.
    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator-(const Vector2& v) { return Vector2(-v.x, -v.y); }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return v *= s; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v *= s; }
    friend constexpr Vector2 operator/(Vector2 v, float s) { return v /= s; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // Outside 0..1 this runs on past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
        const Vector2 diff = target - current;
        const float sqrDist = diff.sqrMagnitude();
        // Arriving returns target itself, so repeated steps end on it exactly and never overshoot.
        // The zero test also guards the division below when the step is negative.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) towards (3, 4) with a step of 2, the distance is 5 and the result (1.2,
        // 1.6). A negative step moves away from the target.
        return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    // Unsigned, in degrees; 0 when either vector is zero.
    static float Angle(const Vector2& from, const Vector2& to) {
        // Multiplied as double, since the product of two squared lengths can leave the range of
        // float: 1e20 * 1e20 already does.
        const double denominator = std::sqrt(static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude());
        if (denominator < 1e-15) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
        const double cosine = std::fmin(1.0, std::fmax(-1.0, Dot(from, to) / denominator));
        return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
    }
    // Positive when to is counter-clockwise from from.
    static float SignedAngle(const Vector2& from, const Vector2& to) {
        // The sign comes from the 2D cross product: from right to up it is 1 * 1 - 0 * 0 = 1, so
        // +90; the other way round, -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return Vector2(a.x * b.x, a.y * b.y);
    }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
    }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        // A zero vector returns here too, before the division.
        if (sqrMag <= maxLength * maxLength) return v;
        // (3, 4) limited to 2 becomes (1.2, 1.6): same direction, new length.
        return v / std::sqrt(sqrMag) * maxLength;
    }
};

// inline lets several source files include these definitions without clashing at link time.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
