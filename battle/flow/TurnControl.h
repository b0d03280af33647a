// The turn sequencer and the action gate: who plays next under the turn structure and move order, the turn
// counter, and the counts of timed actions and counter-attacks that player input and the opponent wait on.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

enum class _TurnMode { FactionPerTurn = 0, FactionUnitPerTurn = 1, UnitPerTurn = 2 };
enum class _MoveOrder { Free = 0, Random = 1, StatsBased = 2 };

class TurnControl : public engine::Component {
  public:
    using DebutDuTourHandler = engine::Event<>;
    // A turn has started; the new side is already selected.
    static inline engine::Event<> onDebutDuTourE;

    _TurnMode turnMode = _TurnMode::FactionPerTurn;
    _MoveOrder moveOrder = _MoveOrder::Free;
    int currentTurnID = -1;

    // Timed actions and counter-attacks in progress, never below 0.
    static inline int actionInProgress = 0;
    static inline int counterInProgress = 0;
    static inline engine::Ref<TurnControl> instance;

    void Awake() override;
    // Called once by the battle controller while the battle is created.
    void Init();

    // The live sequencer's values; the defaults of a new one when there is none.
    static _TurnMode GetTurnMode();
    static _MoveOrder GetMoveOrder();
    // Counts every turn begun in this battle; -1 before the first.
    static int GetTurnID() { return instance ? instance->currentTurnID : -1; }
    static void EndTurn();

    static void ActionCommenced() { ++actionInProgress; }
    // Releases after `delay` seconds, at once when it is 0 or less.
    static void ActionCompleted(float delay);
    static void CounterCommenced() { ++counterInProgress; }
    static void CounterCompleted(float delay);
    // A count of exactly one; two or more read false.
    static bool CounterInProgress() { return counterInProgress == 1; }
    static bool ClearToProceed() { return actionInProgress == 0 && !CounterInProgress(); }
    static bool ClearToCounter() { return actionInProgress < 2; }

  private:
    void NextTurn();
    static void Release(int& counter, float delay);
    engine::Routine ReleaseLater(int* counter, float delay);
};

}  // namespace norvane
