// Process-wide seedable random source (xorshift128, splitmix64 seeding) that replays identically on every
// platform.
#pragma once

#include <cstdint>

#include "platform/RandomState.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {

// Seeded from the clock at start-up. Every call advances the state by exactly one draw,
// whatever its arguments (insideUnitSphere: three, insideUnitCircle: two), so replays
// stay in step. Not thread-safe: game logic draws from one thread.
class Random {
  public:
    static void InitState(std::int32_t seed);
    static RandomState GetState();
    // An all-zero state would stick at zero, so it is stored with w = 1.
    static void SetState(const RandomState& state);

    static std::uint32_t NextUInt();
    // max exclusive; returns min when max <= min.
    static int Range(int min, int max);
    // min + (max - min) * value(): both ends reachable, and max < min works.
    static float Range(float min, float max);
    // In [0, 1], both ends inclusive.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
