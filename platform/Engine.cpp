/*
 * Turns a frame length into whole clock ticks and runs one frame's phases on them in a fixed
 * order. Step and Frame start from seconds, SkipToNextTimer from the waiting timers, and all three
 * end in Advance, which moves the clocks first and then runs the phases. The clocks live in
 * Time::s_, shared by the process, and constructing an engine resets them.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/ComponentRegistry.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Time.h"
#include "platform/ui/Overlay.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

// Longer frames are cut (a bad delta, or a skip past every timer): far inside the tick counter's range.
constexpr double kMaxStepSeconds = 1e9;

// The first tick count whose time has reached `due` by the timers' rule.
int64_t FirstTickReaching(double due) {
    // The ceiling is an estimate in floating point; the loops then walk it to the exact tick with
    // the same Reached test the timers use.
    int64_t n = static_cast<int64_t>(std::ceil((due - Time::kDueTolerance) * Time::kTicksPerSecond));
    while (Time::Reached(Time::TicksToSeconds(n - 1), due)) --n;
    while (!Time::Reached(Time::TicksToSeconds(n), due)) ++n;
    return n;
}

double RealSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine() : Engine(Config{}) {}

// Engines nest: each keeps a raw pointer to the one before, so they must be destroyed in reverse
// order of construction.
Engine::Engine(Config config) : config_(config) {
    previous_ = g_engine;
    g_engine = this;
    // The reset comes first, because it would wipe the fixed step and clock mode set below.
    Time::s_ = Time::State{};
    Time::SetFixedDeltaTime(config_.fixedStep);
    Time::s_.realClock = config_.realClock;
    RegisterEngineComponents();
    MainThreadQueue::Clear();
    scheduler_ = std::make_unique<Scheduler>();
    scene_ = std::make_unique<Scene>();
    Scene::SetCurrent(scene_.get());
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // The scene unloads while this engine is still current and its scheduler exists, so code run
    // by the unload can reach both.
    scene_->UnloadAll(true);
    scheduler_->StopAll();
    scene_->Collect();
    scene_.reset();
    scheduler_.reset();
    g_engine = previous_;
    Scene::SetCurrent(previous_ ? &previous_->scene() : nullptr);
}

// The scaled ticks that `ticks` unscaled ones give at the current time scale, with the carried remainder.
int64_t Engine::ScaledTicks(int64_t ticks) {
    const auto& t = Time::s_;
    // At scale 0.5 with no carry, 3 ticks give 2 (1.5 rounded) and Advance carries -0.5; the next
    // 3 give 1, so 6 ticks make 3. A negative scale gives 0.
    return std::max<int64_t>(0, std::llround(static_cast<double>(ticks) * t.timeScale + t.scaledCarry));
}

Engine& Engine::Current() { return *g_engine; }
Engine* Engine::CurrentOrNull() { return g_engine; }

void Engine::Step(double dt) {
    auto& t = Time::s_;
    if (std::isnan(dt)) {
        Log::Warning("Engine::Step: a frame length that is not a number; the frame lasts 0 s");
        dt = 0.0;
    } else if (dt > kMaxStepSeconds) {
        Log::Warning("Engine::Step: a frame of " + std::to_string(dt) + " s is cut to 1e9 s");
        dt = kMaxStepSeconds;
    }
    // Rounding with the remainder carried: the ticks of many odd deltas add up to their sum.
    const double exact = std::max(0.0, dt) * static_cast<double>(Time::kTicksPerSecond) + t.tickCarry;
    // A carry of -0.5 with a zero delta would round to -1; the clamp keeps the clock from running
    // back, and the carry stays for later.
    const int64_t ticks = std::max<int64_t>(0, std::llround(exact));
    t.tickCarry = exact - static_cast<double>(ticks);
    Advance(ticks);
}

void Engine::Advance(int64_t ticks) {
    auto& t = Time::s_;
    // Taken before the next line changes the carry it reads.
    const int64_t scaled = ScaledTicks(ticks);
    t.scaledCarry += static_cast<double>(ticks) * t.timeScale - static_cast<double>(scaled);
    ++t.frame;
    t.ticks += ticks;
    t.scaledTicks += scaled;
    t.unscaledDelta = static_cast<float>(Time::TicksToSeconds(ticks));
    t.delta = static_cast<float>(Time::TicksToSeconds(scaled));
    t.unscaledTime = Time::TicksToSeconds(t.ticks);
    t.time = Time::TicksToSeconds(t.scaledTicks);

    Http::Deliver(!t.realClock);
    MainThreadQueue::RunPending();
    Input::NewFrame();
    if (onInput) onInput();
    scene_->RunStarts();

    // At least one tick, or a pass of the loop would take nothing off the accumulator.
    const int64_t fixedStep =
        std::max<int64_t>(1, std::llround(static_cast<double>(t.fixedDelta) * Time::kTicksPerSecond));
    t.fixedAccumulator += scaled;
    int steps = 0;
    while (t.fixedAccumulator >= fixedStep && steps < config_.maxFixedStepsPerFrame) {
        t.fixedAccumulator -= fixedStep;
        t.fixedTicks += fixedStep;
        t.fixedTime = Time::TicksToSeconds(t.fixedTicks);
        t.inFixed = true;
        scene_->RunFixedUpdates();
        scheduler_->ResumeFixed();
        t.inFixed = false;
        ++steps;
    }
    // With the defaults, a 1 s frame from zero runs 8 steps (0.16 s), and the 0.84 s left over is
    // cut to one step, so a slow frame leaves no growing backlog. The next line moves the fixed
    // clock past the dropped time, to 0.98 s.
    if (steps == config_.maxFixedStepsPerFrame) t.fixedAccumulator = std::min(t.fixedAccumulator, fixedStep);
    t.fixedTicks = std::max(t.fixedTicks, t.scaledTicks - t.fixedAccumulator);
    t.fixedTime = Time::TicksToSeconds(t.fixedTicks);

    scene_->RunStarts();
    scene_->RunUpdates();
    scheduler_->RunDueCalls();
    scheduler_->ResumeFrame();
    scene_->RunLateUpdates();
    Overlay::RunFrame();
    if (onRender) onRender();
    scheduler_->ResumeEndOfFrame();
    // Destruction, scene changes and collection follow the frame's last callbacks, in this order.
    scene_->ProcessDeferredDestroys();
    scenes_->ProcessPending();
    scheduler_->Collect();
    scene_->Collect();
}

void Engine::Frame() {
    double now = RealSeconds();
    // The first call has no earlier one to measure from and lasts 0 s. Below, a long pause counts
    // as at most 0.25 s.
    double dt = lastReal_ < 0 ? 0.0 : now - lastReal_;
    lastReal_ = now;
    Step(std::min(dt, 0.25));
}

bool Engine::SkipToNextTimer(double maxSeconds) {
    double scaledDue = 0, realDue = 0;
    if (!scheduler_->NextTimer(scaledDue, realDue)) return false;
    const auto& t = Time::s_;
    // A negative or NaN limit becomes 0, which still runs a frame.
    const double cap = maxSeconds >= 0 ? std::min(maxSeconds, kMaxStepSeconds) : 0.0;
    int64_t ticks = std::llround(cap * Time::kTicksPerSecond);
    // Beyond the cap nothing needs the exact tick; within it, the first tick by the rule the timers use.
    if (realDue - t.unscaledTime < cap)
        ticks = std::min(ticks, std::max<int64_t>(0, FirstTickReaching(realDue) - t.ticks));
    // At scale 0 scaled timers never come nearer, so only the real ones count. Comparing with the
    // cap first also keeps a far due time out of the integer conversion.
    if (t.timeScale > 0 && (scaledDue - t.time) / t.timeScale < cap) {
        const int64_t need = FirstTickReaching(scaledDue) - t.scaledTicks;
        if (need <= 0) {
            ticks = 0;
        } else {
            // Again an estimate, then exact steps that include the carry: needing 3 scaled ticks
            // at scale 0.5 with no carry, it starts at 6 and settles on 5, as 2.5 rounds to 3.
            int64_t n = std::max<int64_t>(
                1, static_cast<int64_t>(std::ceil(static_cast<double>(need) / t.timeScale)));
            while (n > 1 && ScaledTicks(n - 1) >= need) --n;
            while (ScaledTicks(n) < need) ++n;
            ticks = std::min(ticks, n);
        }
    }
    Advance(ticks);
    return true;
}

}  // namespace engine
