#include "battle/flow/TurnControl.h"

namespace norvane {

void TurnControl::Awake() {
    if (!instance) instance = this;
}

_TurnMode TurnControl::GetTurnMode() {
    return instance ? instance->turnMode : _TurnMode::FactionPerTurn;
}

_MoveOrder TurnControl::GetMoveOrder() {
    return instance ? instance->moveOrder : _MoveOrder::Free;
}

}  // namespace norvane
