/*
 * Turns a JSON document into a checked state machine that callers receive as a const shared
 * pointer. FromJson reads in a fixed order: declared parameters, inline clips, states with their
 * transitions, any-state transitions, then target names and the default state. The order matters
 * because states look up the inline clips, and conditions add parameters to the list the document
 * has started. ReadTransition and AddParameter report failure as a non-empty string, which
 * FromJson prefixes with the place in the document. The first failure ends the read with null.
 */
#include "platform/AnimatorController.h"

#include "platform/AssetCache.h"
#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {

// Linear search by exact name. The pointer refers into states_, so it is valid only until that
// vector grows or the controller is destroyed.
const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// Returns an empty string on success. A name already present with the same type is accepted and
// keeps its first value, so a declared default survives a later condition that passes 0. The same
// name with another type is an error, because one parameter has one type for all its conditions.
std::string AnimatorController::AddParameter(const std::string& name, ParameterType type, float value) {
    if (const Parameter* p = FindParameter(name))
        return p->type == type ? "" : "parameter '" + name + "' has two types";
    parameters_.push_back({name, type, value});
    return "";
}

// Fills `out` and returns an empty string, or an error text relative to this transition. One
// object may carry trigger, bool, float and int together, which gives up to four conditions. `out`
// may be partly filled on failure, so the caller drops it.
std::string AnimatorController::ReadTransition(const nlohmann::json& t, Transition& out) {
    if (!t.is_object()) return "expected an object";
    if (!t.contains("to") || !t["to"].is_string()) return "to: expected a state name";
    out.to = t["to"].get<std::string>();
    if (t.contains("exitTime")) {
        if (!t["exitTime"].is_number()) return "exitTime: expected a number";
        out.exitTime = t["exitTime"].get<float>();
    }
    if (t.contains("trigger")) {
        if (!t["trigger"].is_string()) return "trigger: expected a name";
        out.conditions.push_back(
            {t["trigger"].get<std::string>(), ParameterType::Trigger, Compare::Equals, 1.0f});
    }
    if (t.contains("bool")) {
        if (!t["bool"].is_string()) return "bool: expected a name";
        // Checked before value() below, which throws on a type mismatch. Without the key the
        // condition expects true: {"bool": "run"} stores 1, and adding "value": false stores 0.
        if (t.contains("value") && !t["value"].is_boolean()) return "value: expected a boolean";
        out.conditions.push_back({t["bool"].get<std::string>(), ParameterType::Bool, Compare::Equals,
                                  t.value("value", true) ? 1.0f : 0.0f});
    }
    // The float and int forms differ only in the parameter type they record; their limits are both
    // stored as float.
    for (const char* kind : {"float", "int"}) {
        if (!t.contains(kind)) continue;
        if (!t[kind].is_string()) return std::string(kind) + ": expected a name";
        Condition c{t[kind].get<std::string>(), kind[0] == 'f' ? ParameterType::Float : ParameterType::Int,
                    Compare::Equals, 0.0f};
        bool found = false;
        // One condition holds one comparison. Keys are tried in this order and a later match
        // overwrites an earlier one, so a range needs something other than two keys on one
        // transition.
        for (auto [key, compare] :
             {std::pair{"greater", Compare::Greater}, std::pair{"less", Compare::Less},
              std::pair{"equals", Compare::Equals}, std::pair{"notEquals", Compare::NotEquals}}) {
            if (!t.contains(key)) continue;
            if (!t[key].is_number()) return std::string(key) + ": expected a number";
            c.compare = compare;
            c.value = t[key].get<float>();
            found = true;
        }
        if (!found) return std::string(kind) + ": needs greater, less, equals or notEquals";
        out.conditions.push_back(c);
    }
    // A transition must have something to wait for: at least one condition, or an exit time.
    if (out.conditions.empty() && !out.exitTime) return "needs a condition or an exitTime";
    // Conditions register their parameters here, so a name without an entry in "parameters" starts
    // at 0. If "speed" was declared as float, testing it under "int" fails with "parameter 'speed'
    // has two types".
    for (const Condition& c : out.conditions) {
        std::string why = AddParameter(c.parameter, c.type, 0.0f);
        if (!why.empty()) return why;
    }
    return "";
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc,
                                                                       std::string& error) {
    // Stores the message and yields the null result in one step. The partly built controller is
    // released when FromJson returns.
    auto fail = [&](std::string what) -> std::shared_ptr<const AnimatorController> {
        error = std::move(what);
        return nullptr;
    };
    if (!doc.is_object()) return fail("expected an object");
    // Kept non-const while it is being filled; the return converts it to a pointer to const.
    auto ctrl = std::make_shared<AnimatorController>();

    // Read before the states so that declared types and defaults are in place when conditions name
    // the same parameters.
    if (doc.contains("parameters")) {
        const auto& list = doc["parameters"];
        if (!list.is_array()) return fail("parameters: expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& p = list[i];
            const std::string at = "parameters[" + std::to_string(i) + "].";
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string())
                return fail(at + "name: expected a string");
            const std::string type = p.value("type", std::string("trigger"));
            ParameterType t;
            if (type == "trigger")
                t = ParameterType::Trigger;
            else if (type == "bool")
                t = ParameterType::Bool;
            else if (type == "float")
                t = ParameterType::Float;
            else if (type == "int")
                t = ParameterType::Int;
            else
                return fail(at + "type: unknown type '" + type + "'");
            // Defaults of all types share one float: true becomes 1, false becomes 0, and a number
            // is stored as it is.
            float value = 0.0f;
            if (p.contains("default")) {
                const auto& d = p["default"];
                if (d.is_boolean())
                    value = d.get<bool>() ? 1.0f : 0.0f;
                else if (d.is_number())
                    value = d.get<float>();
                else
                    return fail(at + "default: expected a boolean or a number");
            }
            std::string why = ctrl->AddParameter(p["name"].get<std::string>(), t, value);
            if (!why.empty()) return fail(at + "name: " + why);
        }
    }

    // Inline clips by their own name, needed only during this call. States share ownership of the
    // clips they use, and a repeated name replaces the earlier clip.
    std::map<std::string, AnimationClipPtr, std::less<>> clips;
    if (doc.contains("clips")) {
        const auto& list = doc["clips"];
        if (!list.is_array()) return fail("clips: expected a list");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string why;
            auto clip = AnimationClip::FromJson(list[i], why);
            if (!clip) return fail("clips[" + std::to_string(i) + "]." + why);
            clips[clip->name()] = clip;
        }
    }

    // At least one state is required, which makes the initial default index 0 valid.
    if (!doc.contains("states") || !doc["states"].is_array() || doc["states"].empty())
        return fail("states: expected a list of states");
    const auto& states = doc["states"];
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        const std::string at = "states[" + std::to_string(i) + "].";
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
            return fail(at + "name: expected a string");
        State state;
        state.name = s["name"].get<std::string>();
        // Names must be unique because transitions and the default state refer to states by name,
        // and FindState stops at the first match.
        if (ctrl->FindState(state.name)) return fail(at + "name: state '" + state.name + "' appears twice");
        if (s.contains("clip") && !s["clip"].is_null()) {
            if (!s["clip"].is_string()) return fail(at + "clip: expected a clip name");
            const std::string clipName = s["clip"].get<std::string>();
            // An inline clip takes precedence over an asset of the same name.
            if (auto it = clips.find(clipName); it != clips.end()) {
                state.clip = it->second;
            } else {
                // Load is used instead of Json so that a missing file is not logged here; its
                // reason becomes part of the one error text. "Walk" is looked up as
                // "animation/clips/Walk".
                std::string why;
                const nlohmann::json* clipDoc = Assets::Load("animation/clips/" + clipName, why);
                if (clipDoc) state.clip = AnimationClip::FromJson(*clipDoc, why);
                if (!state.clip) return fail(at + "clip: no clip '" + clipName + "' (" + why + ")");
            }
        }
        if (s.contains("speed")) {
            if (!s["speed"].is_number()) return fail(at + "speed: expected a number");
            state.speed = s["speed"].get<float>();
        }
        if (s.contains("loop") && !s["loop"].is_boolean()) return fail(at + "loop: expected a boolean");
        // An explicit "loop" wins, otherwise the clip decides, and a state without a clip does not
        // loop.
        state.loop = s.value("loop", state.clip ? state.clip->loop() : false);
        if (s.contains("transitions")) {
            const auto& list = s["transitions"];
            if (!list.is_array()) return fail(at + "transitions: expected a list");
            for (std::size_t k = 0; k < list.size(); ++k) {
                Transition t;
                std::string why = ctrl->ReadTransition(list[k], t);
                // Prefixes build the full place, for example "states[1].transitions[0].to:
                // expected a state name".
                if (!why.empty()) return fail(at + "transitions[" + std::to_string(k) + "]." + why);
                state.transitions.push_back(std::move(t));
            }
        }
        ctrl->states_.push_back(std::move(state));
    }

    if (doc.contains("anyState")) {
        const auto& list = doc["anyState"];
        if (!list.is_array()) return fail("anyState: expected a list");
        for (std::size_t k = 0; k < list.size(); ++k) {
            Transition t;
            std::string why = ctrl->ReadTransition(list[k], t);
            if (!why.empty()) return fail("anyState[" + std::to_string(k) + "]." + why);
            ctrl->anyState_.push_back(std::move(t));
        }
    }

    // Targets are checked after all states are read, since a transition may name a state that
    // comes later in the list or its own state.
    auto checkTargets = [&](const std::vector<Transition>& list, const std::string& at) {
        for (const Transition& t : list)
            if (!ctrl->FindState(t.to)) return at + "transitions: no state '" + t.to + "'";
        return std::string();
    };
    for (std::size_t i = 0; i < ctrl->states_.size(); ++i) {
        std::string why = checkTargets(ctrl->states_[i].transitions, "states[" + std::to_string(i) + "].");
        if (!why.empty()) return fail(why);
    }
    if (std::string why = checkTargets(ctrl->anyState_, "anyState."); !why.empty()) return fail(why);

    if (doc.contains("defaultState")) {
        if (!doc["defaultState"].is_string()) return fail("defaultState: expected a state name");
        const State* d = ctrl->FindState(doc["defaultState"].get<std::string>());
        if (!d) return fail("defaultState: no state '" + doc["defaultState"].get<std::string>() + "'");
        // The pointer's distance from the start of the vector is the state's index: the third
        // state gives 2. Without "defaultState" the index stays 0, the first state.
        ctrl->defaultState_ = static_cast<std::size_t>(d - ctrl->states_.data());
    }
    return ctrl;
}

// Does not keep the controller: each call parses a new one, although Assets keeps the JSON
// document. "Units/Orc" reads the resource "animation/Units/Orc", while log lines show the shorter
// path.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    return ParseAsset("animation/" + std::string(path), "Animator controller", path,
                      [](const nlohmann::json& doc, std::string& error) { return FromJson(doc, error); });
}

}  // namespace engine
