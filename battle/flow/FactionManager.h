// Owns the sides of a battle and their units. For now: the unit queries the board asks, and the calls the
// board makes while it is generated or tapped during deployment, which do nothing until deployment exists.
#pragma once

#include <vector>

#include "battle/flow/Faction.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Tile;
class Unit;

class FactionManager : public engine::Component {
  public:
    bool generateUnitOnStart = false;
    std::vector<Faction> factionList;
    // Units on the board when play started, minus the ones destroyed or removed since.
    int totalUnitCount = 0;

    static inline engine::Ref<FactionManager> instance;

    void Awake() override;

    static FactionManager* GetInstance() { return instance.get(); }
    static int GetTotalFactionCount();
    static int GetTotalUnitCount();
    // The faction's own live list; an empty list when no faction has that ID.
    static const std::vector<engine::Ref<Unit>>& GetAllUnitsOfFaction(int factionID);
    // A new list of the units of every player faction.
    static std::vector<engine::Ref<Unit>> GetAllPlayerUnits();

    // Deployment taps: no-ops until the deployment phase exists.
    static void DeployUnitOnTile(Tile* tile);
    static void UndeployUnit(Unit* unit);

    // Called while a board is generated: no-ops until spawning and deployment exist.
    void ClearUnit() {}
    void RecordSpawnTilePos() {}
    void SetStartingTileListBaseOnPos(float tileSize) { (void)tileSize; }
    void GenerateUnit() {}
};

}  // namespace norvane
