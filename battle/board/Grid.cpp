/*
 * Turns a flat list of tiles into a connected board and measures on it. Init finds neighbours by
 * index offsets checked against real distances, gives each tile its search node, then lets walls
 * and cover build on those links. GetDistance counts steps from coordinates alone, while
 * GetTilesWithinDistance spreads over the links and keeps its bookkeeping on the search nodes, so
 * it finds nothing before Init has run.
 */
#include "battle/board/Grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/board/AStar.h"
#include "battle/board/CoverSystem.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "battle/flow/GameControl.h"
#include "platform/Scene.h"

namespace norvane {

namespace {

struct Candidate {
    int offset;
    float threshold;
};

TileList FindNeighbours(const std::vector<Tile*>& tiles, const std::vector<engine::Vector3>& pos, int index,
                        const std::vector<Candidate>& candidates) {
    TileList found;
    std::vector<int> taken;
    const int count = static_cast<int>(tiles.size());
    for (const Candidate& c : candidates) {
        const int i = index + c.offset;
        if (i < 0 || i >= count || !tiles[i]) continue;
        // Two-row boards name some tiles twice among the candidates; a neighbour is listed once.
        if (std::find(taken.begin(), taken.end(), i) != taken.end()) continue;
        // An offset can run off the end of a column into the next one. With 5 rows on a square
        // board, tile 4 plus 1 is tile 5, the foot of the next column, about 4.1 steps away, and
        // the threshold drops it.
        if (engine::Vector3::Distance(pos[index], pos[i]) > c.threshold) continue;
        taken.push_back(i);
        found.emplace_back(tiles[i]);
    }
    return found;
}

}  // namespace

void Grid::Init() {
    std::vector<Tile*> tiles;
    tiles.reserve(tileList.size());
    for (const auto& t : tileList) tiles.push_back(t.get());

    for (Tile* t : tiles)
        if (t) t->Init();

    const GridManager* gm = GridManager::GetInstance();
    const _TileType tileType = GridManager::GetTileType();
    const int length = gm ? gm->length : 5;
    const float step = GridManager::GetTileSize() * GridManager::GetGridToTileSizeRatio();

    std::vector<Candidate> candidates;
    if (tileType == _TileType::Hex) {
        // Adjacent hex centres are 0.86603 of a step apart, both within a column and across two
        // columns: 0.75 sideways and 0.433 along give the same length. The extra tenth absorbs
        // rounding.
        const float th = 1.1f * 0.86603f * step;
        candidates = {{1, th}, {length, th}, {length - 1, th}, {-1, th}, {-length, th}, {-length + 1, th}};
    } else {
        const float th = 1.1f * step;
        candidates = {{1, th}, {length, th}, {-1, th}, {-length, th}};
        if (GridManager::EnableDiagonalNeighbour()) {
            // A diagonal neighbour is about 1.414 steps away, inside the 1.65 allowed here, while
            // a tile two columns off is at least 2 away.
            const float dth = 1.1f * 1.5f * step;
            candidates.insert(candidates.end(),
                              {{length + 1, dth}, {-length + 1, dth}, {length - 1, dth}, {-length - 1, dth}});
        }
    }

    std::vector<engine::Vector3> pos;
    pos.reserve(tiles.size());
    for (Tile* t : tiles) pos.push_back(t ? t->GetPos() : engine::Vector3());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!tiles[i]) continue;
        tiles[i]->aStar = std::make_unique<TileAStar>(tiles[i]);
        tiles[i]->aStar->SetNeighbourList(FindNeighbours(tiles, pos, static_cast<int>(i), candidates));
    }

    // Walls wait until every tile has its neighbours, and cover comes last because its rays are
    // aimed at those neighbours.
    for (Tile* t : tiles)
        if (t) t->InitWall();

    if (GameControl::EnableCover())
        for (Tile* t : tiles)
            if (t) CoverSystem::InitCoverForTile(t);
}

void Grid::ClearGrid() {
    if (gridObj) engine::DestroyImmediate(gridObj.get());
    gridObj.reset();
    tileList = TileList();
}

int Grid::GetDistance(const Tile* tile1, const Tile* tile2) {
    if (!tile1 || !tile2) return 0;
    // Integer coordinates on both kinds: float world positions lose a step for some tile sizes.
    const int dx = std::abs(static_cast<int>(std::lround(tile1->x - tile2->x)));
    const int dy = std::abs(static_cast<int>(std::lround(tile1->y - tile2->y)));
    const int dz = std::abs(static_cast<int>(std::lround(tile1->z - tile2->z)));
    if (tile1->type != _TileType::Hex) return dx + dz;
    // Hex coordinates sum to zero, so one step changes two of them by 1 and the differences count
    // each step twice. From (0, 0, 0) to (2, -1, -1) they add up to 4, which is 2 steps.
    return (dx + dy + dz) / 2;
}

TileList Grid::GetTilesWithinDistance(Tile* srcTile, int dist, bool walkableOnly, bool setDistance) {
    TileList result;
    if (!srcTile || !srcTile->aStar || dist <= 0) return result;

    // Ring membership, stamped per call instead of searched in lists; the result keeps ring and discovery order.
    static std::uint32_t generation = 0;
    // A fresh number makes the marks of earlier searches stale without a pass to reset them. The
    // marks live on the tiles, so nothing called during the spread may start another search.
    const std::uint32_t gen = ++generation;
    auto stamp = [gen](Tile* t, int ring) {
        t->aStar->ringStamp = gen;
        t->aStar->ring = ring;
        t->aStar->inResult = false;
    };
    auto seen = [gen](const Tile* t, int ringA, int ringB) {
        const TileAStar& n = *t->aStar;
        return n.ringStamp == gen && (n.inResult || n.ring == ringA || n.ring == ringB);
    };

    std::vector<Tile*> current;
    std::vector<Tile*> next;
    srcTile->aStar->ForEachNeighbour(walkableOnly, [&](Tile* t) {
        if (!t->aStar || seen(t, 1, 1)) return;
        stamp(t, 1);
        current.push_back(t);
    });
    for (int i = 1; i <= dist; ++i) {
        next.clear();
        for (Tile* t : current)
            t->aStar->ForEachNeighbour(walkableOnly, [&](Tile* n) {
                // Skips tiles already in the result, in the ring being expanded or in the ring
                // being gathered, so a tile enters at its shortest step count.
                if (!n->aStar || seen(n, i, i + 1)) return;
                stamp(n, i + 1);
                next.push_back(n);
            });
        for (Tile* t : current) {
            // The source is not stamped at the start and can come back as a neighbour of its own
            // neighbours, so it is left out here.
            if (t == srcTile || t->aStar->inResult) continue;
            t->aStar->inResult = true;
            if (setDistance) t->distance = i;
            result.emplace_back(t);
        }
        current.swap(next);
    }
    return result;
}

int Grid::GetWalkableDistance(Tile* tile1, Tile* tile2) {
    return AStar::GetDistance(tile1, tile2);
}

}  // namespace norvane
