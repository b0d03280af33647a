#include "battle/board/GridManager.h"

#include <cmath>

#include "battle/board/AStar.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/GridGenerator.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace norvane {

void GridManager::Awake() {
    if (!instance) instance = this;
}

void GridManager::SetInstance() {
    if (!instance) instance = engine::FindObjectOfType<GridManager>();
}

void GridManager::Init() {
    if (!instance) instance = this;
    if (generateGridOnStart) GenerateGrid();
    // A board carried by the scene lists its tiles as the children of its board object, in index order.
    if (grid.tileList.empty() && grid.gridObj)
        for (engine::Transform* child : grid.gridObj->transform().children())
            if (Tile* t = child->object().GetComponent<Tile>()) grid.tileList.emplace_back(t);
    grid.Init();
}

void GridManager::GenerateGrid() {
    engine::Log::Info("generate grid");
    FactionManager* factions = FactionManager::GetInstance();
    if (!factions) factions = engine::FindObjectOfType<FactionManager>();
    if (factions) {
        factions->ClearUnit();
        factions->RecordSpawnTilePos();
    }
    grid.ClearGrid();
    if (tileType == _TileType::Hex)
        grid = GridGenerator::GenerateHexGrid(width, length, tileSize, gridToTileRatio, unwalkableRate,
                                              gridColliderType);
    else
        grid = GridGenerator::GenerateSquareGrid(width, length, tileSize, gridToTileRatio, unwalkableRate,
                                                 gridColliderType);
    if (grid.gridObj) grid.gridObj->transform().SetParent(transform().parent());
    if (factions) {
        factions->SetStartingTileListBaseOnPos(tileSize);
        if (factions->generateUnitOnStart) factions->GenerateUnit();
    }
}

Tile* GridManager::_GetTileOnPos(const engine::Vector3& point) const {
    const float step = tileSize * gridToTileRatio;
    int index = 0;
    float tolerance = 0;
    if (tileType == _TileType::Square) {
        const int column =
            width / 2 + static_cast<int>(std::floor((point.x + (width % 2 == 1 ? step / 2 : 0)) / step));
        const int row =
            length / 2 + static_cast<int>(std::floor((point.z + (length % 2 == 1 ? step / 2 : 0)) / step));
        index = length * column + row;
        tolerance = 0.65f * tileSize;
    } else if (tileType == _TileType::Hex) {
        const float xStep = GridGenerator::spaceXHex * step;
        const float zStep = GridGenerator::spaceZHex * step;
        const int c =
            width / 2 + static_cast<int>(std::floor((point.x + (width % 2 == 1 ? xStep / 2 : 0)) / xStep));
        const bool oddColumn = c % 2 == 1;
        const float e = length % 2 == 1 ? (oddColumn ? zStep / 2 : 0) : (oddColumn ? zStep : zStep / 2);
        const int g = static_cast<int>(std::floor((point.z - e) / zStep));
        index = length * c - c / 2 + length / 2 + g;
        tolerance = 0.86603f * tileSize * 0.5f;
    } else {
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(grid.tileList.size())) return nullptr;
    Tile* t = grid.tileList[static_cast<std::size_t>(index)].get();
    if (!t || engine::Vector3::Distance(t->GetPos(), point) > tolerance) return nullptr;
    return t;
}

_TileType GridManager::GetTileType() {
    return instance ? instance->tileType : _TileType::Hex;
}
float GridManager::GetTileSize() {
    return instance ? instance->tileSize : 1.0f;
}
float GridManager::GetGridToTileSizeRatio() {
    return instance ? instance->gridToTileRatio : 1.0f;
}
bool GridManager::EnableDiagonalNeighbour() {
    return instance ? instance->enableDiagonalNeighbour : false;
}

engine::TemplateRef GridManager::GetObstacleT(int type) {
    if (!instance) return {};
    if (instance->tileType == _TileType::Hex)
        return type == 1 ? instance->obstacleHexH : instance->obstacleHexF;
    if (instance->tileType == _TileType::Square)
        return type == 1 ? instance->obstacleSqH : instance->obstacleSqF;
    return {};
}

engine::TemplateRef GridManager::GetWallObstacleT(int type) {
    if (!instance) return {};
    return type == 1 ? instance->obstacleWallH : instance->obstacleWallF;
}

namespace {

engine::MaterialPtr PickMat(engine::MaterialPtr GridManager::*hex, engine::MaterialPtr GridManager::*sq) {
    const GridManager* gm = GridManager::GetInstance();
    if (!gm) return nullptr;
    return gm->tileType == _TileType::Hex ? gm->*hex : gm->*sq;
}

}  // namespace

engine::MaterialPtr GridManager::GetMatNormal() {
    return PickMat(&GridManager::hexMatNormal, &GridManager::sqMatNormal);
}
engine::MaterialPtr GridManager::GetMatSelected() {
    return PickMat(&GridManager::hexMatSelected, &GridManager::sqMatSelected);
}
engine::MaterialPtr GridManager::GetMatWalkable() {
    return PickMat(&GridManager::hexMatWalkable, &GridManager::sqMatWalkable);
}
engine::MaterialPtr GridManager::GetMatUnwalkable() {
    return PickMat(&GridManager::hexMatUnwalkable, &GridManager::sqMatUnwalkable);
}
engine::MaterialPtr GridManager::GetMatHostile() {
    return PickMat(&GridManager::hexMatHostile, &GridManager::sqMatHostile);
}
engine::MaterialPtr GridManager::GetMatRange() {
    return PickMat(&GridManager::hexMatRange, &GridManager::sqMatRange);
}
engine::MaterialPtr GridManager::GetMatAbilityAll() {
    return PickMat(&GridManager::hexMatABAll, &GridManager::sqMatABAll);
}
engine::MaterialPtr GridManager::GetMatAbilityHostile() {
    return PickMat(&GridManager::hexMatABHostile, &GridManager::sqMatABHostile);
}
engine::MaterialPtr GridManager::GetMatAbilityFriendly() {
    return PickMat(&GridManager::hexMatABFriendly, &GridManager::sqMatABFriendly);
}
engine::MaterialPtr GridManager::GetMatInvisible() {
    return PickMat(&GridManager::hexMatInvisible, &GridManager::sqMatInvisible);
}

int GridManager::GetDistance(Tile* tile1, Tile* tile2, bool walkable) {
    return walkable ? AStar::GetDistance(tile1, tile2) : Grid::GetDistance(tile1, tile2);
}

TileList GridManager::GetTilesWithinDistance(Tile* tile, int dist, bool walkableOnly, bool setDistance) {
    return Grid::GetTilesWithinDistance(tile, dist, walkableOnly, setDistance);
}

Tile* GridManager::GetTileOnPos(const engine::Vector3& pos) {
    return instance ? instance->_GetTileOnPos(pos) : nullptr;
}

TileList GridManager::GetDeployableTileList(int factionID) {
    TileList list;
    if (!instance) return list;
    for (const auto& t : instance->grid.tileList)
        if (t && t->deployAreaID == factionID) list.push_back(t);
    return list;
}

void GridManager::SetupHostileInRangeforTile(Unit*, Tile*) {}
void GridManager::OnTile(Tile*) {}
void GridManager::NewHoveredTile(Tile*) {}
void GridManager::ClearHoveredTile() {}

void GridManager::SetupGridForFogOfWar() {
    if (GridManager* gm = instance.get()) FogOfWar::InitGrid(gm->grid.tileList);
}

}  // namespace norvane
