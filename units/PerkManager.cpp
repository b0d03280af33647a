#include "units/PerkManager.h"

#include <algorithm>

namespace norvane {

namespace {

template <class M>
M* FindByPrefab(std::vector<M>& list, int prefabID) {
    auto it = std::find_if(list.begin(), list.end(), [prefabID](const M& m) { return m.prefabID == prefabID; });
    return it == list.end() ? nullptr : &*it;
}

template <class M>
M& FindOrAppend(std::vector<M>& list, int prefabID) {
    if (M* m = FindByPrefab(list, prefabID)) return *m;
    list.emplace_back();
    list.back().prefabID = prefabID;
    return list.back();
}

}  // namespace

void PerkManager::Awake() {
    if (!instance) instance = this;
    Init();
}

void PerkManager::OnDestroy() {
    if (instance == this) instance.reset();
}

void PerkManager::Init() {
    if (init) return;
    init = true;
    if (!instance) instance = this;
}

void PerkManager::SpendCurrency(int val) {
    if (!instance) return;
    instance->perkCurrency -= val;
    if (onPerkCurrencyE.HasSubscribers()) onPerkCurrencyE.Raise(instance->perkCurrency);
}

void PerkManager::GainPerkCurrencyOnVictory() {
    if (instance) SpendCurrency(-instance->currencyGainOnWin);
}

const PerkUnitModifier& PerkManager::GetUnitModifier(int prefabID) {
    const PerkUnitModifier* m = FindByPrefab(unitModifierList, prefabID);
    return m ? *m : emptyUnitModifier;
}

const PerkAbilityModifier& PerkManager::GetUnitAbilityModifier(int prefabID) {
    const PerkAbilityModifier* m = FindByPrefab(unitAbilityModifierList, prefabID);
    return m ? *m : emptyAbilityModifier;
}

const PerkAbilityModifier& PerkManager::GetFactionAbilityModifier(int prefabID) {
    const PerkAbilityModifier* m = FindByPrefab(factionAbilityModifierList, prefabID);
    return m ? *m : emptyAbilityModifier;
}

PerkUnitModifier& PerkManager::UnitModifierFor(int prefabID) {
    return FindOrAppend(unitModifierList, prefabID);
}

PerkAbilityModifier& PerkManager::UnitAbilityModifierFor(int prefabID) {
    return FindOrAppend(unitAbilityModifierList, prefabID);
}

PerkAbilityModifier& PerkManager::FactionAbilityModifierFor(int prefabID) {
    return FindOrAppend(factionAbilityModifierList, prefabID);
}

std::vector<int> PerkManager::GetUnitAbilityIDList(int prefabID) {
    std::vector<int> ids = globalUnitModifier.abilityIDList;
    const std::vector<int>& own = GetUnitModifier(prefabID).abilityIDList;
    ids.insert(ids.end(), own.begin(), own.end());
    return ids;
}

}  // namespace norvane
