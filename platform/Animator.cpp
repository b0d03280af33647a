/*
 * Runs a state machine whose states each play a clip. Every update first takes at most one
 * transition, then moves the clip time and calls the methods named by the events it passed. Those
 * calls can re-enter a state or destroy the animator, so Fire compares a life token and a
 * generation counter after each one, and Advance stores its progress before the last call.
 * Parameter values live in one map, filled from the controller's defaults by Reset, which must run
 * before any state can play.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Assets.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace engine {
namespace {
using ParameterType = AnimatorController::ParameterType;
using Compare = AnimatorController::Compare;

// A pathological frame (a long hitch on a very short looping clip) stops firing after this many passes.
constexpr int kMaxPassesPerFrame = 1000;

// Has static storage so that currentStateName can return a reference when there is no state.
const std::string kNoState;
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Reset();
}

bool Animator::LoadController(std::string_view path) {
    auto loaded = AnimatorController::Load(path);
    if (!loaded) return false;
    controllerPath = std::string(path);
    SetController(std::move(loaded));
    return true;
}

// A controller that is already set wins, then the path, then the inline definition. This only
// loads: the default state is entered by the Reset in OnEnable.
void Animator::Awake() {
    if (controller_) return;
    if (!controllerPath.empty()) {
        controller_ = AnimatorController::Load(controllerPath);
    } else if (!inlineDefinition_.is_null()) {
        std::string error;
        controller_ = AnimatorController::FromJson(inlineDefinition_, error);
        if (!controller_) Log::Error("Animator on '" + object()->Path() + "' is malformed: " + error);
    }
}

void Animator::OnEnable() {
    // The first enable always resets, even with keepStateOnDisable, because no state has been
    // entered yet.
    if (everEnabled_ && keepStateOnDisable) return;
    everEnabled_ = true;
    Reset();
}

void Animator::Reset() {
    // Old values are dropped first, so parameters of a previous controller do not linger, and
    // state_ is cleared because it points into the controller's data.
    values_.clear();
    state_ = nullptr;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_[p.name] = {p.type, p.defaultValue};
    Enter(controller_->defaultState(), 0.0);
}

void Animator::Enter(const AnimatorController::State* state, double normalizedTime) {
    state_ = state;
    // Raised even when the same state is entered again, so an event loop in progress notices a
    // restart as well as a change.
    ++generation_;
    clipTime_ = 0.0;
    passes_ = 0;
    passStart_ = true;
    const float length = currentClipLength();
    if (!state_ || length <= 0.0f || normalizedTime <= 0.0) return;
    double t = normalizedTime;
    if (state_->loop) {
        // Starting a looping 2 second clip at 2.25 gives 2 whole passes and a clip time of 0.5. A
        // clip that does not loop is held at 1, its last moment.
        passes_ = static_cast<long>(std::floor(t));
        t -= std::floor(t);
    } else {
        t = std::min(t, 1.0);
    }
    clipTime_ = t * length;
    // Starting part-way makes the next range exclude its start, so an event exactly at the entry
    // point counts as already passed.
    passStart_ = false;
}

Animator::Value* Animator::FindValue(std::string_view name, ParameterType type) {
    auto it = values_.find(name);
    // A name with another type is treated like an unknown one, so SetBool on a float parameter
    // changes nothing.
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

const Animator::Value* Animator::FindValue(std::string_view name, ParameterType type) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is stored as 1 and stays raised across frames until a transition that tests it is
    // taken or ResetTrigger lowers it.
    if (Value* v = FindValue(name, ParameterType::Trigger)) v->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = FindValue(name, ParameterType::Trigger)) v->value = 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = FindValue(name, ParameterType::Bool)) v->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    const Value* v = FindValue(name, ParameterType::Bool);
    return v && v->value != 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = FindValue(name, ParameterType::Float)) v->value = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = FindValue(name, ParameterType::Float);
    return v ? v->value : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    // Integers share the float storage, which holds whole numbers exactly up to 16777216.
    if (Value* v = FindValue(name, ParameterType::Int)) v->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = FindValue(name, ParameterType::Int);
    return v ? static_cast<int>(v->value) : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return values_.find(name) != values_.end();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!controller_) return;
    if (const auto* s = controller_->FindState(state)) Enter(s, normalizedTime);
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state);
}

const std::string& Animator::currentStateName() const {
    return state_ ? state_->name : kNoState;
}

float Animator::currentClipLength() const {
    return state_ && state_->clip ? state_->clip->length() : 0.0f;
}

float Animator::normalizedTime() const {
    const float length = currentClipLength();
    if (!state_) return 0.0f;
    // A state with no clip, or one of zero length, counts as played once, so an exit time of up to
    // 1 passes immediately. This also avoids dividing by zero.
    if (length <= 0.0f) return 1.0f;
    return static_cast<float>(passes_ + clipTime_ / length);
}

// Every condition must hold, together with the exit time if there is one. A transition with
// neither is satisfied at once.
bool Animator::Satisfied(const AnimatorController::Transition& t) const {
    if (t.exitTime && normalizedTime() < *t.exitTime) return false;
    for (const auto& c : t.conditions) {
        auto it = values_.find(c.parameter);
        // A parameter the controller does not declare blocks the transition, whatever the
        // comparison, NotEquals included.
        if (it == values_.end()) return false;
        const float v = it->second.value;
        bool ok = false;
        switch (c.compare) {
            case Compare::Equals:
                // A trigger only has to be raised; the condition's own value is ignored.
                ok = c.type == ParameterType::Trigger ? v != 0.0f : v == c.value;
                break;
            case Compare::NotEquals:
                ok = v != c.value;
                break;
            case Compare::Greater:
                ok = v > c.value;
                break;
            case Compare::Less:
                ok = v < c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Lowers just the triggers this transition tested, so others stay raised for later transitions.
void Animator::Consume(const AnimatorController::Transition& t) {
    for (const auto& c : t.conditions)
        if (c.type == ParameterType::Trigger) ResetTrigger(c.parameter);
}

void Animator::EvaluateTransitions() {
    // Any-state transitions come before the state's own, and within a list the first match wins.
    // The return limits a frame to one transition, so a chain of ready states takes one frame per
    // step.
    for (const auto* list : {&controller_->anyStateTransitions(), &state_->transitions})
        for (const auto& t : *list)
            if (Satisfied(t)) {
                Consume(t);
                Enter(controller_->FindState(t.to), 0.0);
                return;
            }
}

void Animator::Update() {
    if (!controller_ || !state_) return;
    // Transitions go first, so a newly entered state plays from its start in this same frame and
    // at its own speed, read below.
    EvaluateTransitions();
    const float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(static_cast<double>(dt) * speed * state_->speed);
}

bool Animator::Fire(const AnimationClip& clip, double from, double to, bool fromInclusive) {
    // Both are taken before any event is called, because a receiver may destroy this animator or
    // move it to another state.
    const auto life = LifeToken();
    const unsigned generation = generation_;
    for (const auto& e : clip.events()) {
        // Events are in time order, so none after this one can be in range.
        if (e.time > to) break;
        // Including the start only at the beginning of a pass fires an event at 0 once: steps of
        // 0.1 cover [0, 0.1], then (0.1, 0.2].
        if (fromInclusive ? e.time < from : e.time <= from) continue;
        // The life check comes before unheardEvents_ is touched, as that set is gone if the call
        // destroyed the animator. Inserting the name limits the warning to once per method on this
        // animator.
        if (ComponentRegistry::CallMethod(*object(), e.method, e.argument) == 0 && life->alive &&
            unheardEvents_.insert(e.method).second)
            Log::Warning("Animation event '" + e.method + "' of clip '" + clip.name() + "' on '" +
                         object()->Path() + "' has no receiver");
        if (!life->alive || generation != generation_) return false;
    }
    return true;
}

void Animator::Advance(double seconds) {
    // Holding the controller keeps the clip alive if an event swaps controllers.
    const auto controller = controller_;
    const AnimationClipPtr clip = state_->clip;
    if (!clip) return;
    const double length = clip->length();
    const bool loop = state_->loop;
    // A negative speed is held at 0, so the clip pauses instead of running backwards.
    double remaining = std::max(0.0, seconds);
    if (length <= 0.0) {
        // A clip without length fires its events at time 0 once per entry, and passStart_ keeps
        // later frames from repeating them.
        if (passStart_) {
            passStart_ = false;
            Fire(*clip, 0.0, 0.0, true);
        }
        return;
    }
    // Each turn covers one pass. With a 1 second loop at 0.9 and a step of 0.3, the first turn
    // fires (0.9, 1.0] and the second fires [0, 0.2].
    for (int pass = 0;; ++pass) {
        const double end = clipTime_ + remaining;
        if (loop && end >= length) {
            // Past the limit the remaining time is still counted, but its events are skipped. With
            // 2.5 lengths left, passes_ grows by 2 and the clip stops halfway through.
            if (pass >= kMaxPassesPerFrame) {
                passes_ += static_cast<long>(remaining / length);
                clipTime_ = std::fmod(remaining, length);
                passStart_ = false;
                return;
            }
            // On false, the fields belong to a newly entered state or the object is gone, so
            // nothing may be written after it.
            if (!Fire(*clip, clipTime_, length, passStart_)) return;
            remaining = end - length;
            clipTime_ = 0.0;
            ++passes_;
            passStart_ = true;
            // Landing exactly on the end leaves passStart_ set, so events at time 0 fire in the
            // next update.
            if (remaining <= 0.0) return;
            continue;
        }
        // A clip that does not loop stops at its length. Later updates then cover an empty range
        // that excludes its start, so its final events do not repeat.
        const double stop = std::min(end, length);
        const bool inclusive = passStart_;
        const double from = clipTime_;
        // Progress is stored before the events fire. If a receiver calls Play, the time and flag
        // it sets would otherwise be overwritten here.
        clipTime_ = stop;
        passStart_ = false;
        Fire(*clip, from, stop, inclusive);
        return;
    }
}

void Animator::Register() {
    using Json = nlohmann::json;
    // Makes one reader for each inline key. They all collect into the same definition, and only
    // "states" queues the build, so the controller is built once from all the keys.
    auto inlineKey = [](const char* key) {
        return [key](Animator& a, const Json& v, LoadContext& ctx) -> std::string {
            a.inlineDefinition_[key] = v;
            // Checked once every key of the component has been read.
            if (std::string_view(key) == "states")
                ctx.Defer([&a] {
                    std::string error;
                    a.controller_ = AnimatorController::FromJson(a.inlineDefinition_, error);
                    return error;
                });
            return "";
        };
    };
    ComponentRegistry::Register<Animator>("Animator")
        .Custom("controller",
                [](Animator& a, const Json& v, LoadContext&) -> std::string {
                    if (!v.is_string()) return "expected a controller path";
                    const std::string path = v.get<std::string>();
                    std::string error;
                    const Json* doc = Assets::Load("animation/" + path, error);
                    if (doc) a.controller_ = AnimatorController::FromJson(*doc, error);
                    // The error is returned to the loader, and controllerPath is set only after
                    // success, so it does not name a controller that failed to load.
                    if (!a.controller_) return "controller '" + path + "': " + error;
                    a.controllerPath = path;
                    return "";
                })
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Custom("states", inlineKey("states"))
        .Custom("clips", inlineKey("clips"))
        .Custom("parameters", inlineKey("parameters"))
        .Custom("anyState", inlineKey("anyState"))
        .Custom("defaultState", inlineKey("defaultState"))
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

void RegisterAnimationComponents() {
    Animator::Register();
}

}  // namespace engine
