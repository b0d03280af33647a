// The computer opponent. For now a passive stand-in: handed a faction or a unit, it waits for the action
// gate and ends the turn, as the opponent does once its units have acted. Moves, casts and attacks come
// with the opponent's own issue.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

class Faction;
class Unit;

class AIManager : public engine::Component {
  public:
    enum class _AIMode { Passive = 0, Trigger = 1, Aggressive = 2 };
    using UnitSuppHandler = engine::Event<Unit*>;
    // A unit taken off the board by the opponent.
    static inline engine::Event<Unit*> onUnitSuppE;
    static inline engine::Ref<AIManager> instance;

    _AIMode aiMode = _AIMode::Trigger;

    void Awake() override;

    static void MoveFaction(Faction& faction);
    static void MoveUnit(Unit* unit);

  private:
    engine::Routine EndTurnWhenClear();
};

}  // namespace norvane
