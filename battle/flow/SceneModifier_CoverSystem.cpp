#include "battle/flow/SceneModifier_CoverSystem.h"

#include "battle/flow/FactionManager.h"
#include "units/Unit.h"

namespace norvane {

void SceneModifier_CoverSystem::Start() {
    FactionManager::onUnitDeploymentPhaseE.Add(this, &SceneModifier_CoverSystem::OnUnitDeploymentPhase);
}

void SceneModifier_CoverSystem::OnUnitDeploymentPhase(bool flag) {
    if (!flag) StartRoutine(DeuxMouvements());
}

engine::Routine SceneModifier_CoverSystem::DeuxMouvements() {
    // Three frames, so the units' own turn set-up after the deployment has run first.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    for (const engine::Ref<Unit>& ref : FactionManager::GetAllUnit())
        if (Unit* u = ref.get()) {
            u->movePerTurn = 2;
            u->moveRemain = 2;
        }
}

}  // namespace norvane
