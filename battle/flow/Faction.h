// One side of a battle: its identity, the units it brings and those on the board, and its turn state.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/board/TileList.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionSpawnInfo.h"
#include "platform/Color.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace norvane {

class Unit;

class Faction {
  public:
    // Equals the faction's position in the manager's list.
    int ID = 0;
    std::string name = "Faction";
    engine::Color color = engine::Color::white;
    // The unit templates of the scene ("startingUnitList" in scene files), turned into units at creation.
    std::vector<engine::TemplateRef> startingUnitPrefabs;
    // Created units not yet on the board: they wait, deactivated, for deployment.
    std::vector<engine::Ref<Unit>> startingUnitList;
    TileList deployableTileList;
    // The faction's live units on the board, in turn order.
    std::vector<engine::Ref<Unit>> allUnitList;
    std::vector<engine::Ref<Unit>> movedUnitList;
    bool isPlayerFaction = false;
    bool loadFromData = false;
    int dataID = 0;
    std::shared_ptr<Data::Records> dataList;
    int selectedUnitID = -1;
    float fullEnergy = 100;
    float energyGainPerTurn = 20;
    std::vector<int> unavailableAbilityIDList;
    std::vector<engine::Vector3> deployTilePosList;
    // Random spawn rules, drawn when the units are generated.
    std::vector<FactionSpawnInfo> spawnInfoList;
    // Built from army records but none, or an empty one, were stored: a side without units when play starts.
    bool missingRecords = false;

    // The first unit that can still act is selected; false when none can.
    bool SelectFirstAvailableUnit();
    // Next unit in list order; past the last one, true and nobody selected when asked to break.
    bool SelectNextUnitInQueue(bool breakWhenExceedLimit);
    // False when the unit was not in the list.
    bool RemoveUnit(Unit* unit);
    void ResetFactionTurnData();
    void UnitMoveDepleted(Unit* unit);

    // Clears the units on the board, then every spawn rule adds its units to allUnitList.
    void Spawn();
    // Destroys every unit of allUnitList at once.
    void ClearUnit();
    // Keeps the positions of the spawn and deployment tiles while the board is replaced.
    void RecordSpawnTilePos();
    // Binds the spawn and deployment areas again to the tiles at the recorded positions.
    void SetStartingTileListBaseOnPos(float tileSize);
};

}  // namespace norvane
