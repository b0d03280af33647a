/*
 * Sets the attack cursor when either GridManager or FactionManager reports an attackable tile
 * under the pointer, and restores the default on GridManager's exit event.
 */
#include "ui/hud/UICurseurs.h"

#include "battle/board/GridManager.h"
#include "battle/flow/FactionManager.h"

namespace norvane {

void UICurseurs::OnEnable() {
    GridManager::onHoverAttackableTileE.Add(this, &UICurseurs::OnHoverAttackable);
    FactionManager::onHoverAttackableTileE2.Add(this, &UICurseurs::OnHoverAttackable);
    GridManager::onExitAttackableTileE.Add(this, &UICurseurs::OnExitAttackable);
}

// Mirrors OnEnable entry for entry, so a disabled component no longer changes the cursor.
void UICurseurs::OnDisable() {
    GridManager::onHoverAttackableTileE.Remove(this, &UICurseurs::OnHoverAttackable);
    FactionManager::onHoverAttackableTileE2.Remove(this, &UICurseurs::OnHoverAttackable);
    GridManager::onExitAttackableTileE.Remove(this, &UICurseurs::OnExitAttackable);
}

void UICurseurs::OnHoverAttackable(Tile*) {
    Pose(curseurCBT);
}

void UICurseurs::OnExitAttackable() {
    Pose(curseurDEFAUT);
}

void UICurseurs::Pose(const std::string& image) {
    engine::Cursor::SetCursor(image, hotSpot, cursorMode);
}

}  // namespace norvane
