// The path-finding node of one tile: its connected and wall-cut neighbours and its state in a search.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/board/TileList.h"

namespace norvane {

enum class _AStarListState { Unassigned = 0, Open = 1, Close = 2 };

class TileAStar {
  public:
    explicit TileAStar(Tile* t);
    ~TileAStar();
    TileAStar(const TileAStar&) = delete;
    TileAStar& operator=(const TileAStar&) = delete;

    // The owning tile; the node lives inside it.
    Tile* tile;

    // Connected neighbours in the board's candidate order (walls take entries out), then the ones behind
    // walls in the order they were cut. They change only through SetNeighbourList and DisconnectNeighbour.
    const TileList& neighbourList() const { return neighbourList_; }
    const TileList& disconnectedNeighbourList() const { return disconnectedNeighbourList_; }

    // The state of the running search; between searches every node is Unassigned with no parent.
    _AStarListState listState() const;
    Tile* parent() const;
    float scoreG() const;
    float scoreH() const;
    float scoreF() const;

    void SetNeighbourList(TileList list);
    // walkableOnly: connected neighbours that are walkable and empty; otherwise connected, then cut ones.
    TileList GetNeighbourList(bool walkableOnly) const;
    void DisconnectNeighbour(Tile* t);
    // The scoring step of a search from this node toward targetTile.
    void ProcessWalkableNeighbour(Tile* targetTile);
    // Called when the tile is destroyed: searches no longer see it.
    void Retire();
    // Called when the tile's walkability or occupant was written.
    void TileChanged();

    // Marks of a tiles-within-distance search: the call that stamped it, its ring, whether it was returned.
    std::uint32_t ringStamp = 0;
    int ring = 0;
    bool inResult = false;

    // Calls fn for each entry GetNeighbourList(walkableOnly) would hold, in order, without building it.
    template <class Fn>
    void ForEachNeighbour(bool walkableOnly, Fn&& fn) const;

  private:
    friend class AStar;
    TileList neighbourList_;
    TileList disconnectedNeighbourList_;
    // The node's slot in the search's state.
    std::uint32_t id_;
};

template <class Fn>
void TileAStar::ForEachNeighbour(bool walkableOnly, Fn&& fn) const {
    for (const auto& ref : neighbourList_)
        if (Tile* n = ref.get(); n && (!walkableOnly || (n->walkable && !n->unit))) fn(n);
    if (walkableOnly) return;
    for (const auto& ref : disconnectedNeighbourList_)
        if (Tile* n = ref.get()) fn(n);
}

}  // namespace norvane
