/*
 * Waits three frames after the scene starts, then fixes every live unit in place, turns it, trims
 * its abilities and copies load data 0 into end data 0.
 */
#include "battle/flow/SceneModifier_JRPG.h"

#include <algorithm>

#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "platform/Quaternion.h"
#include "units/Unit.h"

namespace norvane {

void SceneModifier_JRPG::Start() {
    StartRoutine(FaceAFace());
}

engine::Routine SceneModifier_JRPG::FaceAFace() {
    // Three frames, so the factions have built their units and their abilities first.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    for (const engine::Ref<Unit>& ref : FactionManager::GetAllUnit()) {
        Unit* u = ref.get();
        if (!u) continue;
        u->moveRange = 0;
        u->attackRange = 12;
        const engine::Vector3 e = u->transform().rotation().eulerAngles();
        // Only the yaw changes; pitch and roll are kept. 30 and -150 degrees are 180 apart, so
        // faction 0 looks the opposite way to all others.
        u->transform().SetRotation(engine::Quaternion::Euler(e.x, u->factionID == 0 ? 30.0f : -150.0f, e.z));
        std::erase_if(u->abilityList, [](const UnitAbility& a) {
            return a.name == "Teleport" || a.name == "Battle Scanner" || a.name == "Tactical Charge";
        });
    }
    Data::SetEndData(0, Data::GetLoadData(0));
}

}  // namespace norvane
