// Three-component float vector: y is up, the board lies in the x-z plane, left-handed axes.
#pragma once

#include <cmath>

#include "platform/Mathf.h"
#include "platform/Vector2.h"

namespace engine {

// The three-component counterpart of Vector2, built the same way: compound operators do the
// arithmetic, binary ones work on a copy, and the static helpers return new vectors without
// touching their inputs. FromXY and FromXZ bring 2D vectors in, and xy and xz take them out again.
// Cross fixes the handedness, and SignedAngle depends on it for its sign.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float nx, float ny, float nz) : x(nx), y(ny), z(nz) {}

    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;

    // (x, y, 0): screen and UI space.
    static constexpr Vector3 FromXY(const Vector2& v) { return Vector3(v.x, v.y, 0.0f); }
    // (x, height, y): a board-plane point lifted to the given height.
    static constexpr Vector3 FromXZ(const Vector2& v, float height = 0.0f) {
        // The 2D y goes into z, not y: (2, 5) at height 1 becomes (2, 1, 5).
        return Vector3(v.x, height, v.y);
    }
    constexpr Vector2 xy() const { return Vector2(x, y); }
    // Undoes FromXZ, but the height is lost.
    constexpr Vector2 xz() const { return Vector2(x, z); }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors too short to have a direction come back as zero.
    Vector3 normalized() const {
        const float m = magnitude();
        // The cut-off is a length of 0.00001. Below it the result is zero instead of a division by
        // nearly nothing, so callers can't count on getting length 1.
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Vector3();
    }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Zero is not tested for; it would give infinities or NaN.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }

    // Exact comparison of all three components; a NaN component makes a vector unequal even to
    // itself.
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
    friend constexpr Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
    friend constexpr Vector3 operator-(const Vector3& v) { return Vector3(-v.x, -v.y, -v.z); }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return v *= s; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v *= s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return v /= s; }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Left-handed: Cross(right, up) == forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        // For right and up only the last term is left: z = 1 * 1 - 0 * 0 = 1. Swapping the
        // arguments flips the sign, and parallel vectors give zero.
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        // t is not limited, so easing that overshoots can pass the ends: from y = 0 to y = 10, t =
        // 1.1 gives y = 11.
        return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 diff = target - current;
        const float sqrDist = diff.sqrMagnitude();
        // The sign of the step is tested before squaring, as a negative step would otherwise look
        // like a positive one and could jump to the target.
        if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // diff / distance has length 1, so the step is maxDistanceDelta long: from the origin
        // towards (0, 0, 10) with 3, the result is (0, 0, 3).
        return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
    }
    // Unsigned, in degrees; 0 when either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to) {
        // The product of both lengths, from one square root instead of two; double keeps the
        // product of the squares in range.
        const double denominator = std::sqrt(static_cast<double>(from.sqrMagnitude()) * to.sqrMagnitude());
        // Very short vectors count as zero as well: two of length 1e-8 give 1e-16 and return 0.
        if (denominator < 1e-15) return 0.0f;
        // Clamped because acos is defined just for -1..1 and rounding can step over either end.
        const double cosine = std::fmin(1.0, std::fmax(-1.0, Dot(from, to) / denominator));
        return static_cast<float>(std::acos(cosine) * (180.0 / 3.14159265358979323846));
    }
    // Positive when turning from -> to is a positive rotation about axis (forward -> right about up).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
        // For forward to right the cross product is (0, 1, 0); its dot product with up is 1, so
        // the result is +90. Just the sign uses axis, so its length doesn't matter, and the angle
        // is the full one between the vectors, not one projected onto the plane around axis.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        // Multiplies component by component, giving a vector where Dot gives a number.
        return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        // Chosen per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0)
        // give (1, 3, 0). With Max this yields the corners of a box around both points.
        return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        const float sqrMag = v.sqrMagnitude();
        // Comparing squares spares the square root for vectors already short enough, and lets a
        // zero vector out before the division.
        if (sqrMag <= maxLength * maxLength) return v;
        // (0, 3, 4) has length 5; limited to 2 it becomes (0, 1.2, 1.6).
        return v / std::sqrt(sqrMag) * maxLength;
    }
};

// Defined after the struct, where Vector3 is complete and its constructor can run at compile time.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
