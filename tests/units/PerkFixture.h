// Perk tests: a fresh user-data folder, the process-wide modifier tables saved and restored,
// and managers made with their scene values set before they wake.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "support/ScopedUserData.h"
#include "units/PerkManager.h"

namespace perk_test {

using namespace norvane;

class PerkTables {
  public:
    PerkTables()
        : global_(PerkManager::globalUnitModifier),
          units_(PerkManager::unitModifierList),
          globalUnitAb_(PerkManager::globalUnitAbilityModifier),
          unitAbs_(PerkManager::unitAbilityModifierList),
          globalFacAb_(PerkManager::globalFactionAbilityModifier),
          facAbs_(PerkManager::factionAbilityModifierList) {}
    ~PerkTables() {
        PerkManager::globalUnitModifier = global_;
        PerkManager::unitModifierList = units_;
        PerkManager::globalUnitAbilityModifier = globalUnitAb_;
        PerkManager::unitAbilityModifierList = unitAbs_;
        PerkManager::globalFactionAbilityModifier = globalFacAb_;
        PerkManager::factionAbilityModifierList = facAbs_;
    }

  private:
    PerkUnitModifier global_;
    std::vector<PerkUnitModifier> units_;
    PerkAbilityModifier globalUnitAb_;
    std::vector<PerkAbilityModifier> unitAbs_;
    PerkAbilityModifier globalFacAb_;
    std::vector<PerkAbilityModifier> facAbs_;
};

// A manager whose scene values are set before it wakes (its creation runs Init).
inline PerkManager* MakeManager(const std::function<void(PerkManager&)>& setup = {}) {
    engine::SceneObject* o = engine::CreateObject("PerkManager");
    o->SetActive(false);
    PerkManager* pm = o->AddComponent<PerkManager>();
    if (setup) setup(*pm);
    o->SetActive(true);
    return pm;
}

// A record whose nine ability modifiers are all zero unless the test sets them.
inline Perk MakePerk(int id, _PerkType type, int cost = 1) {
    Perk p;
    p.prefabID = id;
    p.name = "Perk" + std::to_string(id);
    p.type = type;
    p.cost = cost;
    p.abCostMod = 0;
    p.abCooldownMod = 0;
    p.abUseLimitMod = 0;
    p.abRangeMod = 0;
    return p;
}

}  // namespace perk_test
