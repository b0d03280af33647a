/*
 * Turns a spawn rule into units standing on the board and carries the rule's starting tiles across
 * a board regeneration. Spawn draws a template and a free tile at random in rounds until the limit
 * is reached or templates or tiles run out, linking unit and tile to one another. For
 * regeneration, RecordSpawnTilePos must run while the old tiles still exist, and
 * SetStartingTileListBaseOnPos once the new ones are in the grid, because TilesAtPositions
 * searches the current GridManager's tile list.
 */
#include "battle/flow/FactionSpawnInfo.h"

#include <algorithm>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "units/Unit.h"

namespace norvane {

std::vector<engine::Ref<Unit>> FactionSpawnInfo::Spawn(int factionID) {
    std::vector<engine::Ref<Unit>> result;
    // Missing entries become 1 in the rule itself. The copy of the limits below takes one entry
    // per template, so a shorter list would be read past its end; surplus entries are ignored.
    if (unitLimitList.size() < unitPrefabList.size()) unitLimitList.resize(unitPrefabList.size(), 1);
    // The draw uses up these copies, so the rule keeps its full pool for another call.
    std::vector<engine::TemplateRef> templates = unitPrefabList;
    std::vector<int> limits(unitLimitList.begin(),
                            unitLimitList.begin() + static_cast<std::ptrdiff_t>(unitPrefabList.size()));
    TileList tiles;
    // Occupied and unwalkable tiles are left out here, so units placed earlier, by another rule
    // for instance, are never overwritten.
    for (const auto& t : startingTileList)
        if (t && t->walkable && !t->unit) tiles.push_back(t);
    if (limit <= 0) return result;

    int sum = 0;
    while (!templates.empty() && !tiles.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())));
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tiles.size())));
        Tile* tile = tiles[at].get();
        engine::SceneObject* o = engine::Instantiate(templates[pick].path, FactionManager::GetTransform());
        Unit* u = o ? o->GetComponent<Unit>() : nullptr;
        if (!u) {
            // A template that makes no unit would be drawn again and again: it leaves the pool.
            engine::Log::Error("Spawn template '" + templates[pick].path + "' holds no unit");
            if (o) engine::DestroyImmediate(o);
            templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(pick));
            limits.erase(limits.begin() + static_cast<std::ptrdiff_t>(pick));
            continue;
        }
        u->prefab = templates[pick];
        u->factionID = factionID;
        u->tile = tile;
        tile->unit = u;
        u->transform().SetPosition(tile->GetPos());
        result.emplace_back(u);
        // The sum is checked after placing, so a total value can pass the limit: with limit 10 and
        // units worth 4 it runs 4, 8, 12 and stops after the third unit.
        sum += limitType == _LimitType::UnitCount ? 1 : u->value;
        if (--limits[pick] <= 0) {
            // Both lists lose the same index, which keeps each limit beside its template.
            templates.erase(templates.begin() + static_cast<std::ptrdiff_t>(pick));
            limits.erase(limits.begin() + static_cast<std::ptrdiff_t>(pick));
        }
        // One unit per tile: the number of free tiles also caps the loop when units add nothing to
        // the sum.
        tiles.erase(tiles.begin() + static_cast<std::ptrdiff_t>(at));
        if (sum >= limit) break;
    }
    return result;
}

void FactionSpawnInfo::RecordSpawnTilePos() {
    startingTilePosList.clear();
    for (const auto& t : startingTileList)
        if (t) startingTilePosList.push_back(t->GetPos());
}

// Consumes the recorded positions, so a second call without a new recording leaves the rule with
// no starting tiles.
void FactionSpawnInfo::SetStartingTileListBaseOnPos(float tileSize, int factionID) {
    startingTileList = TilesAtPositions(startingTilePosList, tileSize);
    for (const auto& t : startingTileList) t->spawnAreaID = factionID;
    startingTilePosList.clear();
}

TileList TilesAtPositions(const std::vector<engine::Vector3>& positions, float tileSize) {
    TileList found;
    GridManager* gm = GridManager::GetInstance();
    if (!gm) return found;
    for (const engine::Vector3& pos : positions)
        for (const auto& t : gm->grid.tileList)
            if (t && engine::Vector3::Distance(t->GetPos(), pos) < tileSize * 0.5f &&
                std::find(found.begin(), found.end(), t) == found.end())
                found.push_back(t);
    return found;
}

}  // namespace norvane
