// A* over the tiles' neighbour lists: paths to a tile (or toward it when it cannot be reached) and walkable
// distances.
#pragma once

#include <cstdint>
#include <span>

#include "battle/board/TileAStar.h"
#include "battle/board/TileList.h"

namespace norvane {

class AStar {
  public:
    // The path from the first step to the destination (origin excluded); when the destination cannot be
    // reached, the path to the best reached tile, possibly empty.
    static TileList SearchWalkableTile(Tile* originTile, Tile* destTile);
    // Steps of a shortest walkable path, the target itself may be occupied; -1 when it cannot be reached.
    static int GetDistance(Tile* srcTile, Tile* targetTile);

    static TileList InvertTileArray(const TileList& list);
    static void ResetGraph(Tile* hTile, const TileList& openList, const TileList& closedList);

    // What one step can shorten the straight-line distance by, so the heuristic never overestimates:
    // the tile step, or step x sqrt(2) on square boards with diagonal neighbours.
    static float HeuristicStep(const Tile* onBoard);

  private:
    friend class TileAStar;
    struct NodeView {
        _AStarListState state;
        Tile* parent;
        float g, h, f;
    };
    // Nodes take a slot of the search state when made and give it back when they go; any change of a
    // neighbour list, of the set of nodes or of a tile's walkability makes the next search rebuild the
    // board's neighbour tables.
    static std::uint32_t Attach(TileAStar* node);
    static void Detach(std::uint32_t id);
    // The tile is being destroyed: searches skip it from now on, before its memory goes.
    static void Retire(std::uint32_t id);
    static void LinksChanged();
    // Copies the tile's walkability and occupant into the search state.
    static void Sync(std::uint32_t id);
    static void RebuildLinks();
    static NodeView View(std::uint32_t id);
    static void Score(std::uint32_t id, Tile* target);
    // Runs the search loop until dest becomes current (true) or the open list runs dry (false). With
    // stopBeside (a path search whose destination can never enter the open list) it stops as soon as a tile
    // next to the destination is closed: the fallback would take that tile whatever came after.
    template <bool openTarget>
    static bool Run(std::uint32_t origin, std::uint32_t dest, float hStep, bool stopBeside);
};

}  // namespace norvane
