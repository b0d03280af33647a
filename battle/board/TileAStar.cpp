/*
 * Holds a tile's links and passes everything about a running search to AStar under the slot id
 * obtained at construction. Link changes are announced to AStar as a whole, occupancy changes for
 * this slot alone. Scores, parent and list state are read back through the same id, so the node
 * stores no copy of them.
 */
#include "battle/board/TileAStar.h"

#include <algorithm>

#include "battle/board/AStar.h"

namespace norvane {

TileAStar::TileAStar(Tile* t) : tile(t), id_(AStar::Attach(this)) {}

TileAStar::~TileAStar() {
    AStar::Detach(id_);
}

void TileAStar::SetNeighbourList(TileList list) {
    neighbourList_ = std::move(list);
    AStar::LinksChanged();
}

TileList TileAStar::GetNeighbourList(bool walkableOnly) const {
    TileList list;
    // Space is reserved only for the full list, as the walkable count is unknown until the walk.
    if (!walkableOnly) list.reserve(neighbourList_.size() + disconnectedNeighbourList_.size());
    ForEachNeighbour(walkableOnly, [&list](Tile* n) { list.emplace_back(n); });
    return list;
}

void TileAStar::DisconnectNeighbour(Tile* t) {
    auto it = std::find_if(neighbourList_.begin(), neighbourList_.end(),
                           [t](const engine::Ref<Tile>& n) { return n.get() == t; });
    // A tile already cut or not connected is ignored, so repeating a cut adds no duplicate and
    // announces nothing.
    if (it == neighbourList_.end()) return;
    // Copied before the erase, which invalidates the iterator.
    engine::Ref<Tile> cut = *it;
    neighbourList_.erase(it);
    disconnectedNeighbourList_.push_back(std::move(cut));
    AStar::LinksChanged();
}

_AStarListState TileAStar::listState() const {
    return AStar::View(id_).state;
}
Tile* TileAStar::parent() const {
    return AStar::View(id_).parent;
}
float TileAStar::scoreG() const {
    return AStar::View(id_).g;
}
float TileAStar::scoreH() const {
    return AStar::View(id_).h;
}
float TileAStar::scoreF() const {
    return AStar::View(id_).f;
}

void TileAStar::ProcessWalkableNeighbour(Tile* targetTile) {
    AStar::Score(id_, targetTile);
}

void TileAStar::Retire() {
    AStar::Retire(id_);
}

void TileAStar::TileChanged() {
    AStar::Sync(id_);
}

}  // namespace norvane
