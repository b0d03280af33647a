/*
 * Ends an object's life after a delay, in one of two ways. Turn-based objects listen to the turn
 * event while enabled and count down; the others wait in a routine. Both paths end in Remove,
 * which unspawns or destroys the object.
 */
#include "units/SelfDeactivator.h"

#include "battle/flow/GameControl.h"
#include "platform/Scene.h"
#include "units/ObjectPoolManager.h"

namespace norvane {

void SelfDeactivator::Start() {
    durationCounter.Count(duration);
}

void SelfDeactivator::OnEnable() {
    if (timerTrackType == _Type::TurnBased)
        GameControl::onIterateTurnE.Add(this, &SelfDeactivator::IterateDuration);
    else
        StartRoutine(DeactivateAfter(duration));
}

void SelfDeactivator::OnDisable() {
    // Mirrors OnEnable, so that a disabled object waiting in the pool is not counted down.
    if (timerTrackType == _Type::TurnBased)
        GameControl::onIterateTurnE.Remove(this, &SelfDeactivator::IterateDuration);
}

void SelfDeactivator::Count(int dur) {
    duration = static_cast<float>(dur);
    durationCounter.Count(duration);
}

void SelfDeactivator::IterateDuration() {
    durationCounter.Iterate();
    if (durationCounter.duration > 0) return;
    Remove();
}

engine::Routine SelfDeactivator::DeactivateAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Remove();
}

void SelfDeactivator::Remove() {
    if (useObjectPool)
        ObjectPoolManager::Unspawn(object());
    else
        engine::Destroy(object());
}

}  // namespace norvane
