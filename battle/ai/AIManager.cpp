#include "battle/ai/AIManager.h"

#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"

namespace norvane {

void AIManager::Awake() {
    if (!instance) instance = this;
}

void AIManager::MoveFaction(Faction&) {
    if (instance) instance->StartRoutine(instance->EndTurnWhenClear());
}

void AIManager::MoveUnit(Unit*) {
    if (instance) instance->StartRoutine(instance->EndTurnWhenClear());
}

engine::Routine AIManager::EndTurnWhenClear() {
    // A frame first, so the turn that handed over is fully announced before the next one starts.
    co_await engine::NextFrame{};
    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    if (GameControl::GetGamePhase() == _GamePhase::Over) co_return;
    GameControl::EndTurn();
}

}  // namespace norvane
