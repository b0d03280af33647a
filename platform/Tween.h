// Tweening: moves, turns and scales objects (or runs a value) over time with an easing curve.
#pragma once

#include <functional>
#include <string_view>

#include "platform/EaseType.h"
#include "platform/Vector3.h"

namespace engine {

class SceneObject;

class Tween {
  public:
    using Callback = std::function<void()>;

    // Every tween starts after `delay`, reads its start values then, and ends exactly at its target on its
    // last frame, after which `onComplete` runs. A new tween on the same property (position, rotation, scale,
    // value) of the same object replaces the old one; a tween of a destroyed object stops without a word.
    static void MoveTo(SceneObject* object, const Vector3& target, float duration, EaseType ease,
                       float delay = 0.0f, bool ignoreTimeScale = false, Callback onComplete = {});
    static void MoveToLocal(SceneObject* object, const Vector3& target, float duration, EaseType ease,
                            float delay = 0.0f, bool ignoreTimeScale = false, Callback onComplete = {});
    // Along the named path (a TweenPath in the scene), from the object's position when it is off the path's
    // start. With orientToPath the object faces the point `lookAhead` (a path fraction) further on.
    static void MoveAlongPath(SceneObject* object, std::string_view pathName, float duration, EaseType ease,
                              bool orientToPath = false, float lookAhead = 0.05f, float delay = 0.0f,
                              bool ignoreTimeScale = false, Callback onComplete = {});
    // World rotation to the Euler angles, each angle the short way round.
    static void RotateTo(SceneObject* object, const Vector3& eulerTarget, float duration, EaseType ease,
                         float delay = 0.0f, bool ignoreTimeScale = false, Callback onComplete = {});
    // Turns the object to face the point (read when the tween starts).
    static void LookTo(SceneObject* object, const Vector3& point, float duration,
                       EaseType ease = EaseType::linear, float delay = 0.0f, bool ignoreTimeScale = false,
                       Callback onComplete = {});
    static void ScaleTo(SceneObject* object, const Vector3& target, float duration, EaseType ease,
                        float delay = 0.0f, bool ignoreTimeScale = false, Callback onComplete = {});
    // Calls onUpdate with the eased value every frame; owned by `owner` (may be null) for replacing and
    // stopping.
    static void ValueTo(SceneObject* owner, float from, float to, float duration, EaseType ease,
                        std::function<void(float)> onUpdate, float delay = 0.0f, bool ignoreTimeScale = false,
                        Callback onComplete = {});

    // Puts the object at a fraction of the path at once.
    static void PutOnPath(SceneObject* object, std::string_view pathName, float fraction);
    // The point at a fraction of the named path; the origin (and a warning) when there is no such path.
    static Vector3 PointOnPath(std::string_view pathName, float fraction);

    // Drops the object's tweens without their completion callbacks.
    static void Stop(SceneObject* object);
    static void StopAll();
    static bool IsTweening(SceneObject* object);
};

}  // namespace engine
