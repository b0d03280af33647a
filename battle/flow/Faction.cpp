/*
 * Walks one faction through its turns and its board changes. selectedUnitID is an index into
 * allUnitList, with -1 for nobody, so each change of that list has to keep the index in step.
 */
#include "battle/flow/Faction.h"

#include <algorithm>

#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "units/Unit.h"

namespace norvane {

bool Faction::SelectFirstAvailableUnit() {
    for (std::size_t i = 0; i < allUnitList.size(); ++i) {
        Unit* u = allUnitList[i].get();
        if (u && !u->IsAllActionCompleted()) {
            selectedUnitID = static_cast<int>(i);
            GameControl::SelectUnit(u);
            return true;
        }
    }
    return false;
}

// With three units and index 2, the step gives 3: a breaking call resets to -1 and returns true,
// the other wraps to 0 and selects that unit. A dead entry selects nobody but still returns false.
bool Faction::SelectNextUnitInQueue(bool breakWhenExceedLimit) {
    ++selectedUnitID;
    if (selectedUnitID >= static_cast<int>(allUnitList.size())) {
        if (breakWhenExceedLimit) {
            selectedUnitID = -1;
            return true;
        }
        selectedUnitID = 0;
    }
    if (allUnitList.empty()) {
        selectedUnitID = -1;
        return false;
    }
    if (Unit* u = allUnitList[static_cast<std::size_t>(selectedUnitID)].get()) {
        u->ResetUnitTurnData();
        GameControl::SelectUnit(u);
    }
    return false;
}

void Faction::UnitMoveDepleted(Unit* unit) {
    movedUnitList.emplace_back(unit);
}

bool Faction::RemoveUnit(Unit* unit) {
    auto it = std::find(allUnitList.begin(), allUnitList.end(), unit);
    if (it == allUnitList.end()) return false;
    // Losing a unit at or before the current index pulls it back, so the next increment skips
    // nobody: at index 2, removing unit 1 gives 1, and the next step reaches the former unit 3.
    if (static_cast<int>(it - allUnitList.begin()) <= selectedUnitID) --selectedUnitID;
    allUnitList.erase(it);
    return true;
}

void Faction::ResetFactionTurnData() {
    selectedUnitID = -1;
    movedUnitList.clear();
    for (std::size_t i = 0; i < allUnitList.size(); ++i)
        if (Unit* u = allUnitList[i].get()) u->ResetUnitTurnData();
    // Under random order each reset draws a new sequence; the index is already -1, so the queue
    // starts at its new front.
    if (TurnControl::GetMoveOrder() != _MoveOrder::Random) return;
    std::vector<engine::Ref<Unit>> shuffled;
    while (!allUnitList.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(allUnitList.size()));
        shuffled.push_back(allUnitList[static_cast<std::size_t>(pick)]);
        allUnitList.erase(allUnitList.begin() + pick);
    }
    allUnitList = std::move(shuffled);
}

void Faction::Spawn() {
    if (!allUnitList.empty()) ClearUnit();
    for (FactionSpawnInfo& rule : spawnInfoList)
        for (const auto& u : rule.Spawn(ID)) allUnitList.push_back(u);
}

void Faction::ClearUnit() {
    for (const auto& u : allUnitList)
        if (u) engine::DestroyImmediate(u->object());
    allUnitList = {};
}

// Call this before the old board goes. SetStartingTileListBaseOnPos uses the recorded positions
// once and then clears them.
void Faction::RecordSpawnTilePos() {
    for (FactionSpawnInfo& rule : spawnInfoList) rule.RecordSpawnTilePos();
    deployTilePosList.clear();
    for (const auto& t : deployableTileList)
        if (t) deployTilePosList.push_back(t->GetPos());
}

void Faction::SetStartingTileListBaseOnPos(float tileSize) {
    for (FactionSpawnInfo& rule : spawnInfoList) rule.SetStartingTileListBaseOnPos(tileSize, ID);
    // Rebuilt from empty: the old board's tiles are gone.
    deployableTileList = TilesAtPositions(deployTilePosList, tileSize);
    for (const auto& t : deployableTileList) t->deployAreaID = ID;
    deployTilePosList.clear();
}

}  // namespace norvane
