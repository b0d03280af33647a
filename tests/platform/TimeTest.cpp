// The clock in whole ticks, and timed waits that end on their nominal frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// Has no exact binary form, so adding it up frame after frame would drift; the exact comparisons
// below depend on the clock not doing that.
constexpr double kFrame = 1.0 / 60.0;

enum class Kind { Scaled, Real, Call };

// Gives the name of the call under test, for the trace messages.
const char* Name(Kind k) {
    return k == Kind::Scaled ? "WaitSeconds" : k == Kind::Real ? "WaitRealSeconds" : "Invoke";
}

Routine WaitThenNote(Kind kind, double seconds, std::vector<int64_t>& seen) {
    if (kind == Kind::Real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    // Notes the frame number and not the time, so being one frame early or late shows plainly.
    seen.push_back(Time::frameCount());
}

// Starts its wait from its own Update in frame `startFrame`, as the game's scripts do.
struct Waiter : Component {
    Kind kind = Kind::Scaled;
    double seconds = 0;
    int64_t startFrame = 0;
    std::vector<int64_t> seen;
    // Invoke calls a member function after the delay, while the two waits run as coroutines; all
    // three record into the same list.
    void Begin(Kind k, double s) {
        if (k == Kind::Call)
            Invoke(&Waiter::Note, s);
        else
            StartRoutine(WaitThenNote(k, s, seen));
    }
    void Update() override {
        // Matches in one frame at most. Tests that call Begin themselves set startFrame to -1,
        // which the frame count, rising from 0, does not reach.
        if (Time::frameCount() == startFrame) Begin(kind, seconds);
    }
    void Note() { seen.push_back(Time::frameCount()); }
};

struct FixedCounter : Component {
    int count = 0;
    void FixedUpdate() override { ++count; }
};

struct WaitCase {
    double seconds;
    int frames;  // its nominal length at 60 frames a second
};
// Frames are seconds times 60, so 2.5 s make 150.
const WaitCase kWaits[] = {{1.0 / 60.0, 1}, {0.5, 30}, {1.5, 90}, {2.5, 150}};
const int64_t kStartFrames[] = {1, 7, 45, 100, 1000};

TEST(TimedWaitTest, AWaitOfWholeFramesResumesOnItsNominalFrame) {
    for (Kind kind : {Kind::Scaled, Kind::Real, Kind::Call})
        for (bool realClock : {false, true})
            for (const WaitCase& w : kWaits)
                for (int64_t start : kStartFrames) {
                    SCOPED_TRACE(std::string(Name(kind)) + " of " + std::to_string(w.seconds) +
                                 " s from frame " + std::to_string(start) +
                                 (realClock ? ", real clock" : ""));
                    Engine::Config config;
                    config.realClock = realClock;
                    // A new engine for each combination, so frame numbers start from 0 again and
                    // no earlier wait is pending.
                    Engine engine(config);
                    auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
                    waiter->kind = kind;
                    waiter->seconds = w.seconds;
                    waiter->startFrame = start;
                    // A wait of 0.5 s begun in frame 7 is due in frame 37. The loop runs two
                    // frames further, so that a late or repeated resume is caught as well.
                    const int64_t nominal = start + w.frames;
                    while (Time::frameCount() < nominal + 2) engine.Step(kFrame);
                    EXPECT_EQ(waiter->seen, std::vector<int64_t>{nominal});
                }
}

TEST(TimedWaitTest, AWaitStartedBetweenFramesCountsFromTheLastFrame) {
    // Started before the first frame too: time 0, the wait's frames follow.
    for (const WaitCase& w : kWaits)
        for (int64_t start : {int64_t{0}, int64_t{13}}) {
            SCOPED_TRACE(std::to_string(w.seconds) + " s after frame " + std::to_string(start));
            Engine engine;
            auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
            waiter->startFrame = -1;
            for (int64_t i = 0; i < start; ++i) engine.Step(kFrame);
            // Called from outside Update, after frame `start` has ended. With 13 frames gone, a
            // wait of 1.5 s ends in frame 103.
            waiter->Begin(Kind::Scaled, w.seconds);
            waiter->Begin(Kind::Call, w.seconds);
            const int64_t nominal = start + w.frames;
            while (Time::frameCount() < nominal + 2) engine.Step(kFrame);
            EXPECT_EQ(waiter->seen, (std::vector<int64_t>{nominal, nominal}));
        }
}

TEST(TimedWaitTest, ScaledWaitsStretchByTheTimeScaleAndStillEndOnAWholeFrame) {
    struct Case {
        float scale;
        double seconds;
        int64_t frame;
    };
    // The frame is seconds divided by scale, times 60: 1.0 s at scale 0.2 takes 5 real seconds, or
    // 300 frames.
    const Case cases[] = {{0.5f, 0.5, 60}, {2.0f, 1.5, 45}, {0.25f, 0.25, 60}, {0.2f, 1.0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", " + std::to_string(c.seconds) + " s");
        Engine engine;
        auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
        waiter->startFrame = -1;
        Time::SetTimeScale(c.scale);
        waiter->Begin(Kind::Scaled, c.seconds);
        waiter->Begin(Kind::Call, c.seconds);
        waiter->Begin(Kind::Real, c.seconds);  // unscaled: its own nominal frame
        const int64_t real = std::llround(c.seconds * 60);
        while (Time::frameCount() < std::max(real, c.frame) + 2) engine.Step(kFrame);
        std::vector<int64_t> expected{real, c.frame, c.frame};
        // Resumes are recorded in time order, and the real wait may come first or last: at scale
        // 0.5 it ends at 30 against 60, at scale 2 at 90 against 45.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(waiter->seen, expected);
    }
}

TEST(ClockTest, ReadsWholeFramesTimesTheStepNotARunningSum) {
    Engine engine;
    for (int n = 1; n <= 6000; ++n) {
        engine.Step(kFrame);
        // Each 30th frame falls on a half second, which a double holds exactly, so the times can
        // be compared without a tolerance.
        if (n % 30 != 0) continue;
        ASSERT_EQ(Time::time(), n / 60.0) << "frame " << n;
        ASSERT_EQ(Time::unscaledTime(), n / 60.0) << "frame " << n;
        ASSERT_EQ(Time::TickCount(), n * 1000 / 60) << "frame " << n;
    }
    EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame));

    Engine tenths;
    for (int n = 0; n < 10; ++n) tenths.Step(0.1);
    // Adding 0.1 ten times in doubles gives slightly less than 1, so this exact match rules out a
    // plain running sum.
    EXPECT_EQ(Time::time(), 1.0);
}

TEST(ClockTest, ScaledTimeAndFixedStepsStayOnTheSameTicks) {
    struct Case {
        float scale;
        int frames;
        double time;     // scaled seconds after them
        int fixedSteps;  // of 0.02 s
    };
    // At scale 0.5, 600 frames are 10 real but 5 scaled seconds, and 5 / 0.02 gives 250 fixed
    // steps. Fixed steps follow scaled time, so scale 0 yields none.
    const Case cases[] = {
        {1.0f, 600, 10.0, 500}, {0.5f, 600, 5.0, 250}, {2.0f, 300, 10.0, 500}, {0.0f, 60, 0.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        Engine engine;
        auto* counter = CreateObject("Counter")->AddComponent<FixedCounter>();
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) engine.Step(kFrame);
        EXPECT_EQ(Time::time(), c.time);
        EXPECT_EQ(Time::unscaledTime(), c.frames / 60.0);
        EXPECT_EQ(counter->count, c.fixedSteps);
        EXPECT_FLOAT_EQ(Time::deltaTime(), static_cast<float>(kFrame * c.scale));
    }
}

TEST(ClockTest, OddDeltasAddUpToTheirSum) {
    Engine engine;
    const double dt = 1.0 / 7.0;  // not a whole number of ticks
    for (int i = 0; i < 7000; ++i) engine.Step(dt);
    // One tick of tolerance over 7000 frames: what a frame loses to rounding has to be carried
    // into later ones, or the error would build up.
    EXPECT_NEAR(Time::time(), 1000.0, 1.0 / Time::kTicksPerSecond);
}

TEST(ClockTest, SkippingToTheNextTimerLandsOnTheTickItFallsDueOn) {
    struct Case {
        float scale;
        double seconds;
        int64_t startFrame;
    };
    const Case cases[] = {{1.0f, 1.5, 7}, {1.0f, 0.123456, 3}, {0.3f, 2.5, 11}, {2.0f, 0.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", " + std::to_string(c.seconds) + " s");
        Engine engine;
        auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
        waiter->startFrame = -1;
        for (int64_t i = 0; i < c.startFrame; ++i) engine.Step(kFrame);
        Time::SetTimeScale(c.scale);
        // Scaled time, read before the wait begins, because the wait is measured on the same
        // clock.
        const double due = Time::time() + c.seconds;
        waiter->Begin(Kind::Scaled, c.seconds);
        ASSERT_TRUE(engine.SkipToNextTimer());
        // However far the skip goes, it counts as a single frame.
        EXPECT_EQ(waiter->seen, std::vector<int64_t>{c.startFrame + 1});
        EXPECT_TRUE(Time::Reached(Time::time(), due));
        // One tick earlier the wait was not yet due, so the skip did not overshoot.
        EXPECT_FALSE(Time::Reached(Time::time() - 1.0 / Time::kTicksPerSecond, due));
    }

    // Capped at a frame, as the battle benchmark skips: the same nominal frame as plain stepping.
    Engine engine;
    auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
    waiter->startFrame = -1;
    for (int i = 0; i < 7; ++i) engine.Step(kFrame);
    waiter->Begin(Kind::Scaled, 1.5);
    waiter->Begin(Kind::Call, 0.5);
    // Each skip advances by one frame length at most. When it reports no timer left, plain steps
    // carry on, so the loop still reaches frame 100.
    while (Time::frameCount() < 100)
        if (!engine.SkipToNextTimer(kFrame)) engine.Step(kFrame);
    // From frame 7, 0.5 s are 30 frames and 1.5 s are 90, which gives 37 and 97.
    EXPECT_EQ(waiter->seen, (std::vector<int64_t>{37, 97}));
    EXPECT_EQ(Time::time(), 100 / 60.0);
}

TEST(ClockTest, AFrameOrAWaitThatIsNotANumberIsLoggedAndLastsNothing) {
    Engine engine;
    LogCapture log;
    engine.Step(std::numeric_limits<double>::quiet_NaN());
    // The frame still counts although it lasts nothing: the number goes up and the time stays at
    // 0.
    EXPECT_EQ(Time::frameCount(), 1);
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    engine.Step(std::numeric_limits<double>::infinity());
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(std::isfinite(Time::time()));

    Engine fresh;
    auto* waiter = CreateObject("Waiter")->AddComponent<Waiter>();
    waiter->startFrame = -1;
    waiter->Begin(Kind::Scaled, std::numeric_limits<double>::quiet_NaN());
    // The warning comes when the wait begins, before any frame; the same capture already holds the
    // two from above.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    fresh.Step(kFrame);
    // A wait that lasts nothing still ends on the next frame and not inside Begin.
    EXPECT_EQ(waiter->seen, std::vector<int64_t>{1});
}

}  // namespace
