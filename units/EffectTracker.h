// Ages the effects of registered tiles and units once per turn, at every turn tick of the battle.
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
    void OnEnable() override;
    void OnDisable() override;

    // Appends unless already registered; a registration made after a removal request cancels it.
    static void AddUnitWithEffect(Unit* unit);
    static void AddTileWithEffect(Tile* tile);
    // One frame later, so a turn iteration walking the lists never sees them change.
    static void RemoveUnitWithEffect(Unit* unit);
    static void RemoveTileWithEffect(Tile* tile);

    void IterateEffectDuration();

  private:
    template <class T>
    engine::Routine RemoveNextFrame(std::vector<engine::Ref<T>>* list, std::vector<engine::Ref<T>>* pending,
                                    engine::Ref<T> item);

    std::vector<engine::Ref<Unit>> pendingUnits_;
    TileList pendingTiles_;
};

}  // namespace norvane
