// Owns the sides of a battle and their units: creates them from the scene or the army records, places them
// when manual deployment is off, decides which faction and unit act next, takes lost units off the lists,
// reports a side that has lost its last unit (onFINE) and records the survivors at game over.
#pragma once

#include <vector>

#include "battle/board/TileList.h"
#include "battle/flow/Faction.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace norvane {

class Tile;
class Unit;

class FactionManager : public engine::Component {
  public:
    using UnitDeploymentHandler = engine::Event<bool>;
    using UnitDeployedHandler = engine::Event<Unit*>;
    using InsertUnitHandler = engine::Event<Unit*>;
    using IntroBatailleHandlerFactionManager = engine::Event<>;
    using FinHandler = engine::Event<int>;
    using HoverAttackableHandler2 = engine::Event<Tile*>;

    static inline engine::Event<bool> onUnitDeploymentPhaseE;
    static inline engine::Event<Unit*> onUnitDeployedE;
    static inline engine::Event<Unit*> onInsertUnitE;
    static inline engine::Event<> onIntroBatailleFactionManagerE;
    // A faction has lost its last unit; the argument is the winner.
    static inline engine::Event<int> onFINE;
    static inline engine::Event<Tile*> onHoverAttackableTileE2;

    bool generateUnitOnStart = false;
    bool hasAIInGame = true;
    // Filled when play starts: until then no faction counts as a player faction.
    std::vector<int> playerFactionIDList;
    int selectedFactionID = -1;
    std::vector<Faction> factionList;
    int selectedUnitID = -1;
    // Units on the board when play started, minus those of them destroyed or removed since.
    int totalUnitCount = 0;
    // Global turn queue, unit-per-turn mode only.
    std::vector<engine::Ref<Unit>> allUnitList;
    engine::Ref<Tile> LastTile;
    bool requireDeployment = false;
    int deployingFactionID = -1;
    int deployingUnitID = 0;
    std::vector<engine::Ref<Unit>> deployedUnitList;
    // Sizes of the scene editor's area markers.
    float gizmoSize1 = 0.25f;
    float gizmoSize2 = 0.35f;

    static inline engine::Ref<FactionManager> instance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Creates every faction's units when the battle is created; places them unless deployment is manual.
    void Init();

    static FactionManager* GetInstance() { return instance.get(); }
    static void SetInstance();
    static engine::Transform* GetTransform();
    static std::vector<Faction>* GetFactionList();
    static const std::vector<int>& GetPlayerFactionID();
    static int GetTotalFactionCount();
    static int GetPlayerFactionCount();
    static int GetTotalUnitCount();
    static int GetSelectedFactionID();
    static bool IsPlayerFaction(int factionID);
    static bool IsPlayerTurn();
    static Faction* GetFaction(int factionID);
    // The faction's own live list; an empty list when no faction has that ID.
    static const std::vector<engine::Ref<Unit>>& GetAllUnitsOfFaction(int factionID);
    static std::vector<engine::Ref<Unit>> GetAllUnit();
    static int GetAllUnitCount() { return static_cast<int>(GetAllUnit().size()); }
    static std::vector<engine::Ref<Unit>> GetAllHostileUnit(int factionID);
    // A new list of the units of every player faction.
    static std::vector<engine::Ref<Unit>> GetAllPlayerUnits();

    static void SetupFaction();
    // A side built from army records that had none counts as wiped out once play has started.
    static void ReportFactionsWithoutUnits();
    static void SelectNextFaction();
    static void SelectNextUnitInFaction();
    static void SelectNextUnitInNextFaction();
    static void SelectNextUnit();
    static void UnitTurnPriorityChanged(const std::vector<int>& facIDList);
    static void UnitMoveDepleted(Unit* unit);
    static void UpdateHostileUnitTriggerStatus(Unit* unit);
    static void InsertUnit(Unit* unit, int factionID);
    static void GameOver();

    // Descending turn priority, stable; priorities of 0 or less all come last. Empties the argument.
    static std::vector<engine::Ref<Unit>> ArrangeUnitListToMovePriority(std::vector<engine::Ref<Unit>>& list);

    static bool RequireManualUnitDeployment();
    // Highlights the deploying faction's tiles and opens the step (onUnitDeploymentPhaseE(true)).
    static void StartUnitDeploymentPhase();
    static int GetDeployingFactionID();
    static int GetDeployingUnitID();
    // The deploying faction's own list of units still to place.
    static std::vector<engine::Ref<Unit>>& GetDeployingUnitList();
    // Move the offer through the units still to place, wrapping at both ends.
    static void PrevDeployingUnitID();
    static void NextDeployingUnitID();
    // Places the offered unit on a tile of the deploying faction's area.
    static void DeployUnitOnTile(Tile* tile);
    // Takes back a unit placed during this step.
    static void UndeployUnit(Unit* unit);
    // Nothing left to place, or no free deployment tile.
    static bool IsDeploymentComplete();
    // Ends the step: the next player faction deploys, the computer factions before it are placed
    // automatically; after the last one the introduction of the battle begins.
    static void CompleteDeployment();
    static void AutoDeployCurrentFaction();
    // Places the faction at that list position (-1: the deploying one) on random free deployment tiles.
    void AutoDeployFaction(int factionID);

    void OnUnitDestroyed(Unit* unit);
    void onUnitSupp(Unit* unit) { OnUnitDestroyed(unit); }
    // Keeps the tile the pointer last hovered.
    void OnHoverTile(Tile* tile);

    // Spawning and the binding of areas by position, faction by faction, while a board is generated.
    void ClearUnit();
    void RecordSpawnTilePos();
    void SetStartingTileListBaseOnPos(float tileSize);
    // Every faction draws its spawn rules.
    void GenerateUnit();

  private:
    // Units of the scene listed in the faction stand on the tile under them; one over no tile or on a
    // taken tile is left out.
    void PlaceSceneUnits(Faction& faction);
    void CreateStartingUnits(Faction& faction);
    void HandDeployedUnitsTo(Faction& faction);

    // Units counted in totalUnitCount when play started.
    std::vector<engine::Ref<Unit>> countedUnits_;
    bool unitsGenerated_ = false;
};

}  // namespace norvane
