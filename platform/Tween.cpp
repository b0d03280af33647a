/*
 * Turns each tween request into a TweenRunner spec: target, channel, timing and a `begin`
 * function. When the runner calls begin, it captures the starting value and returns a step, which
 * receives the eased fraction and a done flag and writes the value to the object. On done the step
 * writes the exact goal instead of an interpolated value, so rounding does not build up between
 * chained tweens. Requests for a dead object are dropped before they reach the runner.
 */
#include "platform/Tween.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "platform/TweenRunner.h"

namespace engine {
namespace {
using Channel = TweenRunner::Channel;
using Step = std::function<void(float, bool)>;

// Shared end of the tween starters. Without a runner the request is dropped and onComplete is not
// called, so callers must not count on it to continue.
void Run(SceneObject* object, Channel channel, float duration, EaseType ease, float delay,
         bool ignoreTimeScale, std::function<Step()> begin, Tween::Callback onComplete) {
    TweenRunner* runner = TweenRunner::Instance();
    if (!runner) {
        Log::Warning("Tween ignored: no scene is running");
        return;
    }
    TweenRunner::Spec spec;
    spec.target = object;
    spec.channel = channel;
    spec.duration = duration;
    spec.ease = ease;
    spec.delay = delay;
    spec.ignoreTimeScale = ignoreTimeScale;
    spec.begin = std::move(begin);
    spec.onComplete = std::move(onComplete);
    runner->Add(std::move(spec));
}

bool Usable(SceneObject* object) {
    return object && object->IsAlive();
}

std::vector<Vector3> PathPoints(std::string_view name) {
    // An unknown name yields an empty list after a warning; MoveAlongPath and PutOnPath stop
    // there, while PointOnPath passes the list on.
    TweenPath* path = TweenPath::Find(name);
    if (!path) {
        Log::Warning("Tween path '" + std::string(name) + "' not found");
        return {};
    }
    return path->Points();
}

// The way the curve heads at a fraction, looking a little ahead (or behind at the very end).
Vector3 Heading(const std::vector<Vector3>& pts, float fraction, float lookAhead) {
    // With lookAhead 0.05, fraction 0.5 gives the point at 0.55 minus the one at 0.5. At 0.98 the
    // sample ahead would pass 1, so it is the point at 0.98 minus the one at 0.93, which still
    // points forward.
    const Vector3 here = TweenPath::Evaluate(pts, fraction);
    if (fraction + lookAhead <= 1.0f) return TweenPath::Evaluate(pts, fraction + lookAhead) - here;
    return here - TweenPath::Evaluate(pts, fraction - lookAhead);
}

void MoveWith(SceneObject* object, const Vector3& target, float duration, EaseType ease, float delay,
              bool ignoreTimeScale, Tween::Callback onComplete, bool local) {
    if (!Usable(object)) return;
    // The closures run after this call has returned, so they hold a Ref instead of the raw
    // pointer.
    Ref<SceneObject> ref(object);
    Run(
        object, Channel::Position, duration, ease, delay, ignoreTimeScale,
        [ref, target, local]() -> Step {
            Transform& t = ref->transform();
            // Read when begin runs, not when the tween is requested, so movement in between does
            // not cause a jump back.
            const Vector3 start = local ? t.localPosition() : t.position();
            return [ref, start, target, local](float e, bool done) {
                // Unclamped, so an ease that overshoots shows: from 0 to 10, e = 1.1 gives 11.
                const Vector3 p = done ? target : Vector3::LerpUnclamped(start, target, e);
                if (local)
                    ref->transform().SetLocalPosition(p);
                else
                    ref->transform().SetPosition(p);
            };
        },
        std::move(onComplete));
}
}  // namespace

void Tween::MoveTo(SceneObject* object, const Vector3& target, float duration, EaseType ease, float delay,
                   bool ignoreTimeScale, Callback onComplete) {
    // World space: each step sets the world position, so a moving parent does not carry the object
    // off its line.
    MoveWith(object, target, duration, ease, delay, ignoreTimeScale, std::move(onComplete), false);
}

void Tween::MoveToLocal(SceneObject* object, const Vector3& target, float duration, EaseType ease,
                        float delay, bool ignoreTimeScale, Callback onComplete) {
    // Local space: the object follows its parent while it moves.
    MoveWith(object, target, duration, ease, delay, ignoreTimeScale, std::move(onComplete), true);
}

void Tween::MoveAlongPath(SceneObject* object, std::string_view pathName, float duration, EaseType ease,
                          bool orientToPath, float lookAhead, float delay, bool ignoreTimeScale,
                          Callback onComplete) {
    if (!Usable(object)) return;
    std::vector<Vector3> pts = PathPoints(pathName);
    if (pts.empty()) return;
    Ref<SceneObject> ref(object);
    // Zero would make both samples in Heading the same point and leave no direction, so it falls
    // back to 0.05.
    lookAhead = lookAhead > 0.0f ? lookAhead : 0.05f;
    Run(
        object, Channel::Position, duration, ease, delay, ignoreTimeScale,
        [ref, pts, orientToPath, lookAhead]() mutable -> Step {
            const Vector3 from = ref->transform().position();
            // An object more than 0.001 units from the first point gets its own position put in
            // front, so it travels to the path instead of snapping onto it. The lambda is mutable
            // because it changes its own copy of the points.
            if ((from - pts.front()).sqrMagnitude() > 1e-6f) pts.insert(pts.begin(), from);
            return [ref, pts, orientToPath, lookAhead](float e, bool done) {
                Transform& t = ref->transform();
                t.SetPosition(done ? pts.back() : TweenPath::Evaluate(pts, e));
                if (!orientToPath) return;
                // At the end the fraction is 1, so Heading looks backwards and the object finishes
                // facing along the last stretch.
                const Vector3 heading = Heading(pts, done ? 1.0f : e, lookAhead);
                // Where the samples practically coincide there is no direction, and the previous
                // rotation is kept.
                if (heading.sqrMagnitude() > 1e-10f) t.SetRotation(Quaternion::LookRotation(heading));
            };
        },
        std::move(onComplete));
}

void Tween::RotateTo(SceneObject* object, const Vector3& eulerTarget, float duration, EaseType ease,
                     float delay, bool ignoreTimeScale, Callback onComplete) {
    if (!Usable(object)) return;
    Ref<SceneObject> ref(object);
    Run(
        object, Channel::Rotation, duration, ease, delay, ignoreTimeScale,
        [ref, eulerTarget]() -> Step {
            const Vector3 start = ref->transform().eulerAngles();
            // Each axis takes the short way round: from 350 to 10 degrees the turn is +20, not
            // -340.
            const Vector3 turn(Mathf::DeltaAngle(start.x, eulerTarget.x),
                               Mathf::DeltaAngle(start.y, eulerTarget.y),
                               Mathf::DeltaAngle(start.z, eulerTarget.z));
            return [ref, start, turn, eulerTarget](float e, bool done) {
                // start + turn may end at 370 where the target says 10; both are the same
                // orientation, and done writes the target as given.
                ref->transform().SetEulerAngles(done ? eulerTarget : start + turn * e);
            };
        },
        std::move(onComplete));
}

void Tween::LookTo(SceneObject* object, const Vector3& point, float duration, EaseType ease, float delay,
                   bool ignoreTimeScale, Callback onComplete) {
    if (!Usable(object)) return;
    Ref<SceneObject> ref(object);
    Run(
        object, Channel::Rotation, duration, ease, delay, ignoreTimeScale,
        [ref, point]() -> Step {
            const Quaternion start = ref->transform().rotation();
            // The direction is fixed when begin runs; later movement of the object does not re-aim
            // it.
            const Vector3 dir = point - ref->transform().position();
            // A point at the object's own position gives no direction, so the goal is the current
            // rotation and the tween still runs its course and completes.
            const Quaternion goal = dir.sqrMagnitude() > 1e-10f ? Quaternion::LookRotation(dir) : start;
            return [ref, start, goal](float e, bool done) {
                ref->transform().SetRotation(done ? goal : Quaternion::SlerpUnclamped(start, goal, e));
            };
        },
        std::move(onComplete));
}

void Tween::ScaleTo(SceneObject* object, const Vector3& target, float duration, EaseType ease, float delay,
                    bool ignoreTimeScale, Callback onComplete) {
    if (!Usable(object)) return;
    Ref<SceneObject> ref(object);
    Run(
        object, Channel::Scale, duration, ease, delay, ignoreTimeScale,
        [ref, target]() -> Step {
            // Local scale, so the parent's scale still multiplies the result.
            const Vector3 start = ref->transform().localScale();
            return [ref, start, target](float e, bool done) {
                ref->transform().SetLocalScale(done ? target : Vector3::LerpUnclamped(start, target, e));
            };
        },
        std::move(onComplete));
}

void Tween::ValueTo(SceneObject* owner, float from, float to, float duration, EaseType ease,
                    std::function<void(float)> onUpdate, float delay, bool ignoreTimeScale,
                    Callback onComplete) {
    // A null owner is allowed here, unlike in the other tweens; only an owner that is no longer
    // alive cancels the request.
    if (owner && !owner->IsAlive()) return;
    // Shared, so that copies of the closures call one and the same function object and any state
    // it keeps is not duplicated.
    auto update = std::make_shared<std::function<void(float)>>(std::move(onUpdate));
    Run(
        owner, Channel::Value, duration, ease, delay, ignoreTimeScale,
        [update, from, to]() -> Step {
            return [update, from, to](float e, bool done) {
                // An empty onUpdate is skipped, which lets the tween serve as a plain timer for
                // onComplete.
                if (*update) (*update)(done ? to : Mathf::LerpUnclamped(from, to, e));
            };
        },
        std::move(onComplete));
}

void Tween::PutOnPath(SceneObject* object, std::string_view pathName, float fraction) {
    if (!Usable(object)) return;
    std::vector<Vector3> pts = PathPoints(pathName);
    if (pts.empty()) return;
    // Placed at once, without the runner; a position tween already running on the object is not
    // stopped.
    object->transform().SetPosition(TweenPath::Evaluate(pts, fraction));
}

Vector3 Tween::PointOnPath(std::string_view pathName, float fraction) {
    // There is no check for an empty list here, so for an unknown path the result is what Evaluate
    // returns for no points.
    return TweenPath::Evaluate(PathPoints(pathName), fraction);
}

void Tween::Stop(SceneObject* object) {
    // Existing() may return null, and then there is nothing to stop.
    if (TweenRunner* r = TweenRunner::Existing()) r->Stop(object);
}

void Tween::StopAll() {
    if (TweenRunner* r = TweenRunner::Existing()) r->StopAll();
}

bool Tween::IsTweening(SceneObject* object) {
    TweenRunner* r = TweenRunner::Existing();
    // False when there is no runner.
    return r && r->IsTweening(object);
}

}  // namespace engine
