// The action gate and the turn sequencer's start of a battle.
#include <gtest/gtest.h>

#include "battle/flow/BattleFixture.h"
#include "platform/Log.h"

namespace battle_test {
namespace {

// Has a TurnControl but no battle, so the gate's counts change only through the calls the tests
// make.
class ActionGateTest : public BattleTest {
  protected:
    ActionGateTest() { engine::CreateObject("TurnControl")->AddComponent<TurnControl>()->Init(); }
};

// After one of two releases a single action is still running. That closes the gate for a new
// action but leaves it open for a counter-attack, which is allowed during the action it answers.
TEST_F(ActionGateTest, NestedHoldsReleaseOneAtATime) {
    TurnControl::ActionCommenced();
    TurnControl::ActionCommenced();
    TurnControl::ActionCompleted(0);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    EXPECT_TRUE(TurnControl::ClearToCounter());
    TurnControl::ActionCompleted(0);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(ActionGateTest, ADelayedReleaseKeepsTheGateClosedUntilItFallsDue) {
    TurnControl::ActionCommenced();
    TurnControl::ActionCompleted(1.5f);
    // One long step stops 0.1 s short of the delay and the next goes 0.1 s past it.
    engine_.Step(1.4);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    engine_.Step(0.2);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(ActionGateTest, ADelayedReleaseOpensTheGateOnTheFrameItsDelayEnds) {
    struct Case {
        float delay;
        int after;  // frames already played
        bool counter;
        int frames;  // at 60 frames a second
    };
    // The expected count is the delay times 60, for example 0.15 * 60 = 9. As a float 0.15 is
    // slightly above nine sixtieths, so a bare comparison of times could open the gate one frame
    // late. The frames played beforehand move the clock, so that rounding in the accumulated time
    // is tried at several starting points.
    const Case cases[] = {{0.5f, 0, false, 30}, {1.5f, 0, false, 90},  {0.5f, 17, false, 30},
                          {1.5f, 17, true, 90}, {0.5f, 3, true, 30},   {0.15f, 5, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.delay) + " s after " + std::to_string(c.after) + " frames" +
                     (c.counter ? ", counter-attack" : ""));
        Frames(c.after);
        if (c.counter) {
            TurnControl::CounterCommenced();
            TurnControl::CounterCompleted(c.delay);
        } else {
            TurnControl::ActionCommenced();
            TurnControl::ActionCompleted(c.delay);
        }
        int frames = 0;
        // The limit makes a gate that never opens fail the frame count instead of hanging the run.
        while (!TurnControl::ClearToProceed() && frames < 1000) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(ActionGateTest, DelayedReleasesInFlightAreIndependent) {
    for (int i = 0; i < 3; ++i) TurnControl::ActionCommenced();
    // Two releases with the same delay must both count: 3 - 2 leaves 1. If the second replaced the
    // first, 2 would remain.
    TurnControl::ActionCompleted(0.5f);
    TurnControl::ActionCompleted(0.5f);
    engine_.Step(0.6);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
}

TEST_F(ActionGateTest, ACounterAttackWaitsWhileTwoActionsRun) {
    TurnControl::ActionCommenced();
    TurnControl::ActionCommenced();
    EXPECT_FALSE(TurnControl::ClearToCounter());
    TurnControl::ActionCompleted(0);
    EXPECT_TRUE(TurnControl::ClearToCounter());
}

TEST_F(ActionGateTest, OnlyExactlyOneCounterAttackClosesTheGate) {
    TurnControl::CounterCommenced();
    EXPECT_FALSE(TurnControl::ClearToProceed());
    TurnControl::CounterCommenced();
    // The gate tests for a count of exactly one, so a second counter-attack opens it again. The
    // delayed release then takes the count from 2 to 1, which closes it once more.
    EXPECT_TRUE(TurnControl::ClearToProceed());
    TurnControl::CounterCompleted(0.5f);
    engine_.Step(0.6);
    EXPECT_FALSE(TurnControl::ClearToProceed());
}

TEST_F(ActionGateTest, ReleasesNeverGoBelowZero) {
    TurnControl::ActionCompleted(0);
    TurnControl::CounterCompleted(0);
    // The floor must hold for a delayed release too, at the moment it falls due.
    TurnControl::ActionCompleted(0.1f);
    engine_.Step(0.2);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_EQ(TurnControl::counterInProgress, 0);
    // Had the count gone below zero, this action would only bring it back up towards zero and the
    // gate would wrongly stay open.
    TurnControl::ActionCommenced();
    EXPECT_FALSE(TurnControl::ClearToProceed());
}

// The counts are static and survive the battle that raised them, so Init has to clear both the
// actions and the counter-attacks.
TEST_F(ActionGateTest, InitReopensAGateLeftClosedByAnEarlierBattle) {
    TurnControl::ActionCommenced();
    TurnControl::CounterCommenced();
    TurnControl::instance->Init();
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(ActionGateTest, UnitPerTurnTakesTheStatsBasedOrderAtInit) {
    TurnControl* tc = TurnControl::instance.get();
    tc->turnMode = _TurnMode::UnitPerTurn;
    // Unit turns need a priority queue, so Init replaces the Free order set here. A turn ID of -1
    // means that no turn has begun.
    tc->moveOrder = _MoveOrder::Free;
    tc->Init();
    EXPECT_EQ(tc->moveOrder, _MoveOrder::StatsBased);
    EXPECT_EQ(tc->currentTurnID, -1);
}

TEST_F(BattleTest, FactionTurnsWithAnOrderOtherThanFreeAreLoggedAndPlayedFree) {
    // The capture has to exist before Build, since the message is logged while the battle is being
    // set up.
    engine::LogCapture cap;
    Build({.mode = _TurnMode::FactionPerTurn,
           .order = _MoveOrder::StatsBased,
           .factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}}});
    EXPECT_TRUE(cap.Contains("FactionPerTurn supports only the Free move order; the battle uses Free"));
    EXPECT_EQ(TurnControl::GetMoveOrder(), _MoveOrder::Free);
    StartPlay();
    EXPECT_TRUE(FactionManager::IsPlayerTurn());
    EXPECT_NE(GameControl::selectedUnit.get(), nullptr);
}

}  // namespace
}  // namespace battle_test
