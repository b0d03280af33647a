#include "units/DurationCounter.h"

#include "battle/flow/FactionManager.h"
#include "battle/flow/TurnControl.h"

namespace norvane {

int DurationCounter::TurnsPerRound() {
    const _TurnMode mode = TurnControl::GetTurnMode();
    if ((mode == _TurnMode::FactionPerTurn || mode == _TurnMode::FactionUnitPerTurn) &&
        TurnControl::GetMoveOrder() == _MoveOrder::Free)
        return FactionManager::GetTotalFactionCount();
    return FactionManager::GetTotalUnitCount();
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
    if (durationAlt <= 0) {
        Reset();
        duration -= 1;
    }
}

}  // namespace norvane
