/*
 * Turns one shared four-word state into integers, ranges and points. Seeding and restoring
 * overwrite that state, and the other draws go through NextUInt(), so the order of calls decides
 * what each caller receives.
 */
#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

// The lambda advances seed by reference, so two calls give different 64-bit values, and their
// halves fill the four words.
RandomState FromSplitMix(std::uint64_t seed) {
    auto next = [&seed] {
        seed += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    const std::uint64_t a = next();
    const std::uint64_t b = next();
    RandomState state{static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
                      static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    if (state == RandomState{}) state.w = 1;
    return state;
}

RandomState& Source() {
    static RandomState state =
        FromSplitMix(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count() ^
                                                std::chrono::steady_clock::now().time_since_epoch().count()));
    return state;
}

}  // namespace

void Random::InitState(std::int32_t seed) {
    // Going through uint32 prevents sign extension: -1 seeds as 0xFFFFFFFF.
    Source() = FromSplitMix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
}

RandomState Random::GetState() {
    return Source();
}

void Random::SetState(const RandomState& state) {
    Source() = state;
    if (state == RandomState{}) Source().w = 1;
}

std::uint32_t Random::NextUInt() {
    RandomState& s = Source();
    const std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ (t ^ (t >> 8));
    return s.w;
}

int Random::Range(int min, int max) {
    // Drawn before the empty-range check so that an empty range still advances the state.
    const std::uint32_t draw = NextUInt();
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow; even the full int range gives a span that fits
    // in 32 bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + draw % span);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // The top 24 bits fit a float exactly, and their maximum, 16777215, maps to 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

Vector3 Random::insideUnitSphere() {
    // Separate statements fix the draw order, which function arguments would leave unspecified.
    const float u1 = value();
    const float u2 = value();
    const float u3 = value();
    const float theta = 2.0f * Mathf::PI * u1;
    const float z = 2.0f * u2 - 1.0f;
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: 0.125
    // gives radius 0.5.
    const float r = std::cbrt(u3);
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * s * std::cos(theta), r * s * std::sin(theta), r * z);
}

Vector2 Random::insideUnitCircle() {
    const float u1 = value();
    const float u2 = value();
    const float angle = 2.0f * Mathf::PI * u1;
    // Area grows with the square of the radius, hence the root: 0.25 gives 0.5.
    const float radius = std::sqrt(u2);
    return Vector2(radius * std::cos(angle), radius * std::sin(angle));
}

}  // namespace engine
