// An animator's state machine as data: states with their clips, transitions and the parameters they test.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"

namespace engine {

class AnimatorController {
  public:
    enum class ParameterType { Trigger, Bool, Float, Int };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Trigger;
        float defaultValue = 0.0f;  // bools and ints too
    };
    enum class Compare { Equals, NotEquals, Greater, Less };
    struct Condition {
        std::string parameter;
        ParameterType type = ParameterType::Trigger;
        Compare compare = Compare::Equals;
        float value = 1.0f;
    };
    struct Transition {
        std::string to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  // normalised time of the source state
    };
    struct State {
        std::string name;
        AnimationClipPtr clip;  // null for a state without motion
        float speed = 1.0f;
        bool loop = false;
        std::vector<Transition> transitions;
    };

    const std::vector<State>& states() const { return states_; }
    const State* FindState(std::string_view name) const;
    const State* defaultState() const { return states_.empty() ? nullptr : &states_[defaultState_]; }
    // Checked before the current state's own transitions.
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const Parameter* FindParameter(std::string_view name) const;

    // {"parameters": [{"name", "type": "trigger|bool|float|int", "default"}], "clips": [clip...],
    //  "states": [{"name", "clip", "speed", "loop", "transitions": [{"to", "trigger"|"bool"+"value"|
    //  "float"/"int"+"greater"/"less"/"equals", "exitTime"}]}], "anyState": [transition...], "defaultState"}.
    // A state's clip names an entry of "clips" or a clip asset. Parameters a condition names need no entry.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& doc, std::string& error);
    // "Units/Orc" -> data/animation/Units/Orc.json; null and one log line when missing or malformed.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

  private:
    std::string AddParameter(const std::string& name, ParameterType type, float value);
    std::string ReadTransition(const nlohmann::json& t, Transition& out);

    std::vector<State> states_;
    std::size_t defaultState_ = 0;
    std::vector<Transition> anyState_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
