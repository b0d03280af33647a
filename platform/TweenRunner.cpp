/*
 * Keeps the running tweens in one list and advances them once a frame. Add queues a tween, and
 * Update waits out its delay, calls begin for the step function, feeds that eased progress and
 * finally runs onComplete. Replacing, stopping and finishing just mark an entry dead; the sweep at
 * the end of Update removes it, so these calls may come from inside a callback.
 */
#include "platform/TweenRunner.h"

#include <algorithm>

#include "platform/Easing.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace engine {
namespace {
Ref<TweenRunner> g_runner;
// Float frame times summed over a tween may fall a hair short of its duration.
constexpr double kEndSlack = 1e-6;
}  // namespace

TweenRunner* TweenRunner::Instance() {
    if (g_runner) return g_runner.get();
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    g_runner = scene->CreateObject("Tweens")->AddComponent<TweenRunner>();
    return g_runner.get();
}

TweenRunner* TweenRunner::Existing() {
    return g_runner.get();
}

void TweenRunner::Add(Spec spec) {
    // Tweens without a target never replace one another. The old entry is marked rather than
    // erased because Update may be walking the list by index right now.
    if (spec.target)
        for (auto& t : tweens_)
            if (!t.dead && t.target.get() == spec.target && t.spec.channel == spec.channel) t.dead = true;
    Running r;
    // The Ref tells whether the object still exists; the raw pointer left in the spec tells a
    // tween that never had a target from one whose target is gone.
    r.target = spec.target;
    r.spec = std::move(spec);
    tweens_.push_back(std::move(r));
}

void TweenRunner::Stop(const SceneObject* target) {
    if (!target) return;
    for (auto& t : tweens_)
        if (t.target.get() == target) t.dead = true;
}

void TweenRunner::StopAll() {
    for (auto& t : tweens_) t.dead = true;
}

bool TweenRunner::IsTweening(const SceneObject* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(),
                                 [&](const Running& t) { return !t.dead && t.target.get() == target; });
}

std::size_t TweenRunner::count() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const Running& t) {
        return !t.dead && (!t.spec.target || t.target);
    }));
}

void TweenRunner::Update() {
    // Tweens added by callbacks during this pass start next frame.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (tweens_[i].dead) continue;
        if (tweens_[i].spec.target && !tweens_[i].target) {
            tweens_[i].dead = true;
            continue;
        }
        // An inactive object's tweens wait for it.
        if (tweens_[i].target && !tweens_[i].target->activeInHierarchy()) continue;
        const double dt = tweens_[i].spec.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (!tweens_[i].started) {
            tweens_[i].waited += dt;
            if (tweens_[i].waited + kEndSlack < tweens_[i].spec.delay) continue;
            tweens_[i].started = true;
            // Time past the delay counts towards the tween: with delay 0.5 and frames of 0.3,
            // waited reaches 0.6 on the second frame and the tween starts 0.1 in.
            tweens_[i].elapsed = tweens_[i].waited - tweens_[i].spec.delay;
            tweens_[i].step = tweens_[i].spec.begin();
        } else {
            tweens_[i].elapsed += dt;
        }
        const double duration = tweens_[i].spec.duration;
        // A duration of zero or less finishes on its first step, which also keeps it out of the
        // division below.
        const bool done = duration <= 0.0 || tweens_[i].elapsed + kEndSlack >= duration;
        const float progress = done ? 1.0f : static_cast<float>(tweens_[i].elapsed / duration);
        // Copies: the callbacks may add tweens and move the list.
        auto step = tweens_[i].step;
        if (step) step(done ? 1.0f : Easing::Evaluate(tweens_[i].spec.ease, progress), done);
        if (!done) continue;
        // Marked before onComplete runs, so the callback sees this tween as over and can start
        // another on the same channel.
        tweens_[i].dead = true;
        auto onComplete = tweens_[i].spec.onComplete;
        if (onComplete) onComplete();
    }
    // Erasing waits until the loop is over, as it would shift the entries behind the indices.
    std::erase_if(tweens_, [](const Running& t) { return t.dead; });
}

}  // namespace engine
