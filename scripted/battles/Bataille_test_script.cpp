/*
 * Puts a snow pile under each giant skeleton reported by the summon event, which it listens to
 * from enable to disable, and replaces the turn start with a short pause that ends by completing
 * its hold.
 */
#include "scripted/battles/Bataille_test_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "scripted/SupportBatailles.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

void Bataille_test_script::OnEnable() {
    Campagne1_Bataille_vierge_script::OnEnable();
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, &Bataille_test_script::OnSpawnNewUnit);
}

void Bataille_test_script::OnDisable() {
    Campagne1_Bataille_vierge_script::OnDisable();
    AbilityManagerUnit::OnSpawnNewUnitE.Remove(this, &Bataille_test_script::OnSpawnNewUnit);
}

// The hold is a by-value parameter, so it lives in the routine through the 2 s; Complete comes
// last, after the refresh and the freed camera.
engine::Routine Bataille_test_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->Rafraichissement();
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

void Bataille_test_script::OnSpawnNewUnit(Unit* unit) {
    if (unit && unit->prefabID == TemplateIds::kGiantSkeleton) SupportBatailles::PoserSur(TasNeigeGros, unit->tile.get());
}

}  // namespace norvane
