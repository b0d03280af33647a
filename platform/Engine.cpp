#include "platform/Engine.h"

#include <algorithm>
#include <chrono>

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine() : Engine(Config{}) {}

Engine::Engine(Config config) : config_(config) {
    previous_ = g_engine;
    g_engine = this;
    Time::s_ = Time::State{};
    Time::SetFixedDeltaTime(config_.fixedStep);
    Time::s_.realClock = config_.realClock;
    RegisterEngineComponents();
    scheduler_ = std::make_unique<Scheduler>();
    scene_ = std::make_unique<Scene>();
    Scene::SetCurrent(scene_.get());
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    scene_->UnloadAll(true);
    scheduler_->StopAll();
    scene_->Collect();
    scene_.reset();
    scheduler_.reset();
    g_engine = previous_;
    Scene::SetCurrent(previous_ ? &previous_->scene() : nullptr);
}

Engine& Engine::Current() { return *g_engine; }
Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::Step(double dt) {
    auto& t = Time::s_;
    dt = std::max(0.0, dt);
    ++t.frame;
    t.unscaledDelta = static_cast<float>(dt);
    t.delta = static_cast<float>(dt * t.timeScale);
    t.unscaledTime += dt;
    t.time += dt * t.timeScale;

    Input::NewFrame();
    if (onInput) onInput();
    scene_->RunStarts();

    t.fixedAccumulator += dt * t.timeScale;
    int steps = 0;
    while (t.fixedAccumulator + 1e-9 >= t.fixedDelta && steps < config_.maxFixedStepsPerFrame) {
        t.fixedAccumulator -= t.fixedDelta;
        t.fixedTime += t.fixedDelta;
        t.inFixed = true;
        scene_->RunFixedUpdates();
        scheduler_->ResumeFixed();
        t.inFixed = false;
        ++steps;
    }
    if (steps == config_.maxFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, 1.0 * t.fixedDelta);
    t.fixedTime = std::max(t.fixedTime, t.time - t.fixedAccumulator);

    scene_->RunStarts();
    scene_->RunUpdates();
    scheduler_->RunDueCalls();
    scheduler_->ResumeFrame();
    scene_->RunLateUpdates();
    if (onRender) onRender();
    scheduler_->ResumeEndOfFrame();
    scene_->ProcessDeferredDestroys();
    scenes_->ProcessPending();
    scheduler_->Collect();
    scene_->Collect();
}

void Engine::Frame() {
    double now = RealSeconds();
    double dt = lastReal_ < 0 ? 0.0 : now - lastReal_;
    lastReal_ = now;
    Step(std::min(dt, 0.25));
}

bool Engine::SkipToNextTimer(double maxSeconds) {
    double scaledDue = 0, realDue = 0;
    if (!scheduler_->NextTimer(scaledDue, realDue)) return false;
    double dt = maxSeconds;
    if (realDue < 1e299) dt = std::min(dt, realDue - Time::unscaledTime());
    if (scaledDue < 1e299 && Time::timeScale() > 0) dt = std::min(dt, (scaledDue - Time::time()) / Time::timeScale());
    Step(std::max(dt, 0.0) + 1e-9);
    return true;
}

}  // namespace engine
