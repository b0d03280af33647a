/*
 * Steps a real Engine in small fixed slices of time and checks where tweened objects stand, how
 * often the completion callbacks ran and when a tween has to stop. The tests start tweens through
 * Tween, then move time forward with Run or with their own step loops, so expected positions
 * follow from elapsed time against duration. Callbacks capture locals of the test by reference and
 * count or set a flag. The waits usually end well before or after a tween's duration, so that a
 * single frame more or less does not decide the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/TweenPath.h"
#include "platform/TweenRunner.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    TweenTest() : assets_(testing_support::EngineTestData()) {}

    void Run(double seconds, double dt = 1.0 / 60.0) {
        // Adding up dt leaves rounding error, and the 1e-9 margin keeps it from causing an extra
        // step: 0.6 s at 1/60 gives 36 steps, not 37.
        for (double t = 0.0; t < seconds - 1e-9; t += dt) engine_.Step(dt);
    }

    // Declared before engine_, so the asset directory is in place when the engine is constructed
    // and is released only after the engine is gone.
    testing_support::ScopedAssetDir assets_;
    Engine engine_;
};

TEST_F(TweenTest, EveryEaseEndsExactlyAtItsTargetAndCompletesOnce) {
    const Vector3 target(1.3f, -2.7f, 0.1f);
    std::vector<SceneObject*> movers;
    int completed = 0;
    // Walks the enum by number up to punch, so an ease added after punch would not be covered
    // here.
    for (int ease = 0; ease <= static_cast<int>(EaseType::punch); ++ease) {
        SceneObject* o = CreateObject("Mover" + std::to_string(ease));
        o->transform().SetPosition(Vector3(-4.0f, 0.5f, 9.0f));
        Tween::MoveTo(o, target, 0.7f, static_cast<EaseType>(ease), 0.0f, false, [&] { ++completed; });
        movers.push_back(o);
    }
    // 0.6 s of the 0.7 s duration: no ease may have arrived or reported completion yet. The next
    // 0.2 s carries all of them past the end.
    Run(0.6);
    for (SceneObject* o : movers) EXPECT_NE(o->transform().position(), target) << o->name();
    EXPECT_EQ(completed, 0);
    Run(0.2);
    for (SceneObject* o : movers) EXPECT_EQ(o->transform().position(), target) << o->name();
    EXPECT_EQ(completed, static_cast<int>(movers.size()));
    // More time after the end shows that a finished tween does not call its callback again.
    Run(0.5);
    EXPECT_EQ(completed, static_cast<int>(movers.size()));
}

TEST_F(TweenTest, ScaleRotationAndValueTweensLandExactly) {
    SceneObject* o = CreateObject("Box");
    float value = 0.0f;
    Tween::ScaleTo(o, Vector3(2.0f, 0.5f, 3.0f), 0.5f, EaseType::easeInOutQuad);
    Tween::RotateTo(o, Vector3(0.0f, 270.0f, 0.0f), 0.5f, EaseType::linear);
    Tween::ValueTo(o, 10.0f, -3.0f, 0.5f, EaseType::easeOutCubic, [&](float v) { value = v; });
    // Half of the 0.5 s, so the linear turn of -90 degrees stands at -45, which is 315. Going the
    // long way it would be at 135. One frame is worth 3 degrees, so a tolerance of 1 also catches
    // a turn that is a frame late.
    Run(0.25);
    // Rotation goes the short way: from 0 to 270 is a quarter turn backwards.
    EXPECT_NEAR(Mathf::DeltaAngle(o->transform().eulerAngles().y, 315.0f), 0.0f, 1.0f);
    Run(0.3);
    EXPECT_EQ(o->transform().localScale(), Vector3(2.0f, 0.5f, 3.0f));
    const Quaternion q = o->transform().rotation(), goal = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    // Compared component by component with ==, so the final rotation must match the goal without
    // any tolerance.
    EXPECT_TRUE(q.x == goal.x && q.y == goal.y && q.z == goal.z && q.w == goal.w);
    EXPECT_EQ(value, -3.0f);
}

TEST_F(TweenTest, NewTweenOnTheSamePropertyReplacesTheOld) {
    SceneObject* o = CreateObject("Unit");
    int firstDone = 0, secondDone = 0;
    Tween::MoveTo(o, Vector3(10, 0, 0), 1.0f, EaseType::linear, 0.0f, false, [&] { ++firstDone; });
    Tween::ScaleTo(o, Vector3(2, 2, 2), 1.0f, EaseType::linear);
    Run(0.5);
    Tween::MoveTo(o, Vector3(0, 0, -5), 1.0f, EaseType::linear, 0.0f, false, [&] { ++secondDone; });
    // Reaches 1.7 s in total, past the 1.0 s at which the first move would have ended, so a
    // replaced tween that was still alive would have raised firstDone.
    Run(1.2);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, -5));
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    // The scale tween on the same object was a different property and ran to its end.
    EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, TweenOfADestroyedObjectStopsSilently) {
    SceneObject* o = CreateObject("Doomed");
    SceneObject* other = CreateObject("Other");
    bool done = false;
    Tween::MoveTo(o, Vector3(5, 0, 0), 1.0f, EaseType::linear, 0.0f, false, [&] { done = true; });
    Tween::MoveTo(other, Vector3(5, 0, 0), 2.0f, EaseType::linear);
    Run(0.3);
    LogCapture cap;
    Destroy(o);
    // 1.3 s in total: the destroyed object's tween would have completed by now, while the other, 2
    // s long, is still running and accounts for the count of 1.
    Run(1.0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(cap.Lines().empty());
    EXPECT_EQ(TweenRunner::Existing()->count(), 1u);

    Tween::Stop(other);
    const Vector3 stoppedAt = other->transform().position();
    // Without the stop, this wait would carry the 2 s tween to its end at x = 5.
    Run(1.0);
    EXPECT_EQ(other->transform().position(), stoppedAt);
    EXPECT_FALSE(Tween::IsTweening(other));
}

TEST_F(TweenTest, EaseOutBackOvershootsThenSettles) {
    SceneObject* o = CreateObject("Unit");
    // The ease is chosen by its number, so reordering EaseType would change which curve is tested.
    Tween::MoveTo(o, Vector3(10, 0, 0), 1.0f, static_cast<EaseType>(27));
    float furthest = 0.0f;
    float previous = 0.0f;
    bool cameBack = false;
    // 60 steps of 1/50 s make 1.2 s, enough to see the overshoot, the way back and the rest at 10
    // after the 1 s duration.
    for (int i = 0; i < 60; ++i) {
        engine_.Step(1.0 / 50.0);
        const float x = o->transform().position().x;
        furthest = std::max(furthest, x);
        if (x < previous) cameBack = true;
        previous = x;
    }
    EXPECT_GT(furthest, 10.5f);
    EXPECT_TRUE(cameBack);
    EXPECT_EQ(o->transform().position().x, 10.0f);
}

TEST_F(TweenTest, PathTweenPassesThroughItsNodesAndFacesAlongTheLastStretch) {
    ASSERT_TRUE(engine_.scenes().LoadNow("TweenPaths"));
    SceneObject* unit = SceneObject::Find("Unit");
    const std::vector<Vector3> nodes = {{0, 0, 0}, {4, 0, 2}, {8, 0, 0}, {8, 0, 6}};
    Tween::PutOnPath(unit, "PathEnnemi1", 0.0f);
    EXPECT_EQ(unit->transform().position(), nodes[0]);
    // Four nodes make three stretches with an equal share of the parameter each, so 1/3 is node 1
    // although the last stretch is longer than the others.
    EXPECT_EQ(Tween::PointOnPath("PathEnnemi1", 1.0f / 3.0f), nodes[1]);

    bool done = false;
    Tween::MoveAlongPath(unit, "PathEnnemi1", 1.2f, EaseType::linear, true, 0.05f, 0.0f, false,
                         [&] { done = true; });
    std::vector<float> nearest(nodes.size(), std::numeric_limits<float>::max());
    // 240 steps of 5 ms add up to the 1.2 s duration. The path is about 15 units long, so a step
    // covers some 0.06 and a node passed on the way shows up as a small distance.
    for (int i = 0; i < 240 && !done; ++i) {
        engine_.Step(1.0 / 200.0);
        for (std::size_t k = 0; k < nodes.size(); ++k)
            nearest[k] = std::min(nearest[k], Vector3::Distance(unit->transform().position(), nodes[k]));
    }
    ASSERT_TRUE(done);
    // It set out from node 0 (put there above); the curve then runs through every other node.
    for (std::size_t k = 1; k < nodes.size(); ++k) EXPECT_LT(nearest[k], 0.05f) << "node " << k;
    EXPECT_EQ(unit->transform().position(), nodes.back());
    // The last stretch runs from (8, 0, 0) to (8, 0, 6), straight along z. A dot product above
    // 0.95 allows about 18 degrees of deviation from it.
    EXPECT_GT(Vector3::Dot(unit->transform().forward(), Vector3::forward), 0.95f);

    // A path of plain points, named apart from its object.
    EXPECT_EQ(Tween::PointOnPath("PathEscalier1", 0.5f), Vector3(0, 1, 1));
    LogCapture cap;
    EXPECT_EQ(Tween::PointOnPath("PathNowhere", 0.5f), Vector3::zero);
    EXPECT_TRUE(cap.Contains("Tween path 'PathNowhere' not found"));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPausedAndDelaysWait) {
    SceneObject* menu = CreateObject("Menu");
    SceneObject* unit = CreateObject("Unit");
    SceneObject* late = CreateObject("Late");
    Tween::MoveTo(menu, Vector3(0, 100, 0), 0.5f, EaseType::easeOutQuad, 0.0f, true);
    Tween::MoveTo(unit, Vector3(3, 0, 0), 0.5f, EaseType::linear);
    Tween::MoveTo(late, Vector3(3, 0, 0), 0.5f, EaseType::linear, 1.0f, true);
    Time::SetTimeScale(0.0f);
    // With the time scale at 0 the menu tween still finishes because it ignores the scale, the
    // unit's does not advance, and the late one is inside its 1 s delay.
    Run(0.6);
    EXPECT_EQ(menu->transform().position(), Vector3(0, 100, 0));
    EXPECT_EQ(unit->transform().position(), Vector3::zero);
    EXPECT_EQ(late->transform().position(), Vector3::zero);
    // At 1.2 s the delay is over and the late tween is 0.2 s into its 0.5 s.
    Run(0.6);
    EXPECT_GT(late->transform().position().x, 0.0f);
    Time::SetTimeScale(1.0f);
    Run(0.6);
    EXPECT_EQ(unit->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(late->transform().position(), Vector3(3, 0, 0));
}

}  // namespace
