/*
 * Keeps the action bar's hint in step with the tile under the pointer. GridManager's hover and
 * exit events call the handlers, which pick a text slot and write it through Show. The attack
 * handlers also keep tgtUnit up to date. Handlers are attached only while the component is
 * enabled, so each Add needs its matching Remove.
 */
#include "ui/hud/UIInteractionTooltip.h"

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "text/TextSlots.h"
#include "units/Unit.h"

namespace norvane {

void UIInteractionTooltip::OnEnable() {
    GridManager::onHoverWalkableTileE.Add(this, &UIInteractionTooltip::OnHoverWalkableTile);
    GridManager::onExitWalkableTileE.Add(this, &UIInteractionTooltip::OnExitWalkableTile);
    GridManager::onHoverAttackableTileE.Add(this, &UIInteractionTooltip::OnHoverAttackableTile);
    GridManager::onExitAttackableTileE.Add(this, &UIInteractionTooltip::OnExitAttackableTile);
    GridManager::onHoverCompetenceTileE.Add(this, &UIInteractionTooltip::HoverCompetenceHandler);
}

void UIInteractionTooltip::OnDisable() {
    GridManager::onHoverWalkableTileE.Remove(this, &UIInteractionTooltip::OnHoverWalkableTile);
    GridManager::onExitWalkableTileE.Remove(this, &UIInteractionTooltip::OnExitWalkableTile);
    GridManager::onHoverAttackableTileE.Remove(this, &UIInteractionTooltip::OnHoverAttackableTile);
    GridManager::onExitAttackableTileE.Remove(this, &UIInteractionTooltip::OnExitAttackableTile);
    GridManager::onHoverCompetenceTileE.Remove(this, &UIInteractionTooltip::HoverCompetenceHandler);
}

void UIInteractionTooltip::Show(int slot) {
    // The slot is looked up on each call, and without a label nothing is written.
    if (engine::Text* bar = MaBarreAction.get()) bar->SetText(Localisation::Ltxt[slot]);
}

void UIInteractionTooltip::OnHoverWalkableTile(Tile*) { Show(TextSlots::kMove); }

// The move hint stays until another one replaces it.
void UIInteractionTooltip::OnExitWalkableTile() {}

void UIInteractionTooltip::OnHoverAttackableTile(Tile* tile) {
    // With no unit selected there is nobody to attack with, so any earlier hint and target are
    // cleared.
    if (!GameControl::selectedUnit) {
        OnExitAttackableTile();
        return;
    }
    Show(TextSlots::kAttack);
    // An empty or null tile still gets the attack hint but leaves no target.
    tgtUnit = tile ? tile->unit.get() : nullptr;
}

void UIInteractionTooltip::OnExitAttackableTile() {
    if (engine::Text* bar = MaBarreAction.get()) bar->SetText("");
    tgtUnit.reset();
}

// No exit event is subscribed for these tiles, so the hint stays until another handler writes.
void UIInteractionTooltip::HoverCompetenceHandler(Tile*) { Show(TextSlots::kRightClickToCancel); }

}  // namespace norvane
