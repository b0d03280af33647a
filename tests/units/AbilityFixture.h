// Battles with the unit-ability manager: the combat fixture plus the manager, the ability and target-mode
// events cleared, the perk ability tables restored, and small records built in code.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "battle/board/GridManager.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/PerkManager.h"
#include "platform/Random.h"
#include "units/UnitAbilityDB.h"

namespace battle_test {

inline void ResetAbilityStatics() {
    AbilityManagerUnit::unitAbilityDBList.clear();
}

// Draws made since `before`, found by replaying the source from there.
inline int DrawsSince(const engine::RandomState& before) {
    const engine::RandomState now = engine::Random::GetState();
    engine::Random::SetState(before);
    int n = 0;
    while (!(engine::Random::GetState() == now) && n < 1000) {
        engine::Random::NextUInt();
        ++n;
    }
    engine::Random::SetState(now);
    return n;
}

// A generic record: cost 1, no cooldown, unlimited, range 3, no area.
inline UnitAbility Rec(int id, _TargetType target = _TargetType::AllUnit, bool needTarget = true) {
    UnitAbility a;
    a.prefabID = id;
    a.name = "ability " + std::to_string(id);
    a.targetType = target;
    a.requireTargetSelection = needTarget;
    a.cost = 1;
    a.cooldown = 0;
    a.range = 3;
    a.delayDuration = 0;
    return a;
}

class AbilityTest : public CombatTest {
  protected:
    AbilityTest()
        : globalAb_(PerkManager::globalUnitAbilityModifier), abMods_(PerkManager::unitAbilityModifierList),
          globalUnitIDs_(PerkManager::globalUnitModifier.abilityIDList) {
        ResetAbilityStatics();
        manager_ = engine::CreateObject("AbilityManagerUnit")->AddComponent<AbilityManagerUnit>();
    }
    ~AbilityTest() override {
        ResetAbilityStatics();
        PerkManager::globalUnitAbilityModifier = globalAb_;
        PerkManager::unitAbilityModifierList = abMods_;
        PerkManager::globalUnitModifier.abilityIDList = globalUnitIDs_;
    }

    // Replaces the manager's records and gives the unit its list from these IDs.
    void Give(Unit* u, std::vector<UnitAbility> records, std::vector<int> ids) {
        AbilityManagerUnit::unitAbilityDBList = std::move(records);
        u->abilityIDList = std::move(ids);
        u->InitUnitAbility();
    }

    AbilityManagerUnit* manager_ = nullptr;

  private:
    PerkAbilityModifier globalAb_;
    std::vector<PerkAbilityModifier> abMods_;
    std::vector<int> globalUnitIDs_;
};

}  // namespace battle_test
