// Frame time as the game reads it: scaled and unscaled time, deltas, fixed step and time scale.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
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
    double fixedAccumulator = 0.0;
    double sceneLoadTime = 0.0;
    bool realClock = false;
};
}  // namespace detail

class Time {
public:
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
    // engine runs on the real clock, else the virtual clock's unscaled time, so seeded runs replay exactly.
    static int TickCount();

private:
    friend class Engine;
    friend class SceneManager;
    using State = detail::TimeState;
    static inline State s_{};
};

}  // namespace engine
