/*
 * Exercises coroutine routines on a component: when their bodies first run, what resumes them and
 * what ends them. The coroutines append strings or deltas to vectors owned by the test, and the
 * test compares those vectors after moving the clock itself. No frame passes except through Step
 * or SkipToNextTimer, so order and timing can be checked exactly. The coroutines hold references
 * to the test's data, which must therefore stay alive for as long as they may resume.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    RoutineTest() {
        // CreateObject takes no engine argument; engine_ is a member, so it is already built when
        // this body runs.
        obj_ = CreateObject("Host");
        host_ = obj_->AddComponent<Host>();
    }
    Engine engine_;
    SceneObject* obj_ = nullptr;
    Host* host_ = nullptr;
    std::vector<std::string> seen_;
};

// The tag is taken by value because the coroutine outlives the caller's temporary string and reads
// it again after the wait.
Routine Steps(std::vector<std::string>& seen, std::string tag, double seconds) {
    seen.push_back(tag + ":begin");
    co_await WaitSeconds{seconds};
    seen.push_back(tag + ":end");
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitAndSecondsFollowTheTimeScale) {
    host_->StartRoutine(Steps(seen_, "a", 1.0));
    EXPECT_EQ(seen_, std::vector<std::string>{"a:begin"});
    Time::SetTimeScale(0.5f);
    // At half speed this step adds 0.5 scaled seconds, short of the 1.0 wait; the second one
    // completes it.
    engine_.Step(1.0);
    EXPECT_EQ(seen_.size(), 1u);
    engine_.Step(1.0);
    EXPECT_EQ(seen_.back(), "a:end");
}

TEST_F(RoutineTest, RoutinesOfOneFrameResumeInStartOrder) {
    host_->StartRoutine(Steps(seen_, "late", 0.5));
    host_->StartRoutine(Steps(seen_, "early", 0.1));
    host_->StartRoutine(Steps(seen_, "same", 0.5));
    // One frame passes both due times. "early" was due at 0.1 but still resumes second, because
    // start order decides and not due time.
    engine_.Step(1.0);
    EXPECT_EQ(seen_, (std::vector<std::string>{"late:begin", "early:begin", "same:begin", "late:end", "early:end",
                                               "same:end"}));
}

TEST_F(RoutineTest, StoppedWithItsObjectAndNeverResumedAfterItsOwnerDied) {
    RoutineHandle h = host_->StartRoutine(Steps(seen_, "a", 0.1));
    obj_->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Activating the object again must not revive the stopped routine, so its end line stays
    // unwritten.
    obj_->SetActive(true);
    engine_.Step(1.0);
    EXPECT_EQ(seen_.size(), 1u);

    RoutineHandle h2 = host_->StartRoutine(Steps(seen_, "b", 0.1));
    DestroyImmediate(obj_);
    EXPECT_FALSE(h2.IsRunning());
    engine_.Step(1.0);
    EXPECT_EQ(seen_.back(), "b:begin");

    // Starting on an inactive object is refused.
    SceneObject* off = CreateObject("Off");
    auto* offHost = off->AddComponent<Host>();
    off->SetActive(false);
    // Not even "c:begin" may appear: calling Steps only creates the coroutine, and a refused start
    // leaves its body unrun.
    EXPECT_FALSE(offHost->StartRoutine(Steps(seen_, "c", 0.1)).IsRunning());
    EXPECT_EQ(seen_.back(), "b:begin");
}

Routine StopsItself(Component* self, std::vector<std::string>& seen) {
    seen.push_back("before");
    self->object()->SetActive(false);
    // The routine is still executing when its object goes inactive, so it runs on to its next
    // co_await and ends there.
    seen.push_back("after");
    co_await NextFrame{};
    seen.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDisablesItsOwnObjectEndsAtItsNextWait) {
    RoutineHandle h = host_->StartRoutine(StopsItself(host_, seen_));
    EXPECT_FALSE(h.IsRunning());
    engine_.Step(0.1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"before", "after"}));
}

// The flag is a reference so that the condition sees the test's later changes to it.
Routine Until(std::vector<std::string>& seen, const bool& flag) {
    co_await WaitUntil{[&] { return flag; }};
    seen.push_back("passed");
}

TEST_F(RoutineTest, WaitUntilTestsFirstAndWaitsOnlyWhileFalse) {
    bool flag = true;
    // The condition already holds, so the routine passes inside StartRoutine with no frame
    // stepped.
    host_->StartRoutine(Until(seen_, flag));
    EXPECT_EQ(seen_.size(), 1u);

    flag = false;
    host_->StartRoutine(Until(seen_, flag));
    engine_.Step(0.1);
    EXPECT_EQ(seen_.size(), 1u);
    flag = true;
    engine_.Step(0.1);
    EXPECT_EQ(seen_.size(), 2u);
}

Routine Fixed(std::vector<float>& deltas, int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFixedStep{};
        deltas.push_back(Time::deltaTime());
    }
}

TEST_F(RoutineTest, FixedStepWaitsSeeTheFixedDelta) {
    std::vector<float> deltas;
    host_->StartRoutine(Fixed(deltas, 3));
    engine_.Step(0.05);  // two fixed steps of 0.02 fit in this frame
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[0], Time::fixedDeltaTime());
    // Five fixed steps fit in 0.10 s altogether, but the routine asked for three and ends after
    // one more.
    engine_.Step(0.05);
    EXPECT_EQ(deltas.size(), 3u);
}

Routine Outer(std::vector<std::string>& seen) {
    seen.push_back("outer:begin");
    // The inner routine runs to its own first wait within the same StartRoutine call.
    co_await Steps(seen, "inner", 1.0);
    seen.push_back("outer:end");
}

Routine AwaitHandle(std::vector<std::string>& seen, RoutineHandle other) {
    co_await other;
    seen.push_back("waiter:end");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    RoutineHandle outer = host_->StartRoutine(Outer(seen_));
    EXPECT_EQ(seen_, (std::vector<std::string>{"outer:begin", "inner:begin"}));
    host_->StartRoutine(AwaitHandle(seen_, outer));
    engine_.Step(0.5);
    EXPECT_EQ(seen_.size(), 2u);
    // Now 1.1 s have passed, so inner and outer end; the extra step leaves a frame for the waiter
    // to resume.
    engine_.Step(0.6);
    engine_.Step(0.1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:end",
                                               "waiter:end"}));
    EXPECT_FALSE(outer.IsRunning());
}

TEST_F(RoutineTest, StoppingAnOuterRoutineStopsTheOneItAwaits) {
    RoutineHandle outer = host_->StartRoutine(Outer(seen_));
    outer.Stop();
    // Long enough for the inner wait to end, had it survived the stop.
    engine_.Step(2.0);
    EXPECT_EQ(seen_, (std::vector<std::string>{"outer:begin", "inner:begin"}));
}

TEST_F(RoutineTest, SkippingToTheNextTimerCostsOneFrame) {
    host_->StartRoutine(Steps(seen_, "long", 30.0));
    const auto frame = Time::frameCount();
    EXPECT_TRUE(engine_.SkipToNextTimer());
    EXPECT_EQ(seen_.back(), "long:end");
    EXPECT_EQ(Time::frameCount(), frame + 1);
    EXPECT_NEAR(Time::time(), 30.0, 1e-6);
    // The one timer has fired, so there is nothing left to skip to.
    EXPECT_FALSE(engine_.SkipToNextTimer());
}

}  // namespace
