/*
 * Checks delayed calls on components and the millisecond tick counter. Invoke schedules a member
 * function after a delay in scaled time, and Engine::Step runs the calls that have come due, by
 * due time and then by order of scheduling. Caller writes its tag, the operation and the frame
 * number into a list, so one comparison shows which calls ran, in what order and when. The first
 * step of an engine is frame 1. The tick tests use an engine on the virtual clock and one on the
 * real clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Writes "tag.Op@frame" for every delayed call that reaches it.
struct Caller : Component {
    std::string tag;
    // Must point to a list before an operation runs, since Note writes through it unchecked.
    std::vector<std::string>* seen = nullptr;
    // Lets a test act from inside a running call, for instance to destroy or cancel others that
    // are due.
    std::function<void()> onA;
    void Note(const char* op) { seen->push_back(tag + "." + op + "@" + std::to_string(Time::frameCount())); }
    void A() {
        Note("A");
        if (onA) onA();
    }
    void B() { Note("B"); }
};

// A component type to which the operations of Caller do not belong.
struct Other : Component {};

class InvokeTest : public ::testing::Test {
  protected:
    Caller* Make(const std::string& tag, Transform* parent = nullptr) {
        SceneObject* o = CreateObject(tag, parent);
        auto* c = o->AddComponent<Caller>();
        c->tag = tag;
        c->seen = &seen_;
        return c;
    }
    void Steps(int count, double dt) {
        for (int i = 0; i < count; ++i) engine_.Step(dt);
    }
    Engine engine_;
    std::vector<std::string> seen_;
};

using Strings = std::vector<std::string>;

TEST_F(InvokeTest, RunsOnceAtItsScaledTimeAndNeverBefore) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double delay;
        float timeScale;
        double step;
        int frame;  // the frame it runs in
        bool warns;
    };
    // With steps of 0.2 the time is 0.4 after two frames and 0.6 after three, so a delay of 0.5
    // runs in the third. At half scale a step of 0.25 counts as 0.125, so the same delay takes
    // four.
    const Case cases[] = {
        {0.5, 1.0f, 0.25, 2, false},  // due exactly at the end of the second frame
        {0.5, 1.0f, 0.2, 3, false},  {0.5, 0.5f, 0.25, 4, false},  // scaled time, like WaitSeconds
        {0.0, 1.0f, 0.1, 1, false},                                // never in the frame that scheduled it
        {-3.0, 1.0f, 0.1, 1, false},                               // a delay already past counts as none
        {nan, 1.0f, 0.1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " scale " + std::to_string(c.timeScale));
        // A new engine for each case starts the frame numbers afresh, which the expected frame
        // relies on.
        Engine engine;
        std::vector<std::string> seen;
        auto* host = CreateObject("Host")->AddComponent<Caller>();
        host->tag = "h";
        host->seen = &seen;
        Time::SetTimeScale(c.timeScale);
        LogCapture log;
        host->Invoke(&Caller::A, c.delay);
        // A delay that is not a number gets a warning and is then treated as no delay.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1u : 0u);
        EXPECT_TRUE(host->IsInvoking());
        EXPECT_TRUE(seen.empty());
        // The three extra frames would show a call that ran twice.
        for (int i = 0; i < c.frame + 3; ++i) engine.Step(c.step);
        EXPECT_EQ(seen, Strings{"h.A@" + std::to_string(c.frame)});
        EXPECT_FALSE(host->IsInvoking());
    }
}

TEST_F(InvokeTest, SeveralPendingEachRunOnceByDueTimeThenSchedulingOrder) {
    Caller* a = Make("a");
    Caller* b = Make("b");
    a->Invoke(&Caller::A, 0.3);
    b->Invoke(&Caller::A, 0.1);
    a->Invoke(&Caller::B, 0.3);
    b->Invoke(&Caller::B, 0.2);
    a->Invoke(&Caller::A, 0.1);  // the same operation twice runs twice
    engine_.Step(1.0);           // one long frame crosses every due time
    Steps(3, 1.0);
    // Due at 0.1 are b.A and a.A, in the order they were scheduled, then b.B at 0.2, then a.A and
    // a.B at 0.3. All carry frame 1, the long one.
    EXPECT_EQ(seen_, (Strings{"b.A@1", "a.A@1", "b.B@1", "a.A@1", "a.B@1"}));

    // Stepped finely, each runs in the frame its time is reached.
    seen_.clear();
    b->Invoke(&Caller::B, 0.5);
    a->Invoke(&Caller::A, 0.25);
    Steps(6, 0.125);
    // Four frames have passed before these are scheduled. At 0.125 a step, 0.25 takes two more
    // frames and 0.5 takes four, giving frames 6 and 8.
    EXPECT_EQ(seen_, (Strings{"a.A@6", "b.B@8"}));
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_FALSE(b->IsInvoking());
}

TEST_F(InvokeTest, DroppedWhenItsObjectGoesAwayOrInactiveButNotWhenOnlyTheComponentIsDisabled) {
    struct Case {
        const char* name;
        std::function<void(Caller*)> act;
        bool runs;
    };
    const Case cases[] = {
        {"destroyed at once", [](Caller* c) { DestroyImmediate(c->object()); }, false},
        {"destroyed at the end of the frame", [](Caller* c) { Destroy(c->object()); }, false},
        {"component destroyed", [](Caller* c) { DestroyImmediate(c); }, false},
        {"parent destroyed", [](Caller* c) { DestroyImmediate(&c->transform().parent()->object()); }, false},
        {"deactivated and activated again",
         [](Caller* c) {
             c->object()->SetActive(false);
             c->object()->SetActive(true);
         },
         false},
        {"parent deactivated", [](Caller* c) { c->transform().parent()->object().SetActive(false); }, false},
        {"cancelled", [](Caller* c) { c->CancelInvoke(); }, false},
        {"component disabled", [](Caller* c) { c->SetEnabled(false); }, true},
        {"another component of the object destroyed",
         [](Caller* c) { DestroyImmediate(c->object()->AddComponent<Other>()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen_.clear();
        // The references test false once their target is destroyed, so the loop can tell below
        // whether the parent is still there to clean up.
        Ref<SceneObject> parent(CreateObject("Parent"));
        Caller* host = Make("h", &parent->transform());
        host->Invoke(&Caller::A, 0.75);  // after a destruction deferred from frame 2 has happened
        Ref<Caller> watch(host);
        engine_.Step(0.25);
        // Acts after one frame, while the call still has 0.5 s to go. The four frames that follow
        // reach 1.25 s, well past its time.
        c.act(host);
        Steps(4, 0.25);
        EXPECT_EQ(seen_.size(), c.runs ? 1u : 0u);
        EXPECT_FALSE(watch && watch->IsInvoking());
        if (parent) DestroyImmediate(parent.get());
    }
}

TEST_F(InvokeTest, ACallDueWithAnotherCanDestroyOrCancelItAndOneItSchedulesWaitsAFrame) {
    Caller* first = Make("first");
    Caller* doomed = Make("doomed");
    Caller* cancelled = Make("cancelled");
    Caller* self = Make("self");
    // Everything below is due in the same frame and first runs first, so doomed and cancelled lose
    // their calls before their turn. The call it schedules with no delay waits for frame 2.
    first->onA = [&] {
        DestroyImmediate(doomed->object());
        cancelled->CancelInvoke();
        first->Invoke(&Caller::B, 0.0);
    };
    // Destroys its own object from inside its own call; A has already been noted by then.
    self->onA = [&] { DestroyImmediate(self->object()); };
    first->Invoke(&Caller::A, 0.5);
    doomed->Invoke(&Caller::A, 0.5);
    cancelled->Invoke(&Caller::A, 0.5);
    self->Invoke(&Caller::A, 0.5);
    self->Invoke(&Caller::B, 0.5);  // its object is gone by then
    engine_.Step(0.5);
    EXPECT_EQ(seen_, (Strings{"first.A@1", "self.A@1"}));
    Steps(3, 0.5);
    EXPECT_EQ(seen_, (Strings{"first.A@1", "self.A@1", "first.B@2"}));
}

TEST_F(InvokeTest, RefusedOnAnInactiveObjectOrForAnotherComponentType) {
    Caller* host = Make("h");
    host->object()->SetActive(false);
    LogCapture log;
    host->Invoke(&Caller::A, 0.1);
    EXPECT_TRUE(log.Contains("Invoke not scheduled: object 'h' is inactive"));
    // Activating the object does not bring the refused call back, as the empty list at the end
    // shows.
    host->object()->SetActive(true);
    auto* other = host->object()->AddComponent<Other>();
    // The call compiles through a Component pointer, so the mismatch between Other and Caller is
    // found only at run time.
    Component* base = other;
    base->Invoke(&Caller::A, 0.1);
    EXPECT_TRUE(log.Contains("Invoke on 'h' refused: the operation belongs to another component type"));
    EXPECT_FALSE(other->IsInvoking());
    Steps(3, 0.1);
    EXPECT_TRUE(seen_.empty());
}

TEST_F(InvokeTest, SkippingToTheNextTimerReachesAPendingCallInOneFrame) {
    Caller* host = Make("h");
    host->Invoke(&Caller::A, 30.0);
    host->Invoke(&Caller::B, 45.0);
    // Returns true while a call is pending and moves to its due time, first 30 s and then 45 s.
    // With none left it returns false.
    EXPECT_TRUE(engine_.SkipToNextTimer());
    EXPECT_EQ(seen_, Strings{"h.A@1"});
    EXPECT_NEAR(Time::time(), 30.0, 1e-6);
    EXPECT_TRUE(engine_.SkipToNextTimer());
    EXPECT_EQ(seen_, (Strings{"h.A@1", "h.B@2"}));
    EXPECT_FALSE(engine_.SkipToNextTimer());
}

// Ticks read after each frame of a fixed stepping, with a paused stretch in the middle.
std::vector<int> TicksOfARun() {
    Engine engine;
    // The first entry is read before any step, so entry n is the value after n frames.
    std::vector<int> ticks{Time::TickCount()};
    for (int i = 0; i < 90; ++i) {
        // Scale 0 covers frames 31 to 60.
        Time::SetTimeScale(i >= 30 && i < 60 ? 0.0f : 1.0f);
        engine.Step(1.0 / 60.0);
        ticks.push_back(Time::TickCount());
    }
    return ticks;
}

TEST(TickCountTest, OnTheVirtualClockReplaysAndFollowsUnscaledTime) {
    const std::vector<int> run = TicksOfARun();
    // Two runs with an engine each must agree entry by entry, so the ticks depend only on the
    // steps.
    EXPECT_EQ(TicksOfARun(), run);
    EXPECT_EQ(run[0], 0);
    EXPECT_EQ(run[30], 500);   // 30 frames of 1/60 s
    EXPECT_EQ(run[60], 1000);  // a paused game still ticks
    EXPECT_EQ(run[90], 1500);

    Engine engine;
    // This is 2147483500 ms, 147 below the largest signed 32-bit value. Another 250 ms passes it,
    // and the counter continues at -2147483546.
    engine.Step(2147483.5);
    EXPECT_EQ(Time::TickCount(), 2147483500);
    engine.Step(0.25);  // past 2^31 ms it wraps like a signed 32-bit counter
    EXPECT_EQ(Time::TickCount(), static_cast<int>(2147483750LL - 4294967296LL));
}

TEST(TickCountTest, OnTheRealClockFollowsTheSystemNotTheSteps) {
    Engine::Config config;
    config.realClock = true;
    Engine engine(config);
    const int start = Time::TickCount();
    engine.Step(1000.0);
    const int stepped = Time::TickCount();
    // The limit is loose enough for a slow machine, while a counter that followed the step would
    // have moved by 1000000.
    EXPECT_LT(stepped - start, 100000);  // a 1000 s step does not move it
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // The sleep lasts at least 30 ms, so the counter has to move by at least that much.
    EXPECT_GE(Time::TickCount() - stepped, 30);
}

}  // namespace
