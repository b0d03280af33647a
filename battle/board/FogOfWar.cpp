/*
 * Decides what can be seen across the board. Both visibility queries gather one side's units and
 * hand them to SeenByAny, which looks for a unit that has the tile inside its sight range and a
 * clear line by InLOS. InLOS needs just one of three parallel rays to get past the full-cover
 * obstacles. InitGrid hides the tiles and leaves the revealing to the units themselves.
 */
#include "battle/board/FogOfWar.h"

#include <vector>

#include "battle/board/Grid.h"
#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"
#include "units/Unit.h"

namespace norvane {

namespace {

bool SeenByAny(Tile* tile, const std::vector<engine::Ref<Unit>>& units) {
    if (!tile) return false;
    for (const auto& ref : units) {
        Unit* u = ref.get();
        if (!u || !u->tile) continue;
        // The step count is compared first, so rays are cast only for units that are near enough.
        if (u->GetSight() >= Grid::GetDistance(tile, u->tile.get()) &&
            FogOfWar::InLOS(tile, u->tile.get(), -1.0f, false))
            return true;
    }
    return false;
}

}  // namespace

bool FogOfWar::InLOS(Tile* tile1, Tile* tile2, bool debugging) {
    return InLOS(tile1, tile2, -1.0f, debugging);
}

bool FogOfWar::InLOS(Tile* tile1, Tile* tile2, float peekFactor, bool debugging) {
    if (!tile1 || !tile2) return false;
    if (peekFactor < 0) peekFactor = GameControl::GetPeekFactor();
    const engine::Vector3 c1 = tile1->GetPos();
    const engine::Vector3 c2 = tile2->GetPos();
    const float dist = (c2 - c1).magnitude();
    const engine::Vector3 dir = (c2 - c1).normalized();
    // The direction turned by a quarter in the ground plane: (1, 0, 0) gives (0, 0, 1). The side
    // rays start o away along it, one on each side, and run parallel to the centre ray.
    const engine::Vector3 p = engine::Vector3(-dir.z, 0, dir.x).normalized();
    const int mask = engine::LayerMask::GetMask({LayerManager::GetLayerObstacleFullCover()});
    const float o = peekFactor * GridManager::GetTileSize() * GridManager::GetGridToTileSizeRatio();

    const bool centreClear = !LOSRaycast(c1, dir, dist, mask, debugging);
    if (centreClear && !debugging) return true;
    // With no offset the side rays would only repeat the centre one.
    if (o == 0) return centreClear;
    const bool leftClear = !LOSRaycast(c1 + p * o, dir, dist, mask, debugging);
    if (!debugging && leftClear) return true;
    const bool rightClear = !LOSRaycast(c1 - p * o, dir, dist, mask, debugging);
    return centreClear || leftClear || rightClear;
}

bool FogOfWar::LOSRaycast(const engine::Vector3& pos, const engine::Vector3& dir, float dist, int mask,
                          bool debugging) {
    (void)debugging;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(engine::Ray(pos, dir), hit, dist, mask);
}

bool FogOfWar::CheckTileVisibility(Tile* tile) {
    return SeenByAny(tile, FactionManager::GetAllPlayerUnits());
}

bool FogOfWar::IsTileVisibleToFaction(Tile* tile, int factionID) {
    return SeenByAny(tile, FactionManager::GetAllUnitsOfFaction(factionID));
}

void FogOfWar::InitGrid(const TileList& tileList) {
    if (!GameControl::EnableFogOfWar()) return;
    // Hiding comes before revealing; the other way round it would wipe out what the units have
    // just uncovered.
    for (const engine::Ref<Tile>& t : tileList)
        if (Tile* tile = t.get()) tile->SetVisible(false);
    for (const engine::Ref<Unit>& u : FactionManager::GetAllPlayerUnits())
        if (Unit* unit = u.get()) unit->SetupFogOfWar(true);
}

}  // namespace norvane
