#include "battle/flow/FactionManager.h"

#include "units/Unit.h"

namespace norvane {

void FactionManager::Awake() {
    if (!instance) instance = this;
}

int FactionManager::GetTotalFactionCount() {
    return instance ? static_cast<int>(instance->factionList.size()) : 0;
}

int FactionManager::GetTotalUnitCount() {
    return instance ? instance->totalUnitCount : 0;
}

const std::vector<engine::Ref<Unit>>& FactionManager::GetAllUnitsOfFaction(int factionID) {
    static const std::vector<engine::Ref<Unit>> none;
    if (!instance) return none;
    for (const Faction& f : instance->factionList)
        if (f.ID == factionID) return f.allUnitList;
    return none;
}

std::vector<engine::Ref<Unit>> FactionManager::GetAllPlayerUnits() {
    std::vector<engine::Ref<Unit>> units;
    if (!instance) return units;
    for (const Faction& f : instance->factionList)
        if (f.isPlayerFaction) units.insert(units.end(), f.allUnitList.begin(), f.allUnitList.end());
    return units;
}

void FactionManager::DeployUnitOnTile(Tile*) {}

void FactionManager::UndeployUnit(Unit*) {}

}  // namespace norvane
