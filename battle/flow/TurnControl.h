// The turn sequencer and the action gate. For now only the turn structure and the gate's counters exist;
// the turn sequence itself comes with the battle flow.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

enum class _TurnMode { FactionPerTurn = 0, FactionUnitPerTurn = 1, UnitPerTurn = 2 };
enum class _MoveOrder { Free = 0, Random = 1, StatsBased = 2 };

class TurnControl : public engine::Component {
  public:
    _TurnMode turnMode = _TurnMode::FactionPerTurn;
    _MoveOrder moveOrder = _MoveOrder::Free;
    int currentTurnID = -1;

    // Timed actions and counter-attacks in progress, never below 0.
    static inline int actionInProgress = 0;
    static inline int counterInProgress = 0;
    static inline engine::Ref<TurnControl> instance;

    void Awake() override;

    // The live sequencer's values; the defaults of a new one when there is none.
    static _TurnMode GetTurnMode();
    static _MoveOrder GetMoveOrder();
    // A count of exactly one; two or more read false.
    static bool CounterInProgress() { return counterInProgress == 1; }
    static bool ClearToProceed() { return actionInProgress == 0 && !CounterInProgress(); }
};

}  // namespace norvane
