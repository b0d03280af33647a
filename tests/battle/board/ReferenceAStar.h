// The path search written plainly: a linear open list where the earliest entry wins ties, the heuristic
// divided by the step (step x sqrt 2 with diagonals), an origin G of 0, and the fallback to the first
// closed tile next to the destination. Tests compare the fast search with it.
#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "battle/board/Grid.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"

namespace board_test {

// A run leaves its parent links in nodes_, and Search or Distance then walks them back from the
// end tile to the origin. The next run wipes them, so the walk must come first.
class ReferenceAStar {
  public:
    norvane::TileList Search(norvane::Tile* origin, norvane::Tile* dest) {
        if (origin == dest) return {};
        std::vector<norvane::Tile*> closed;
        norvane::Tile* reached = dest;
        if (!Run(origin, dest, false, closed)) {
            reached = origin;
            float best = std::numeric_limits<float>::infinity();
            for (norvane::Tile* t : closed) {
                // The first closed tile one step from dest wins at once. Failing that, the
                // smallest straight-line distance wins, and the strict test keeps the earlier tile
                // on a tie.
                if (norvane::Grid::GetDistance(t, dest) == 1) {
                    reached = t;
                    break;
                }
                const float d = engine::Vector3::Distance(t->GetPos(), dest->GetPos());
                if (d < best) {
                    best = d;
                    reached = t;
                }
            }
        }
        norvane::TileList path;
        // The origin is left out of the path, so a fallback that ends on the origin gives an empty
        // list.
        for (norvane::Tile* t = reached; t != origin; t = nodes_[t].parent) path.emplace_back(t);
        return norvane::TileList(path.rbegin(), path.rend());
    }

    int Distance(norvane::Tile* src, norvane::Tile* target) {
        if (src == target) return 0;
        std::vector<norvane::Tile*> closed;
        // -1 means unreachable, which keeps it apart from 0 for equal tiles.
        if (!Run(src, target, true, closed)) return -1;
        int links = 0;
        for (norvane::Tile* t = target; t != src; t = nodes_[t].parent) ++links;
        return links;
    }

  private:
    enum { Unassigned, Open, Close };
    struct Node {
        int state = Unassigned;
        norvane::Tile* parent = nullptr;
        float g = 0, h = 0, f = 0;
    };

    static bool Free(const norvane::Tile* t) { return t->walkable && !t->unit; }

    static float HStep(const norvane::Tile* onBoard) {
        float step = norvane::GridManager::GetTileSize() * norvane::GridManager::GetGridToTileSizeRatio();
        // A diagonal move costs 1 like a straight one but covers sqrt 2 steps. With step 1, a tile
        // 3 across and 4 up takes 4 moves: 5 / 1.414 = 3.54 stays below that, while a plain 5
        // would overestimate.
        if (onBoard->type != norvane::_TileType::Hex && norvane::GridManager::EnableDiagonalNeighbour())
            step *= std::sqrt(2.0f);
        return step;
    }

    void Score(norvane::Tile* current, norvane::Tile* target, float hStep) {
        for (const auto& ref : current->aStar->neighbourList()) {
            norvane::Tile* n = ref.get();
            // The target passes even when a unit stands on it, so it still receives a parent.
            if (!Free(n) && n != target) continue;
            Node& node = nodes_[n];
            if (node.state == Open) {
                if (nodes_[current].g + 1 < node.g) {
                    node.parent = current;
                    node.g = nodes_[current].g + 1;
                    node.f = node.h + node.g;
                }
            } else if (node.state == Unassigned) {
                node.g = nodes_[current].g + 1;
                // Multiplying by the reciprocal may round differently from a division, and exact
                // ties in f decide the order.
                node.h = engine::Vector3::Distance(n->GetPos(), target->GetPos()) * (1.0f / hStep);
                node.f = node.g + node.h;
                node.parent = current;
            }
        }
    }

    bool Run(norvane::Tile* origin, norvane::Tile* dest, bool openTarget,
             std::vector<norvane::Tile*>& closed) {
        nodes_.clear();
        const float hStep = HStep(origin);
        std::vector<norvane::Tile*> open;
        norvane::Tile* current = origin;
        nodes_[current].g = 0;
        while (current != dest) {
            closed.push_back(current);
            nodes_[current].state = Close;
            // Scoring comes before opening. A neighbour marked Open first would still have g 0,
            // fail the cheaper-route test and never get a parent.
            Score(current, dest, hStep);
            norvane::TileList entering;
            if (openTarget) {
                for (const auto& n : current->aStar->neighbourList())
                    if (Free(n.get()) || n.get() == dest) entering.push_back(n);
            } else {
                entering = current->GetNeighbourList(true);
            }
            for (const auto& n : entering)
                if (nodes_[n.get()].state == Unassigned) {
                    nodes_[n.get()].state = Open;
                    open.push_back(n.get());
                }
            if (open.empty()) return false;
            std::size_t best = 0;
            // The strict comparison picks the earliest entry on equal f, and erase keeps the rest
            // in order. Swapping the last entry into the gap would change which path wins.
            for (std::size_t i = 1; i < open.size(); ++i)
                if (nodes_[open[i]].f < nodes_[open[best]].f) best = i;
            current = open[best];
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(best));
        }
        return true;
    }

    std::map<norvane::Tile*, Node> nodes_;
};

}  // namespace board_test
