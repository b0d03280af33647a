// Frame time as the game reads it: scaled and unscaled time, deltas, fixed step and time scale.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
// The clock counts whole ticks; the seconds below are derived from them after every advance, never summed.
struct TimeState {
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float fixedDelta = 0.02f;
    float timeScale = 1.0f;
    int64_t frame = 0;
    bool inFixed = false;
    int64_t ticks = 0;             // unscaled
    int64_t scaledTicks = 0;
    int64_t fixedTicks = 0;
    int64_t fixedAccumulator = 0;  // scaled ticks not yet covered by a fixed step
    double tickCarry = 0.0;        // what rounding a delta to whole ticks left over, for the next one
    double scaledCarry = 0.0;      // the same for the time scale's product
    double sceneLoadTime = 0.0;
    bool realClock = false;
};
}  // namespace detail

class Time {
public:
    // A tick is 1/720000 s: every usual frame length (24 to 240 frames a second, 1/50 s, 0.02 s, 1 ms) is a
    // whole number of them, so a run of equal frames reads exactly frames x step.
    static constexpr int64_t kTicksPerSecond = 720000;
    // A timer falls due in the first frame whose time is at or past it within this margin, far below a
    // frame: a wait of a whole number of frames ends on its nominal frame whatever the rounding of its sum.
    static constexpr double kDueTolerance = 1e-6;
    static bool Reached(double now, double due) { return now + kDueTolerance >= due; }
    static double TicksToSeconds(int64_t ticks) {
        return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    }

    static double time() { return s_.inFixed ? s_.fixedTime : s_.time; }
    static float deltaTime() { return s_.inFixed ? s_.fixedDelta : s_.delta; }
    static float unscaledDeltaTime() { return s_.unscaledDelta; }
    static double unscaledTime() { return s_.unscaledTime; }
    static double realtimeSinceStartup() { return s_.unscaledTime; }
    static float fixedDeltaTime() { return s_.fixedDelta; }
    static void SetFixedDeltaTime(float step) { s_.fixedDelta = step > 0.0001f ? step : 0.0001f; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static int64_t frameCount() { return s_.frame; }
    static bool inFixedStep() { return s_.inFixed; }
    // Scaled seconds since the active scene was loaded (since start-up before any scene load).
    static float timeSinceLevelLoad() { return static_cast<float>(s_.time - s_.sceneLoadTime); }
    // Milliseconds, wrapping like a signed 32-bit counter: the steady system clock since start-up when the
    // engine runs on the real clock, else the virtual clock's unscaled ticks, so seeded runs replay exactly.
    static int TickCount();

private:
    friend class Engine;
    friend class SceneManager;
    using State = detail::TimeState;
    static inline State s_{};
};

}  // namespace engine
