/*
 * Works out cover in two stages. At board set-up InitCoverForTile casts a short ray from a tile
 * toward each neighbour and stores the obstacles it hits, as angle and strength, in the tile's
 * coverList. Later GetCoverType only compares the attacker's direction with those stored angles,
 * so an obstacle placed in between counts only once the list has been rebuilt.
 */
#include "battle/board/CoverSystem.h"

#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "battle/board/Utilities.h"
#include "platform/LayerMask.h"
#include "platform/Mathf.h"
#include "platform/Physics.h"

namespace norvane {

void CoverSystem::InitCoverForTile(Tile* tile) {
    if (!tile) return;
    const float step = GridManager::GetTileSize() * GridManager::GetGridToTileSizeRatio();
    const int mask = engine::LayerMask::GetMask(
        {LayerManager::GetLayerObstacleHalfCover(), LayerManager::GetLayerObstacleFullCover()});
    const engine::Vector3 centre = tile->GetPos();
    std::vector<Cover> covers;
    for (const auto& ref : tile->GetNeighbourList(false)) {
        if (!ref) continue;
        const engine::Vector3 dir = (ref->GetPos() - centre).normalized();
        engine::RaycastHit hit;
        // The ray runs 0.75 of a step. That is past the shared border, which lies 0.5 of a step
        // away on squares and about 0.71 toward a diagonal neighbour, but short of a square
        // neighbour's centre at 1.
        if (!engine::Physics::Raycast(engine::Ray(centre, dir), hit, 0.75f * step, mask)) continue;
        Cover cover;
        cover.angle = engine::Mathf::Round(Utilities::Vector2ToAngle(dir.xz()));
        const int layer = hit.object() ? hit.object()->layer() : -1;
        cover.type = layer == LayerManager::GetLayerObstacleFullCover()   ? _CoverType::Full
                     : layer == LayerManager::GetLayerObstacleHalfCover() ? _CoverType::Half
                                                                          : _CoverType::None;
        covers.push_back(cover);
    }
    tile->coverList = std::move(covers);
}

CoverSystem::_CoverType CoverSystem::GetCoverType(Tile* attackingTile, Tile* targetTile) {
    if (!attackingTile || !targetTile) return _CoverType::None;
    // Points from the target to the attacker, the same sense as the stored angles, which run from
    // the tile to its obstacle.
    const engine::Vector3 dir = attackingTile->GetPos() - targetTile->GetPos();
    const float g = targetTile->type == _TileType::Hex ? Utilities::VectorToAngle60(dir.xz())
                                                       : Utilities::VectorToAngle90(dir.xz());
    _CoverType result = _CoverType::None;
    for (const Cover& cover : targetTile->coverList) {
        // Across the 0/360 seam, so a cover at 330 also counts against an attacker at 30.
        if (Utilities::AngleBetween(cover.angle, g) >= 90) continue;
        result = cover.type;
        if (result == _CoverType::Full) break;
    }
    return result;
}

}  // namespace norvane
