// Ages the effects of registered tiles and units once per turn. For now: the tile registrations; the turn
// handler comes with the unit model.
#pragma once

#include <vector>

#include "battle/board/TileList.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

class Unit;

class EffectTracker : public engine::Component {
  public:
    std::vector<engine::Ref<Unit>> unitList;
    TileList tileList;
    static inline engine::Ref<EffectTracker> instance;

    void Awake() override;

    // Appends unless already registered.
    static void AddTileWithEffect(Tile* tile);
    // One frame later, so a turn iteration walking the list never sees it change.
    static void RemoveTileWithEffect(Tile* tile);

  private:
    engine::Routine RemoveTileNextFrame(engine::Ref<Tile> tile);
};

}  // namespace norvane
