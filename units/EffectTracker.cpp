#include "units/EffectTracker.h"

#include <algorithm>

#include "battle/board/Tile.h"

namespace norvane {

void EffectTracker::Awake() {
    instance = this;
}

void EffectTracker::AddTileWithEffect(Tile* tile) {
    if (!instance || !tile) return;
    TileList& list = instance->tileList;
    if (std::find(list.begin(), list.end(), tile) == list.end()) list.emplace_back(tile);
}

void EffectTracker::RemoveTileWithEffect(Tile* tile) {
    if (!instance || !tile) return;
    instance->StartRoutine(instance->RemoveTileNextFrame(tile));
}

engine::Routine EffectTracker::RemoveTileNextFrame(engine::Ref<Tile> tile) {
    co_await engine::NextFrame{};
    auto it = std::find(tileList.begin(), tileList.end(), tile.get());
    if (it != tileList.end()) tileList.erase(it);
}

}  // namespace norvane
