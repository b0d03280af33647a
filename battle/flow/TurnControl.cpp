/*
 * Advances the battle's turns and counts the actions and counter-attacks still running. NextTurn
 * asks FactionManager for the next unit or faction according to the turn mode, then raises the
 * start-of-turn event. The two counters are static and go down through Release, at once or after a
 * delay.
 */
#include "battle/flow/TurnControl.h"

#include <algorithm>

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"

namespace norvane {

void TurnControl::Awake() {
    if (!instance) instance = this;
}

// Clears holds left from an earlier battle, since the counters outlive the scene.
void TurnControl::Init() {
    if (!instance) instance = this;
    actionInProgress = 0;
    counterInProgress = 0;
    currentTurnID = -1;
    if (turnMode == _TurnMode::UnitPerTurn) moveOrder = _MoveOrder::StatsBased;
}

_TurnMode TurnControl::GetTurnMode() {
    return instance ? instance->turnMode : _TurnMode::FactionPerTurn;
}

_MoveOrder TurnControl::GetMoveOrder() {
    return instance ? instance->moveOrder : _MoveOrder::Free;
}

void TurnControl::EndTurn() {
    if (instance) instance->NextTurn();
}

void TurnControl::NextTurn() {
    if (GameControl::GetGamePhase() == _GamePhase::Over) return;
    // Lifts any lock from the last turn before the next unit is picked.
    GameControl::UnlockUnitSelect();
    ++currentTurnID;
    switch (turnMode) {
        case _TurnMode::UnitPerTurn:
            FactionManager::SelectNextUnit();
            break;
        case _TurnMode::FactionUnitPerTurn:
            FactionManager::SelectNextUnitInNextFaction();
            break;
        case _TurnMode::FactionPerTurn:
            if (moveOrder == _MoveOrder::Free)
                FactionManager::SelectNextFaction();
            else
                FactionManager::SelectNextUnitInFaction();
            break;
    }
    // Raised after the pick, so handlers run with the new turn number and choice in place.
    if (onDebutDuTourE.HasSubscribers()) onDebutDuTourE.Raise();
}

void TurnControl::ActionCompleted(float delay) {
    Release(actionInProgress, delay);
}

void TurnControl::CounterCompleted(float delay) {
    Release(counterInProgress, delay);
}

// Without a live sequencer no routine can run, so the hold goes back at once whatever the delay.
// The floor at 0 absorbs a surplus release.
void TurnControl::Release(int& counter, float delay) {
    if (delay > 0 && instance) {
        instance->StartRoutine(instance->ReleaseLater(&counter, delay));
        return;
    }
    counter = std::max(0, counter - 1);
}

engine::Routine TurnControl::ReleaseLater(int* counter, float delay) {
    // Given back when the wait ends, or sooner when the sequencer goes: a hold is never lost.
    struct Pending {
        int* counter;
        // Runs when the routine's frame is destroyed, whether the wait finished or was cut short.
        ~Pending() { *counter = std::max(0, *counter - 1); }
    } pending{counter};
    co_await engine::WaitSeconds{delay};
}

}  // namespace norvane
