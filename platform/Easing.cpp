/*
 * Maps linear progress from 0 to 1 onto an eased value for a chosen curve. Evaluate clamps the
 * progress and picks a formula, and most curves come from a few ease-in or ease-out helpers.
 * Mirroring, 1 - f(1 - t), turns one direction into the other, and InOut joins two half-size
 * copies.
 */
#include "platform/Easing.h"

#include <cmath>

#include "platform/Mathf.h"

namespace engine {
namespace {
constexpr float kPi = Mathf::PI;
// The usual back overshoot (about 10 percent).
constexpr float kBack = 1.70158f;

// Four parabolas, each shifted to its own low point and raised so that neighbours meet at 1. At t
// = 2/d the second gives 7.5625 * (0.5/2.75)^2 + 0.75 = 0.25 + 0.75 = 1. Changing one constant
// alone opens a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula misses the end slightly: at t = 1 it gives about 1.0005. Returning t here makes
    // the curve finish exactly on 1.
    if (t <= 0.0f || t >= 1.0f) return t;
    return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}

float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InPow(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float OutPow(float t, int n) {
    return 1.0f - InPow(1.0f - t, n);
}
float InOutPow(float t, int n) {
    return t < 0.5f ? InPow(2.0f * t, n) * 0.5f : 1.0f - InPow(2.0f - 2.0f * t, n) * 0.5f;
}

// The power is still 2^-10, about 0.001, at t = 0, so the start is set to 0 to avoid a small jump.
float InExpo(float t) {
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
// Needs t no greater than 1, or the root becomes NaN; the clamp in Evaluate ensures that.
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
// Dips below zero before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088. It turns
// positive near t = 0.63 and ends at 1.
float InBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InElastic(float t) {
    return 1.0f - OutElastic(1.0f - t);
}
}  // namespace

// Only the input is clamped. The back, elastic, spring and punch curves return values outside 0 to
// 1 along the way, so callers must accept overshoot.
float Easing::Evaluate(EaseType type, float t) {
    t = Mathf::Clamp01(t);
    switch (type) {
        case EaseType::easeInQuad:
            return InPow(t, 2);
        case EaseType::easeOutQuad:
            return OutPow(t, 2);
        case EaseType::easeInOutQuad:
            return InOutPow(t, 2);
        case EaseType::easeInCubic:
            return InPow(t, 3);
        case EaseType::easeOutCubic:
            return OutPow(t, 3);
        case EaseType::easeInOutCubic:
            return InOutPow(t, 3);
        case EaseType::easeInQuart:
            return InPow(t, 4);
        case EaseType::easeOutQuart:
            return OutPow(t, 4);
        case EaseType::easeInOutQuart:
            return InOutPow(t, 4);
        case EaseType::easeInQuint:
            return InPow(t, 5);
        case EaseType::easeOutQuint:
            return OutPow(t, 5);
        case EaseType::easeInOutQuint:
            return InOutPow(t, 5);
        case EaseType::easeInSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case EaseType::easeOutSine:
            return std::sin(t * kPi * 0.5f);
        case EaseType::easeInOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case EaseType::easeInExpo:
            return InExpo(t);
        case EaseType::easeOutExpo:
            return 1.0f - InExpo(1.0f - t);
        case EaseType::easeInOutExpo:
            return InOut(InExpo, t);
        case EaseType::easeInCirc:
            return InCirc(t);
        case EaseType::easeOutCirc:
            return 1.0f - InCirc(1.0f - t);
        case EaseType::easeInOutCirc:
            return InOut(InCirc, t);
        case EaseType::linear:
            return t;
        case EaseType::spring:
            // Rushes past the end and rings back in, the ringing dying out by t = 1.
            return 1.0f - (1.0f - t) * (1.0f - t) * std::cos(t * 3.5f * kPi);
        case EaseType::easeInBounce:
            return InBounce(t);
        case EaseType::easeOutBounce:
            return OutBounce(t);
        case EaseType::easeInOutBounce:
            return InOut(InBounce, t);
        case EaseType::easeInBack:
            return InBack(t);
        case EaseType::easeOutBack:
            return 1.0f - InBack(1.0f - t);
        case EaseType::easeInOutBack:
            return InOut(InBack, t);
        case EaseType::easeInElastic:
            return InElastic(t);
        case EaseType::easeOutElastic:
            return OutElastic(t);
        case EaseType::easeInOutElastic:
            return InOut(InElastic, t);
        case EaseType::punch:
            // A hard shove well past the end that swings back and forth before it settles.
            return t >= 1.0f ? 1.0f : 1.0f - (1.0f - t) * std::cos(t * 5.0f * kPi) * std::exp(-3.0f * t);
    }
    // A type matched by no case is treated as linear, using the clamped t.
    return t;
}

}  // namespace engine
