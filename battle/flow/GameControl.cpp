#include "battle/flow/GameControl.h"

#include <algorithm>

#include "battle/board/CoverSystem.h"
#include "battle/board/GridManager.h"
#include "platform/Scene.h"

namespace norvane {

void GameControl::Awake() {
    instance = this;
    if (enableCover) {
        CoverSystem::SetFullCoverDodgeBonus(fullCoverBonus);
        CoverSystem::SetHalfCoverDodgeBonus(halfCoverBonus);
        CoverSystem::SetExposedCritChanceBonus(exposedCritBonus);
    }
    if (GridManager* gm = engine::FindObjectOfType<GridManager>()) gm->Init();
    gamePhase = _GamePhase::Initialization;
}

bool GameControl::EnableFogOfWar() {
    return instance ? instance->enableFogOfWar : false;
}

float GameControl::GetPeekFactor() {
    return std::clamp(instance ? instance->peekFactor : 0.4f, 0.0f, 0.5f);
}

bool GameControl::EnableCover() {
    return instance ? instance->enableCover : false;
}

}  // namespace norvane
