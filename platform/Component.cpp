#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroying_ && object_ && object_->activeInHierarchy() && IsAlive();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awoken_ || destroying_ || !object_ || !object_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        enableCalled_ = false;
        OnDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        Log::Error("StartRoutine called with no engine");
        return {};
    }
    if (destroying_ || !IsAlive() || !object_ || !object_->activeInHierarchy()) {
        Log::Warning("Routine not started: object '" + (object_ ? object_->name() : std::string("?")) +
                     "' is inactive");
        return {};
    }
    return e->routines().Start(std::move(routine), this, LifeToken());
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::CurrentOrNull()) e->routines().StopOwnedBy(this);
}

}  // namespace engine
