// Float maths helpers in the engine's conventions: degrees, clamped lerps, half-to-even rounding.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace engine {

// Stateless helpers, all static. Angle helpers take degrees, while the trigonometric wrappers at
// the end take and return radians as the standard library does.
class Mathf {
  public:
    static constexpr float PI = 3.14159265358979323846f;
    // Multiply by this before calling Sin, Cos or Tan: 180 degrees becomes PI.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float; not a tolerance (use Approximately for that).
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Expects min <= max. NaN fails both comparisons and comes back unchanged.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // t outside 0..1 stops at the ends: from 10 to 20, t = 0.25 gives 12.5 and t = 1.5 gives 20.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates beyond the ends: from 10 to 20, t = 1.5 gives 25.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, so callers need not guard an empty interval.
    static constexpr float InverseLerp(float a, float b, float value) {
        // Descending intervals work too: a = 10, b = 0 and value 7.5 give -2.5 / -10 = 0.25.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Goes the short way round; the result is not wrapped, so it may leave 0..360.
    static float LerpAngle(float a, float b, float t);
    // Wraps t into 0..length, negative t included. The length is a divisor, so it must not be 0.
    static float Repeat(float t, float length);
    // Rises from 0 to length and falls back, with a period of twice the length.
    static float PingPong(float t, float length);
    // Steps by at most maxDelta and stops at the target; a negative maxDelta moves away from it.
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    static float SmoothStep(float from, float to, float t);
    // The tolerance grows with the values: 1000000 and 1000000.5 count as equal, 1 and 1.5 do not.
    static bool Approximately(float a, float b);

    // Zero counts as positive, so the result is never 0.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    // Needs a value above INT_MIN, whose negation does not fit an int.
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    // Ties go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
    static float Round(float f);
    // Uses the tie rule of Round; here and in the next two, values beyond int give INT_MIN or
    // INT_MAX and NaN gives 0.
    static int RoundToInt(float f);
    // Goes down, not towards zero: -1.5 gives -2, where a cast gives -1.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }

    // If either value is NaN the comparison fails and b is returned, so argument order matters
    // then.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    // Outside -1..1 the result is NaN; clamp first when rounding may push a dot product past 1.
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // Takes y first and uses both signs to pick the quadrant, so x may be 0.
    static float Atan2(float y, float x) { return std::atan2(y, x); }
};

}  // namespace engine
