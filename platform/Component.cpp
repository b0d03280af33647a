/*
 * Switches a component on and off and passes its routines and delayed calls to the engine's
 * routine runner. The runner gets the component as owner, which is how the stop, cancel and query
 * methods find its work again. Starting work needs a running engine and a live component on an
 * active object; otherwise it is logged and dropped.
 */
#include "platform/Component.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/StructureVersion.h"
#include "platform/Time.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    StructureVersion::Bump();
    // In these states only the flag changes and no callback runs.
    if (!awoken_ || destroying_ || !object_ || !object_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        // Set before OnEnable runs, so a SetEnabled(false) made inside that callback still gets
        // its matching OnDisable.
        enableCalled_ = true;
        if (object_->scene_) object_->scene_->QueueStart(this);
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
        // The caller gets an empty handle, and the routine's body is not handed to the runner.
        return {};
    }
    return e->routines().Start(std::move(routine), this, LifeToken());
}

void Component::RefuseInvoke(const char* why) const {
    Log::Error(std::string("Invoke on '") + (object_ ? object_->name() : std::string("?")) +
               "' refused: " + why);
}

void Component::ScheduleInvoke(double seconds, std::function<void()> call) {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return RefuseInvoke("no engine");
    if (destroying_ || !IsAlive() || !object_ || !object_->activeInHierarchy()) {
        Log::Warning("Invoke not scheduled: object '" + (object_ ? object_->name() : std::string("?")) +
                     "' is inactive");
        return;
    }
    // Must come before the clamp below, since std::max cannot be relied on to remove a NaN.
    if (!std::isfinite(seconds)) {
        Log::Warning("Invoke on '" + object_->name() + "': delay " + std::to_string(seconds) +
                     " is not a finite number; calling next frame");
        seconds = 0.0;
    }
    // The due time is absolute on the scaled clock. Negative delays count as 0: at time 10, a
    // delay of -2 is due at 10.
    e->routines().ScheduleCall(this, LifeToken(), Time::time() + std::max(seconds, 0.0), std::move(call));
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::CurrentOrNull()) e->routines().CancelCallsOf(this);
}

bool Component::IsInvoking() const {
    Engine* e = Engine::CurrentOrNull();
    return e && e->routines().HasCallsOf(this);
}

void Component::StopAllRoutines() {
    if (Engine* e = Engine::CurrentOrNull()) e->routines().StopOwnedBy(this);
}

}  // namespace engine
