// The board's interaction layer: owns the board and gives the rest of the battle its kind, tile size,
// distances, tiles within a distance, the tile under a point, materials and obstacle templates. Tile input,
// hover and highlights come with the board manager's own issue; their entry points do nothing yet.
#pragma once

#include "battle/board/Grid.h"
#include "battle/board/TileEnums.h"
#include "battle/board/TileList.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace norvane {

class Unit;

class GridManager : public engine::Component {
  public:
    using _TileType = norvane::_TileType;
    // Master: one collider for the board, tiles found by arithmetic; Individual: one collider per tile.
    enum class _GridColliderType { Master = 0, Individual = 1 };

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

    engine::MaterialPtr hexMatNormal, hexMatSelected, hexMatWalkable, hexMatUnwalkable, hexMatHostile,
        hexMatRange, hexMatABAll, hexMatABHostile, hexMatABFriendly, hexMatInvisible;
    engine::MaterialPtr sqMatNormal, sqMatSelected, sqMatWalkable, sqMatUnwalkable, sqMatHostile, sqMatRange,
        sqMatABAll, sqMatABHostile, sqMatABFriendly, sqMatInvisible;

    Grid grid;
    static inline engine::Ref<GridManager> instance;

    void Awake() override;

    // Becomes the instance if none is set, generates a board when asked, then sets the board up.
    void Init();
    void GenerateGrid();
    Grid& GetGrid() { return grid; }
    void SetInstance();
    Tile* _GetTileOnPos(const engine::Vector3& point) const;

    static GridManager* GetInstance() { return instance.get(); }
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
    // Start-of-battle fog over the board's tiles.
    static void SetupGridForFogOfWar();
    // The selection highlights: they do nothing until tile input exists.
    static void Select(Unit* unit) { (void)unit; }
    static void ClearAllTile() {}

    // Input and highlight entry points of the tiles: they do nothing until tile input exists.
    static void SetupHostileInRangeforTile(Unit* unit, Tile* tile);
    static void OnTile(Tile* tile);
    static void NewHoveredTile(Tile* tile);
    static void ClearHoveredTile();
};

}  // namespace norvane
