// Plays an animator controller on its object: states, parameters, clip time and clip events.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace engine {

class Animator : public Component {
  public:
    // Resource path under data/animation/ ("Units/Orc"); empty when the states come from the scene fields.
    std::string controllerPath;
    float speed = 1.0f;
    // Runs on unscaled time (menus animated while the game is paused).
    bool unscaledTime = false;
    // By default re-enabling the animator starts over from the default state with default parameters.
    bool keepStateOnDisable = false;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // False (and one log line) when the asset is missing or malformed; the current controller stays.
    bool LoadController(std::string_view path);
    const AnimatorController* controller() const { return controller_.get(); }

    // Names the controller does not know are ignored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps to the state and restarts it (at a normalised time); an unknown state is ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;
    // Empty without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return state_ && state_->name == state; }
    // Passes of the clip so far, fraction included (1 for a state without a clip).
    float normalizedTime() const;
    // Seconds into the current pass of the clip.
    float clipTime() const { return static_cast<float>(clipTime_); }
    float currentClipLength() const;
    // Transitions are instant.
    bool IsInTransition() const { return false; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    struct Value {
        AnimatorController::ParameterType type;
        float value;
    };
    void Reset();
    void Enter(const AnimatorController::State* state, double normalizedTime);
    bool Satisfied(const AnimatorController::Transition& t) const;
    void Consume(const AnimatorController::Transition& t);
    void EvaluateTransitions();
    void Advance(double seconds);
    // Fires the events in (from, to], or [from, to] at the start of a pass; false when the animator changed
    // state.
    bool Fire(const AnimationClip& clip, double from, double to, bool fromInclusive);
    Value* FindValue(std::string_view name, AnimatorController::ParameterType type);
    const Value* FindValue(std::string_view name, AnimatorController::ParameterType type) const;

    nlohmann::json inlineDefinition_;
    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorController::State* state_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    double clipTime_ = 0.0;
    long passes_ = 0;
    bool passStart_ = true;
    bool everEnabled_ = false;
    unsigned generation_ = 0;
    std::set<std::string, std::less<>> unheardEvents_;
};

void RegisterAnimationComponents();

}  // namespace engine
