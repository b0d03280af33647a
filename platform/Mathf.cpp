/*
 * Implements the wrapping, angle, stepping and rounding helpers as stateless functions. The angle
 * helpers all rest on DeltaAngle, which itself rests on Repeat. The conversions to int work in
 * double and end in ToIntSaturated.
 */
#include "platform/Mathf.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// Out-of-range values saturate instead of being undefined behaviour; NaN gives 0.
int ToIntSaturated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

double RoundHalfEven(double value) {
    double whole = 0.0;
    const double fraction = std::modf(value, &whole);  // exact
    // Halving a tie leaves a quarter fraction, which is no tie: 2.5 becomes 1.25, rounds to 1 and
    // gives 2; 3.5 becomes 1.75, rounds to 2 and gives 4.
    if (std::fabs(fraction) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

template <typename T>
T MinOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::min(values);
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
    return values.size() == 0 ? T{} : std::max(values);
}

}  // namespace

float Mathf::Repeat(float t, float length) {
    // floor makes negative input wrap upwards: -30 with length 360 gives 330. The clamp catches
    // results that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 has passed the peak by 1 and gives 2.
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target exactly prevents overshoot and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given rather than current + delta: 350 towards 10 with a step of 30 gives
    // 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude. The tiny lower bound makes 0 and 0
    // compare equal, since the comparison is strict.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Round(float f) {
    return static_cast<float>(RoundHalfEven(f));
}
int Mathf::RoundToInt(float f) {
    return ToIntSaturated(RoundHalfEven(f));
}
int Mathf::FloorToInt(float f) {
    return ToIntSaturated(std::floor(static_cast<double>(f)));
}
int Mathf::CeilToInt(float f) {
    return ToIntSaturated(std::ceil(static_cast<double>(f)));
}

float Mathf::Min(std::initializer_list<float> values) {
    return MinOf(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return MaxOf(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return MinOf(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return MaxOf(values);
}

}  // namespace engine
