/*
 * Finds the camera control once at Awake, then on each click asks it to move to the selected
 * unit's tile.
 */
#include "ui/menus/BoutonUniteDispo.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "units/Unit.h"

namespace norvane {

void BoutonUniteDispo::Awake() {
    MonCameraControl = CameraControl::OnMainCameraRig();
}

void BoutonUniteDispo::ClickMoi() {
    // Read again on each click, so the move follows the current selection; no unit, camera or tile
    // means no movement.
    MonUniteSelectionnee = GameControl::selectedUnit;
    Unit* unit = MonUniteSelectionnee.get();
    CameraControl* cam = MonCameraControl.get();
    if (unit && cam)
        if (Tile* tile = unit->tile.get()) cam->MouvementCamera(tile, kDuree);
}

}  // namespace norvane
