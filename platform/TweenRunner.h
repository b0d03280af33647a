// Runs the scene's tweens each frame; lives on a hidden object of the scene, so tweens end with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/EaseType.h"
#include "platform/Ref.h"

namespace engine {

class TweenRunner : public Component {
  public:
    // What a tween drives; a new tween on the same channel of the same object replaces the old one.
    enum class Channel { Position, Rotation, Scale, Value };

    struct Spec {
        SceneObject* target = nullptr;  // null for a value tween owned by nobody
        Channel channel = Channel::Value;
        float duration = 0.0f;
        EaseType ease = EaseType::linear;
        float delay = 0.0f;
        bool ignoreTimeScale = false;
        // Called when the delay is over: reads the start values and returns the step, which gets the eased
        // progress and, on the last frame, done = true (it then sets the exact end value).
        std::function<std::function<void(float eased, bool done)>()> begin;
        std::function<void()> onComplete;
    };

    // The current scene's runner, created on first use; null without a scene.
    static TweenRunner* Instance();
    // The runner if one lives, without creating it.
    static TweenRunner* Existing();

    void Add(Spec spec);
    // Tweens are dropped without their completion callbacks.
    void Stop(const SceneObject* target);
    void StopAll();
    bool IsTweening(const SceneObject* target) const;
    std::size_t count() const;

    void Update() override;

  private:
    struct Running {
        Spec spec;
        Ref<SceneObject> target;
        std::function<void(float, bool)> step;
        double waited = 0.0;
        double elapsed = 0.0;
        bool started = false;
        bool dead = false;
    };
    std::vector<Running> tweens_;
};

}  // namespace engine
