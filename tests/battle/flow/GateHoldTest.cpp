// The hold of the action gate: taken once, given back once, moved into the routine that waits and shared
// between two routines.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattleFixture.h"
#include "battle/flow/GateHold.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace battle_test {
namespace {

// Waits for its routines' holds.
struct Waiter : engine::Component {
    // Gives the hold back itself once the wait is over.
    engine::Routine Keep(GateHold hold, float seconds) {
        // A routine stopped during this wait never reaches Complete. The hold is a by-value
        // parameter, so it lives in the coroutine's frame and goes back through its destructor
        // when that frame is destroyed.
        co_await engine::WaitSeconds{seconds};
        hold.Complete(0);
    }
    // Only lets go of its share when it ends.
    engine::Routine Share(std::shared_ptr<GateHold> hold, float seconds) {
        co_await engine::WaitSeconds{seconds};
        hold.reset();
    }
};

// Initialises a TurnControl before each test body, because the tests compare absolute values of
// the static actionInProgress count and rely on it starting at zero.
class GateHoldTest : public BattleTest {
  protected:
    GateHoldTest() {
        engine::CreateObject("TurnControl")->AddComponent<TurnControl>()->Init();
        waiter_ = engine::CreateObject("Waiter")->AddComponent<Waiter>();
    }
    // Plays s seconds in steps of 0.01. Adding 0.5 rounds to the nearest step: 0.29 * 100 is
    // 28.999999999999996 in doubles and would otherwise be cut to 28 steps.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) engine_.Step(0.01);
    }
    Waiter* waiter_ = nullptr;
};

TEST_F(GateHoldTest, TakesOnceAndGivesBackOnce) {
    // This second hold keeps the count at 1 under the one being tested. Releases stop at zero, so
    // without it a double release would go unnoticed; with it the count would drop to 0 and fail
    // the test.
    GateHold other = GateHold::Take();
    {
        GateHold hold{GateHold::kTaken};
        // Creating with kTaken and then calling Commence adds one count in total, so the gate
        // stands at 2 together with the other hold.
        hold.Commence();
        EXPECT_EQ(TurnControl::actionInProgress, 2);
        hold.Complete(0);
        hold.Complete(0);
        EXPECT_FALSE(hold.held());
        EXPECT_EQ(TurnControl::actionInProgress, 1);
    }
    // Nor again when it goes.
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    {
        // A default-made hold takes nothing until Commence. It is never completed here, so leaving
        // the scope is what brings the count from 2 back to 1.
        GateHold later;
        EXPECT_EQ(TurnControl::actionInProgress, 1);
        later.Commence();
        EXPECT_EQ(TurnControl::actionInProgress, 2);
    }
    EXPECT_EQ(TurnControl::actionInProgress, 1);
}

TEST_F(GateHoldTest, ADelayedCompletionHoldsUntilItFallsDueEvenWhenTheHoldGoes) {
    {
        GateHold hold = GateHold::Take();
        // The release is already scheduled when the hold is destroyed at the end of this scope.
        // Destruction must neither bring it forward nor cancel it: the count is still 1 after 0.45
        // s and 0 after 0.55 s.
        hold.Complete(0.5f);
    }
    Seconds(0.45);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    Seconds(0.1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(GateHoldTest, MovingCarriesTheHoldAndAssigningGivesBackTheOneReplaced) {
    GateHold a = GateHold::Take();
    GateHold b(std::move(a));
    EXPECT_FALSE(a.held());
    EXPECT_TRUE(b.held());
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    GateHold c = GateHold::Take();
    EXPECT_EQ(TurnControl::actionInProgress, 2);
    // The hold c had is given back and b's is carried over without a new count, so 2 becomes 1.
    // Assigning an empty hold further down releases the last one.
    c = std::move(b);
    EXPECT_TRUE(c.held());
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    c = GateHold();
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

struct MovedCase {
    const char* name;
    // Ends the routine early; the routine's handle and its owner are given.
    std::function<void(engine::RoutineHandle&, engine::SceneObject*, engine::Engine&)> stop;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.name; }

class MovedHoldTest : public GateHoldTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedHoldTest, AHoldMovedIntoARoutineGoesBackOnceWhenTheRoutineIsStopped) {
    GateHold other = GateHold::Take();
    GateHold hold = GateHold::Take();
    // Calling Keep moves the hold into the routine's frame, so the local one is already empty on
    // the next line.
    engine::RoutineHandle routine = waiter_->StartRoutine(waiter_->Keep(std::move(hold), 5));
    EXPECT_FALSE(hold.held());
    Seconds(1);
    EXPECT_EQ(TurnControl::actionInProgress, 2);
    GetParam().stop(routine, waiter_->object(), engine_);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    // Runs past the fifth second, when Keep would have completed the hold. The count staying at 1
    // shows that the stopped routine does not wake and release a second time.
    Seconds(5);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
}

// Four ways to end a routine: by its handle, by deactivating its owner, by destroying the owner
// and by unloading the scene. The captured name becomes the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Stops, MovedHoldTest,
    ::testing::Values(
        MovedCase{"Stopped", [](engine::RoutineHandle& r, engine::SceneObject*, engine::Engine&) { r.Stop(); }},
        MovedCase{"OwnerDeactivated",
                  [](engine::RoutineHandle&, engine::SceneObject* o, engine::Engine&) { o->SetActive(false); }},
        MovedCase{"OwnerDestroyed",
                  [](engine::RoutineHandle&, engine::SceneObject* o, engine::Engine&) { engine::DestroyImmediate(o); }},
        MovedCase{"SceneUnloaded",
                  [](engine::RoutineHandle&, engine::SceneObject*, engine::Engine& e) { e.scene().UnloadAll(false); }}),
    [](const ::testing::TestParamInfo<MovedCase>& i) { return std::string(i.param.name); });

TEST_F(GateHoldTest, ARoutineRefusedOnAnInactiveObjectGivesItsHoldBackAtOnce) {
    waiter_->object()->SetActive(false);
    // The routine's body never runs, but its frame already owns the hold. Dropping the refused
    // routine destroys that frame, which brings the count from 1 back to 0 without a step of time.
    waiter_->StartRoutine(waiter_->Keep(GateHold::Take(), 5));
    EXPECT_EQ(TurnControl::actionInProgress, 0);
}

TEST_F(GateHoldTest, TwoRoutinesSharingOneHoldGiveItBackOnceWhenTheLastLetsGo) {
    GateHold other = GateHold::Take();
    for (bool stopLast : {false, true}) {
        auto shared = GateHold::TakeShared();
        waiter_->StartRoutine(waiter_->Share(shared, 1));
        engine::RoutineHandle last = waiter_->StartRoutine(waiter_->Share(shared, 2));
        // Drops the test's own share, so that the two routines are the remaining owners and the
        // later one decides when the gate is released.
        shared.reset();
        EXPECT_EQ(TurnControl::actionInProgress, 2);
        Seconds(1.5);
        // The first one done, the second still waits on the hold.
        EXPECT_EQ(TurnControl::actionInProgress, 2) << stopLast;
        if (stopLast) last.Stop();
        // Left alone, the second routine ends at 2 s, which 1.5 + 0.6 passes. When stopped, a
        // single step at 1.51 s is enough to show that stopping released the share, not the wait.
        Seconds(stopLast ? 0.01 : 0.6);
        EXPECT_EQ(TurnControl::actionInProgress, 1) << stopLast;
    }
}

TEST_F(GateHoldTest, ASharedHoldCompletedByOneRoutineIsNotGivenBackAgainByTheOther) {
    GateHold other = GateHold::Take();
    auto shared = GateHold::TakeShared();
    waiter_->StartRoutine(waiter_->Share(shared, 2));
    // Completing through one share empties the hold for its other owners too. When the routine
    // drops the last share at 2 s, the destructor finds nothing held and the count stays at 1.
    shared->Complete(0);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
    shared.reset();
    Seconds(2.5);
    EXPECT_EQ(TurnControl::actionInProgress, 1);
}

}  // namespace
}  // namespace battle_test
