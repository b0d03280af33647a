#include "units/AbilityManagerUnit.h"

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "units/UnitAbilityDB.h"
#include "units/Unit.h"

namespace norvane {

void AbilityManagerUnit::Awake() {
    if (!instance) instance = this;
}

void AbilityManagerUnit::Init() {
    if (!instance) instance = this;
    unitAbilityDBList = UnitAbilityDB::LoadClone();
}

void AbilityManagerUnit::OnEnable() {
    GameControl::onIterateTurnE.Add(this, &AbilityManagerUnit::OnIterateTurn);
}

void AbilityManagerUnit::OnDisable() {
    GameControl::onIterateTurnE.Remove(this, &AbilityManagerUnit::OnIterateTurn);
}

void AbilityManagerUnit::Update() {
    Unit* selected = GameControl::selectedUnit.get();
    if (engine::Input::touchCount() == 2 && selected && selected->GetSelectedAbilityID() >= 0)
        selected->ClearSelectedAbility();
    selected = GameControl::selectedUnit.get();
    if (engine::Input::GetMouseButtonDown(1) && selected && selected->GetSelectedAbilityID() >= 0)
        selected->ClearSelectedAbility();
}

void AbilityManagerUnit::IterateAbilityCooldown() {
    if (onIterateAbilityCooldownE.HasSubscribers()) onIterateAbilityCooldownE.Raise();
}

void AbilityManagerUnit::AbilityActivated() {
    if (onAbilityActivatedE.HasSubscribers()) onAbilityActivatedE.Raise();
}

void AbilityManagerUnit::PerkUnlockNewAbility(int unitID, int abID) {
    if (!instance) return;
    const UnitAbility* record = nullptr;
    for (const UnitAbility& a : unitAbilityDBList)
        if (a.prefabID == abID) {
            record = &a;
            break;
        }
    if (!record) return;
    for (const auto& ref : FactionManager::GetAllUnit()) {
        Unit* u = ref.get();
        if (!u || u->isAIUnit || u->prefabID != unitID) continue;
        UnitAbility copy = record->Clone(true);
        copy.SetUnit(u);
        u->abilityIDList.push_back(abID);
        u->abilityList.push_back(std::move(copy));
    }
    if (Unit* selected = GameControl::selectedUnit.get()) selected->Select();
}

std::vector<UnitAbility> AbilityManagerUnit::GetAbilityListBasedOnIDList(const std::vector<int>& IDList) {
    std::vector<UnitAbility> list;
    if (!instance) {
        engine::Log::Warning("AbilityManagerUnit: no manager in the scene, units get no abilities");
        return list;
    }
    for (int id : IDList)
        for (const UnitAbility& a : unitAbilityDBList)
            if (a.prefabID == id) {
                list.push_back(a.Clone(true));
                break;
            }
    return list;
}

engine::RoutineHandle AbilityManagerUnit::ApplyAbilityEffect(Unit* srcUnit, Tile* targetTile, UnitAbility* ability) {
    (void)srcUnit;
    (void)targetTile;
    (void)ability;
    return {};
}

}  // namespace norvane
