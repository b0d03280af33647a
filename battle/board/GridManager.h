// The board's interaction layer: owns the board and gives the rest of the battle its kind, tile size,
// distances, tiles within a distance, the tile under a point, materials and obstacle templates. Once per
// frame it turns a released tap into a preview of a tile or an action on it, and keeps the highlights of
// the selected unit: the tiles it can move to, the hostiles it can attack, their markers and the predicted
// damage shown on those hostiles.
#pragma once

#include <functional>
#include <vector>

#include "battle/board/Grid.h"
#include "battle/board/TileEnums.h"
#include "battle/board/TileList.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ComponentRegistry.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "units/TargetType.h"

namespace norvane {

class Unit;

class GridManager : public engine::Component {
  public:
    using _TileType = norvane::_TileType;
    // Master: one collider for the board, tiles found by arithmetic; Individual: one collider per tile.
    enum class _GridColliderType { Master = 0, Individual = 1 };
    enum class _AbilityType { Unit = 0, Command = 1 };

    using HoverAttackableHandler = engine::Event<Tile*>;
    using ExitAttackableHandler = engine::Event<>;
    using HoverWalkableHandler = engine::Event<Tile*>;
    using ExitWalkableHandler = engine::Event<>;
    using HoverCompetenceHandler = engine::Event<Tile*>;
    using ExitCompetenceHandler = engine::Event<>;
    using HoverTileHandler = engine::Event<Tile*>;
    using ExitTileHandler = engine::Event<>;
    // Receives the tile chosen in ability target mode.
    using TargetModeSelectedCallBack = std::function<void(Tile*)>;

    static inline engine::Event<Tile*> onHoverAttackableTileE;
    static inline engine::Event<> onExitAttackableTileE;
    static inline engine::Event<Tile*> onHoverWalkableTileE;
    static inline engine::Event<> onExitWalkableTileE;
    static inline engine::Event<Tile*> onHoverCompetenceTileE;
    static inline engine::Event<> onExitCompetenceTileE;
    // First thing of every new preview, before the old one ends.
    static inline engine::Event<Tile*> OnHoverTileE;
    // First thing of every end of preview.
    static inline engine::Event<> OnExitTileE;

    bool generateGridOnStart = false;
    _TileType tileType = _TileType::Hex;
    _GridColliderType gridColliderType = _GridColliderType::Master;
    int width = 5;
    int length = 5;
    float tileSize = 1;
    float gridToTileRatio = 1;
    float unwalkableRate = 0;
    bool enableDiagonalNeighbour = false;
    engine::TemplateRef obstacleWallH;
    engine::TemplateRef obstacleWallF;
    engine::TemplateRef obstacleHexF;
    engine::TemplateRef obstacleHexH;
    engine::TemplateRef obstacleSqF;
    engine::TemplateRef obstacleSqH;
    engine::TemplateRef hexCursor, hexSelected, hexHostile;
    engine::TemplateRef sqCursor, sqSelected, sqHostile;
    engine::Ref<engine::SceneObject> indicatorCursor;
    engine::Ref<engine::SceneObject> indicatorSelected;
    std::vector<engine::Ref<engine::SceneObject>> indicatorHostileList;
    // True while the hostile markers and the damage previews are known to be cleared.
    bool HostileIndicatorCache = false;
    // Half and full cover overlays, made from these templates when cover is on; nothing shows them.
    engine::TemplateRef coverHOverlay, coverFOverlay;
    std::vector<engine::Ref<engine::SceneObject>> coverHOverlayList;
    std::vector<engine::Ref<engine::SceneObject>> coverFOverlayList;

    engine::MaterialPtr hexMatNormal, hexMatSelected, hexMatWalkable, hexMatUnwalkable, hexMatHostile,
        hexMatRange, hexMatABAll, hexMatABHostile, hexMatABFriendly, hexMatInvisible;
    engine::MaterialPtr sqMatNormal, sqMatSelected, sqMatWalkable, sqMatUnwalkable, sqMatHostile, sqMatRange,
        sqMatABAll, sqMatABHostile, sqMatABFriendly, sqMatInvisible;

    Grid grid;
    // Tiles the selected unit can move to, and those holding hostiles it can attack from where it stands.
    TileList walkableTileList;
    TileList attackableTileList;
    static inline engine::Ref<GridManager> instance;
    engine::Ref<Tile> hoveredTile;
    // Screen pixels, z 0.
    engine::Vector3 cursorPosition;
    // A touch is in progress and still counts as a tap.
    bool pick = false;
    engine::Vector3 pickFirstPosition;
    engine::Vector3 pickTmpVector;
    // The empty tile of a first tap, waiting for a second one.
    engine::Ref<Tile> currentSelectTile;
    // Ability target mode: a unit ability aimed within a range of its caster, or a command aimed anywhere.
    _AbilityType targetModeAbilityType = _AbilityType::Unit;
    bool targetMode = false;
    int targetModeAOE = 0;
    _TargetType targetModeType = _TargetType::AllUnit;
    TileList targetModeTileList;
    TileList targetModeHoveredTileList;
    TargetModeSelectedCallBack targetModeCallBack;
    // The deployment tiles of the faction now deploying.
    TileList currentDeployableTileList;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Becomes the instance if none is set, generates a board when asked, then sets the board up.
    void Init();
    void GenerateGrid();
    Grid& GetGrid() { return grid; }
    void SetInstance();
    Tile* _GetTileOnPos(const engine::Vector3& point) const;
    // Presses the hovered tile, forgets the pending first tap and ends the preview.
    void OnTileTouchDown();
    void OnUnitDestroyed(Unit* unit);
    void onUnitSupp(Unit* unit) { OnUnitDestroyed(unit); }

    static GridManager* GetInstance() { return instance.get(); }
    // The battle scene's grid object "Vyrn_HexGrid" (it carries the battle toolbox and the scene's script),
    // or null in scenes without one; and a component of it, or null.
    static engine::SceneObject* GridObject();
    template <class T>
    static T* OnGridObject() {
        engine::SceneObject* grid = GridObject();
        return grid ? grid->GetComponent<T>() : nullptr;
    }
    // The live manager's values; a new manager's when there is none.
    static _TileType GetTileType();
    static float GetTileSize();
    static float GetGridToTileSizeRatio();
    static bool EnableDiagonalNeighbour();
    // Of the board kind: type 1 the half-cover template, any other type the full-cover one.
    static engine::TemplateRef GetObstacleT(int type);
    static engine::TemplateRef GetWallObstacleT(int type);

    static engine::MaterialPtr GetMatNormal();
    static engine::MaterialPtr GetMatSelected();
    static engine::MaterialPtr GetMatWalkable();
    static engine::MaterialPtr GetMatUnwalkable();
    static engine::MaterialPtr GetMatHostile();
    static engine::MaterialPtr GetMatRange();
    static engine::MaterialPtr GetMatAbilityAll();
    static engine::MaterialPtr GetMatAbilityHostile();
    static engine::MaterialPtr GetMatAbilityFriendly();
    static engine::MaterialPtr GetMatInvisible();

    static int GetDistance(Tile* tile1, Tile* tile2, bool walkable);
    static TileList GetTilesWithinDistance(Tile* tile, int dist, bool walkableOnly, bool setDistance);
    // Null outside the board, off every tile centre, or with no board manager.
    static Tile* GetTileOnPos(const engine::Vector3& pos);

    // Every board tile of that deployment area, in board order.
    static TileList GetDeployableTileList(int factionID);
    // Highlights the area of the faction now deploying.
    static void DeployingFaction(int factionID);
    // Removes the deployment highlight; the list stays.
    static void FactionDeploymentComplete();
    // Deployment tiles of the deploying faction without a unit.
    static int GetDeployableTileListCount();

    // The fog of war's start over the board; it comes with the fog itself.
    static void SetupGridForFogOfWar();
    // Highlights of a newly selected unit: its tile, where it can walk, what it can attack, the marker.
    static void Select(Unit* unit);
    // Removes every highlight of the selection.
    static void ClearAllTile();

    // Fills each tile's hostileInRangeList: the hostile-held tiles the unit could attack from there.
    static void SetupHostileInRangeforTile(Unit* unit, Tile* tile);
    static void SetupHostileInRangeforTile(Unit* unit, const TileList& tileList);
    // The player's action on a tile.
    static void OnTile(Tile* tile);
    // A press: the tile's own press hook.
    static void OnTileCursorDown(Tile* tile);
    static void OnTileAlt(Tile* tile);
    static void NewHoveredTile(Tile* tile);
    static void ClearHoveredTile();
    // Target mode for a unit ability cast from `tile`; LOSok false shows the whole range.
    static void AbilityTargetMode(Tile* tile, int range, int AOE, _TargetType type, TargetModeSelectedCallBack callBack,
                                  bool LOSok);
    // Target mode for a command: any tile of the board, no range shown.
    static void AbilityTargetMode(int AOE, _TargetType type, TargetModeSelectedCallBack callBack);
    void _AbilityTargetMode(Tile* tile, int range, int AOE, _TargetType type, TargetModeSelectedCallBack callBack,
                            bool LOSok);
    // Leaves target mode; the ability's owner clears its own selection.
    static void ClearTargetMode();
    void _ClearTargetMode(bool clearSelectedAbility);
    // A press in target mode.
    void targetModeTargetSelected(Tile* tile);
    void TargetModeCallBack(Tile* tile);
    void SetTargetModeHoveredTile(Tile* tile);
    void ClearTargetModeHoveredTile();

    static void ShowIndicator(const engine::Vector3& pos);
    static void HideIndicator();
    static void HideCoverOverlay();

  private:
    void SetupWalkableTileList(Unit* unit);
    void SetupAttackableTileList(Unit* unit);
    void ClearWalkableTileList();
    void ClearAttackableTileList();
    void SetWalkableHostileList(Tile* tile);
    void ClearWalkableHostileList();
    void ShowHostileIndicator(const TileList& list, Tile* srcTile);
    void ClearHostileIndicator();
    void HandleTouch();
    void CreateMarkers();
    // Where a unit ability is aimed from: the selected unit's tile, else the caster's.
    Tile* TargetModeSourceTile() const;
    bool InRangeAndSight(Tile* tile) const;

    // The template the hostile marker pool grows from.
    engine::TemplateRef hostileTemplate_;
    engine::Ref<Tile> targetModeSrcTile_;
};

}  // namespace norvane
