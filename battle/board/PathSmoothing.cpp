/*
 * Slides a window of three tiles along the path and drops the middle one when the outer two touch
 * diagonally, no cover blocks the rays between them, and the tiles bordering both are walkable and
 * empty. The list changes in place, so later windows work on the path as already shortened.
 * Positions are compared in world units against the grid step.
 */
#include "battle/board/PathSmoothing.h"

#include <algorithm>
#include <cmath>

#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "platform/LayerMask.h"
#include "platform/Physics.h"

namespace norvane {

namespace {

float Step() {
    return GridManager::GetTileSize() * GridManager::GetGridToTileSizeRatio();
}

// One step along x and one along z: cutting the corner between them leaves two neighbouring tiles.
bool DiagonallyAdjacent(const engine::Vector3& d) {
    const float step = Step();
    const float tolerance = 0.1f * step;
    return std::fabs(std::fabs(d.x) - step) < tolerance && std::fabs(std::fabs(d.z) - step) < tolerance;
}

}  // namespace

TileList& PathSmoothing::SmoothDiagonal(TileList& srcPath) {
    // Adding 2 on the left keeps the unsigned size from wrapping on paths of fewer than three
    // tiles. After a cut the index still advances, so a staircase 0,1,2,3,4 becomes 0,2,3,4 and
    // then 0,2,4.
    for (std::size_t i = 0; i + 2 < srcPath.size(); ++i) {
        Tile* a = srcPath[i].get();
        Tile* b = srcPath[i + 2].get();
        if (!a || !b) continue;
        const engine::Vector3 d = a->GetPos() - b->GetPos();
        if (d.x * d.z == 0) continue;
        if (!DiagonallyAdjacent(d)) continue;
        if (HasObstacle(a, b)) continue;
        const TileList na = a->GetNeighbourList(false);
        const TileList nb = b->GetNeighbourList(false);
        bool clear = true;
        for (const auto& t : na) {
            if (!t || std::find(nb.begin(), nb.end(), t.get()) == nb.end()) continue;
            if (!t->walkable || t->unit) {
                clear = false;
                break;
            }
        }
        if (clear) srcPath.erase(srcPath.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return srcPath;
}

bool PathSmoothing::HasObstacle(Tile* tile1, Tile* tile2) {
    if (!tile1 || !tile2) return false;
    const int mask = engine::LayerMask::GetMask(
        {LayerManager::GetLayerObstacleHalfCover(), LayerManager::GetLayerObstacleFullCover()});
    const engine::Vector3 c1 = tile1->GetPos();
    const engine::Vector3 c2 = tile2->GetPos();
    const float dist = (c2 - c1).magnitude();
    const engine::Vector3 dir = (c2 - c1).normalized();
    // Horizontal perpendicular of the travel direction: (1,0,0) gives (0,0,1). The side rays catch
    // cover that the centre line would miss.
    const engine::Vector3 p = engine::Vector3(-dir.z, 0, dir.x).normalized();
    const float o = 0.4f * Step();
    engine::RaycastHit hit;
    for (const engine::Vector3& from : {c1, c1 + p * o, c1 - p * o})
        if (engine::Physics::Raycast(engine::Ray(from, dir), hit, dist, mask)) return true;
    return false;
}

}  // namespace norvane
