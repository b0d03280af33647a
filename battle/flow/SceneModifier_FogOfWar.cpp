/*
 * Listens for the deployment-phase event and, when it carries false, overwrites move range and
 * sight on every live unit and changes the fog set-up of faction 0's units.
 */
#include "battle/flow/SceneModifier_FogOfWar.h"

#include "battle/flow/FactionManager.h"
#include "units/Unit.h"

namespace norvane {

void SceneModifier_FogOfWar::Start() {
    FactionManager::onUnitDeploymentPhaseE.Add(this, &SceneModifier_FogOfWar::OnUnitDeploymentPhase);
}

void SceneModifier_FogOfWar::OnUnitDeploymentPhase(bool flag) {
    if (flag) return;
    for (const engine::Ref<Unit>& ref : FactionManager::GetAllUnit())
        if (Unit* u = ref.get()) {
            u->moveRange = 3;
            u->sight = 4;
            if (u->factionID == 0) u->SetupFogOfWar(false);
        }
}

}  // namespace norvane
