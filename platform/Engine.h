// The frame loop: clock, lifecycle phases, routines, deferred destruction and scene changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"

namespace engine {

class Engine {
public:
    struct Config {
        bool headless = true;
        bool realClock = false;
        float fixedStep = 0.02f;
        int maxFixedStepsPerFrame = 8;
    };

    Engine();
    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Scene& scene() { return *scene_; }
    Scheduler& routines() { return *scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    const Config& config() const { return config_; }

    // One frame that lasts `dt` unscaled seconds, rounded to whole ticks (the remainder carries over).
    void Step(double dt);
    // One frame timed by the real clock (the delta since the previous call).
    void Frame();
    // Headless: one frame that ends on the first tick at which the next timer falls due (routine waits and
    // delayed calls, by the same rule as they resume), at most `maxSeconds` long; false when none waits.
    bool SkipToNextTimer(double maxSeconds = 3600.0);

    // Hooks for the input, render and audio backends, run at their place in the frame.
    std::function<void()> onInput;
    std::function<void()> onRender;

private:
    void Advance(int64_t ticks);
    static int64_t ScaledTicks(int64_t ticks);

    Config config_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneManager> scenes_;
    double lastReal_ = -1.0;
    Engine* previous_ = nullptr;
};

}  // namespace engine
