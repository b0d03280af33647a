#include "ui/hud/UIboutonFinTour.h"

#include "battle/flow/FactionManager.h"
#include "battle/flow/TurnControl.h"

namespace norvane {

void UIboutonFinTour::Update() {
    // On the computer's turn the button keeps whatever it showed last.
    if (!FactionManager::IsPlayerTurn()) return;
    if (engine::SceneObject* b = MonBoutonFinTour.get()) {
        const bool libre = TurnControl::ClearToProceed();
        if (b->activeSelf() != libre) b->SetActive(libre);
    }
}

}  // namespace norvane
