/*
 * Turns a duration in rounds into a countdown of turns. Count sets the rounds and opens the first
 * one, and each Iterate takes off a turn.
 */
#include "units/DurationCounter.h"

#include <algorithm>

#include "battle/flow/FactionManager.h"
#include "battle/flow/TurnControl.h"

namespace norvane {

int DurationCounter::TurnsPerRound() {
    const _TurnMode mode = TurnControl::GetTurnMode();
    const bool byFaction = (mode == _TurnMode::FactionPerTurn || mode == _TurnMode::FactionUnitPerTurn) &&
                           TurnControl::GetMoveOrder() == _MoveOrder::Free;
    const int turns = byFaction ? FactionManager::GetTotalFactionCount() : FactionManager::GetTotalUnitCount();
    // A round is never shorter than one turn, even once every counted unit has gone.
    return std::max(1, turns);
}

void DurationCounter::Count(float dur) {
    duration = dur;
    Reset();
}

void DurationCounter::Reset() {
    durationAlt = static_cast<float>(TurnsPerRound());
}

void DurationCounter::Iterate() {
    if (duration <= 0) return;
    durationAlt -= 1;
    // With 3 turns per round and a duration of 2, the third call leaves 1 and the sixth leaves 0.
    if (durationAlt <= 0) {
        Reset();
        duration -= 1;
    }
}

}  // namespace norvane
