/*
 * Drives a CameraControl rig frame by frame through a real Engine, feeding it synthetic touches
 * and reading back positions and public fields. The fixture builds a rig with a child main camera,
 * and each test then requests travel, pan, zoom or shake and steps time with Frame. CameraOccupe
 * and the input feed are reached through static calls and outlive a single test, so the fixture
 * resets both at each end. Touches act only when a frame is stepped, so the number and order of
 * Frame calls are part of what is tested.
 */
#include "battle/camera/CameraControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "battle/board/Tile.h"
#include "battle/camera/CameraComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kTol = 1e-4f;

// The raw pointers refer to objects made through the engine and are not deleted here. engine_ is a
// member, so it exists before the constructor body creates objects and is still alive while the
// destructor body runs.
class CameraControlTest : public ::testing::Test {
  protected:
    CameraControlTest() {
        engine::InputFeed::Reset();
        CameraControl::CameraOccupe = false;
        rigObj_ = engine::CreateObject("CameraRig");
        rigObj_->transform().SetPosition(Vector3(0, -3, 0));
        rig_ = rigObj_->AddComponent<CameraControl>();
        camObj_ = engine::CreateObject("Main Camera", &rigObj_->transform());
        camObj_->SetTag("MainCamera");
        camObj_->transform().SetLocalPosition(Vector3(0, 0, -30));
        cam_ = camObj_->AddComponent<engine::Camera>();
        // Wide bounds unless a test is about them.
        rig_->minPosX = rig_->minPosZ = -1000.0f;
        rig_->maxPosX = rig_->maxPosZ = 1000.0f;
        // The first frame runs the rig's start-up, which clears CameraenMvt, shake and
        // CameraOccupe and sets the height to -3. Without it, state set by a test before its own
        // first frame would be lost.
        Frame();
    }
    ~CameraControlTest() override {
        engine::InputFeed::Reset();
        CameraControl::CameraOccupe = false;
    }

    void Frame(double dt = 0.02) { engine_.Step(dt); }
    Vector3 RigPos() const { return rigObj_->transform().position(); }

    // Runs frames until the travel ends; the number of frames it took, or none within the limit.
    std::optional<int> FramesUntilArrival(double dt, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            Frame(dt);
            if (!rig_->CameraenMvt) return i;
        }
        return std::nullopt;
    }

    // One finger down, then moved by `delta` pixels in the next frame.
    void Drag(Vector2 from, Vector2 delta, double dt = 0.02) {
        engine::InputFeed::TouchBegin(0, from);
        Frame(dt);
        engine::InputFeed::TouchMove(0, from + delta);
        Frame(dt);
    }

    engine::Engine engine_;
    testing_support::ScopedUserData prefs_;
    engine::SceneObject* rigObj_ = nullptr;
    engine::SceneObject* camObj_ = nullptr;
    CameraControl* rig_ = nullptr;
    engine::Camera* cam_ = nullptr;
};

// Frames a fling at full speed keeps the rig moving, and the distance it covers, with step `dt` per frame.
struct Inertia {
    int frames = 0;
    float distance = 0.0f;
};
// Independent model of the pan: each frame moves by the current speed and only then loses
// kPanDecay, so the first frame runs at the full kMaxPanSpeed. Tests compare the rig with this
// sum, which makes the order of those two steps significant.
Inertia FullSpeedFling(float dt) {
    Inertia out;
    for (float speed = CameraControl::kMaxPanSpeed; speed > 0.0f; speed -= CameraControl::kPanDecay) {
        ++out.frames;
        out.distance += speed * dt;
    }
    return out;
}

TEST_F(CameraControlTest, CreationMakesTheRigTheInstanceWithTheMainCameraAndStartResetsItsState) {
    EXPECT_EQ(CameraControl::instance.get(), rig_);
    EXPECT_EQ(rig_->thisT, &rigObj_->transform());
    EXPECT_EQ(rig_->camT, &camObj_->transform());

    engine::SceneObject* other = engine::CreateObject("OtherRig");
    other->transform().SetPosition(Vector3(2, 7, 4));
    // The newest rig takes over as the instance. The values set below are written before its first
    // frame, so they show that start-up overwrites them; x and z survive while y goes from 7 to
    // -3.
    auto* second = other->AddComponent<CameraControl>();
    second->CameraenMvt = true;
    second->shake = 3.0f;
    CameraControl::CameraOccupe = true;
    Frame();
    EXPECT_EQ(CameraControl::instance.get(), second);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_FALSE(second->CameraenMvt);
    EXPECT_EQ(second->shake, 0.0f);
    EXPECT_EQ(other->transform().position(), Vector3(2, -3, 4));
}

// The target's own height is ignored and 15 is added to its z. In the first case the target (5, 0,
// 2) ends near x 5 and z 17, with y still -3.
TEST_F(CameraControlTest, TravelEndsFifteenBeyondTheTargetAtRigHeight) {
    struct Case {
        Vector3 start, target;
        float duration;
        double dt;
    };
    const Case cases[] = {
        {{0, -3, 0}, {5, 0, 2}, 0.5f, 0.02},
        {{-8, -3, 20}, {12, 4, -30}, 1.0f, 1.0 / 60.0},
        {{3, -3, 3}, {-40, -1, 7}, 2.0f, 0.1},
        {{1, -3, 1}, {6, 0, 6}, 0.0f, 0.02},
    };
    for (const Case& c : cases) {
        rigObj_->transform().SetPosition(c.start);
        rig_->MouvementCamera(c.target, c.duration);
        EXPECT_TRUE(rig_->CameraenMvt);
        const std::optional<int> frames = FramesUntilArrival(c.dt);
        ASSERT_TRUE(frames) << "target x " << c.target.x;
        const Vector3 p = RigPos();
        EXPECT_LT(std::fabs(p.x - c.target.x), CameraControl::kArriveTolerance);
        EXPECT_LT(std::fabs(p.z - (c.target.z + 15.0f)), CameraControl::kArriveTolerance);
        EXPECT_EQ(p.y, -3.0f);
        EXPECT_EQ(rig_->moveDir, Vector3::zero);
        // With no duration there is no curve to follow, so the first frame must already land on
        // the destination.
        if (c.duration == 0.0f) {
            EXPECT_EQ(*frames, 1);
        }
        // Close enough to end only near the last step of the curve, never early on.
        EXPECT_GE(*frames * c.dt, c.duration * 0.75);
    }
}

TEST_F(CameraControlTest, TileTravelTakesHalfASecondEasingXAndMovingZEvenly) {
    engine::SceneObject* tileObj = engine::CreateObject("Tile");
    tileObj->transform().SetPosition(Vector3(8, 0, -4));
    const Tile* tile = tileObj->AddComponent<Tile>();
    rig_->MouvementCamera(tile);
    EXPECT_EQ(rig_->DureeTraget, 0.5f);
    // DestinationCamera keeps the tile's own position; the extra 15 on z is applied during travel,
    // which is why destZ below is 11 and not -4.
    EXPECT_EQ(rig_->DestinationCamera, Vector3(8, 0, -4));

    Frame(0.125);  // a quarter of the way
    const float destZ = -4.0f + 15.0f;
    const float s = 0.25f;
    // X follows a smoothstep while z is linear. At s = 0.25 the smoothstep is 0.1875 - 0.03125 =
    // 0.15625, so x is 1.25, whereas z is 11 * 0.25 = 2.75.
    EXPECT_NEAR(RigPos().x, 8.0f * (3 * s * s - 2 * s * s * s), kTol);
    EXPECT_NEAR(RigPos().z, destZ * s, kTol);
    EXPECT_EQ(RigPos().y, -3.0f);

    rig_->MouvementCamera(tile, 2.0f);
    EXPECT_EQ(rig_->DureeTraget, 2.0f);

    engine::LogCapture cap;
    // A null tile is logged and leaves the previous destination in place. The cast selects the
    // tile overload.
    rig_->MouvementCamera(static_cast<const Tile*>(nullptr));
    EXPECT_TRUE(cap.ContainsPart("travel to no tile"));
    EXPECT_EQ(rig_->DestinationCamera, Vector3(8, 0, -4));
}

TEST_F(CameraControlTest, ANewTravelReplacesARunningOneFromWhereTheRigIs) {
    rig_->MouvementCamera(Vector3(50, 0, 50), 1.0f);
    for (int i = 0; i < 10; ++i) Frame(0.02);
    ASSERT_TRUE(rig_->CameraenMvt);
    const Vector3 midway = RigPos();

    rig_->MouvementCamera(Vector3(-20, 0, -10), 0.5f);
    // The start point is taken from the rig's present position and t goes back to 0, so the second
    // travel continues from midway without a jump. Its target z of -10 ends at 5.
    EXPECT_EQ(rig_->DepartCameraX, midway.x);
    EXPECT_EQ(rig_->DepartCameraZ, midway.z);
    EXPECT_EQ(rig_->DepartCameraY, -3.0f);
    EXPECT_EQ(rig_->t, 0.0f);
    ASSERT_TRUE(FramesUntilArrival(0.02));
    EXPECT_NEAR(RigPos().x, -20.0f, CameraControl::kArriveTolerance);
    EXPECT_NEAR(RigPos().z, 5.0f, CameraControl::kArriveTolerance);
}

TEST_F(CameraControlTest, TravelIgnoresTheBusyFlag) {
    CameraControl::CameraOccupe = true;
    rig_->MouvementCamera(Vector3(4, 0, 4), 0.3f);
    ASSERT_TRUE(FramesUntilArrival(0.02));
    EXPECT_NEAR(RigPos().x, 4.0f, CameraControl::kArriveTolerance);
    EXPECT_NEAR(RigPos().z, 19.0f, CameraControl::kArriveTolerance);
}

TEST_F(CameraControlTest, BusyFlagStopsPanAndZoomAndLeftoverSpeedGoesOnOnceCleared) {
    camObj_->transform().SetLocalPosition(Vector3(1, 2, -20));
    CameraControl::CameraOccupe = true;
    const Vector3 before = RigPos();
    Drag(Vector2(400, 400), Vector2(60, 0));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(RigPos(), before);
    EXPECT_EQ(camObj_->transform().localPosition(), Vector3(1, 2, -20));
    // The finger is lifted and a frame stepped while the flag is still set, so the next Drag
    // begins as a new touch.
    engine::InputFeed::TouchEnd(0, Vector2(460, 400));
    Frame();

    CameraControl::CameraOccupe = false;
    Drag(Vector2(400, 400), Vector2(60, 0));
    const float speedLeft = rig_->Malongueur;
    ASSERT_GT(speedLeft, 0.0f);
    CameraControl::CameraOccupe = true;
    const Vector3 held = RigPos();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(RigPos(), held);
    // The flag freezes the leftover speed as well as the position: five busy frames cost no decay.
    // Once it is cleared, one frame moves the rig and takes off exactly one kPanDecay.
    EXPECT_EQ(rig_->Malongueur, speedLeft);

    CameraControl::CameraOccupe = false;
    Frame();
    EXPECT_LT(RigPos().x, held.x);
    EXPECT_EQ(rig_->Malongueur, speedLeft - CameraControl::kPanDecay);
    // Zoom resumes together with the pan. The camera has left -20 but not yet reached -30, because
    // it eases over several frames.
    EXPECT_GT(camObj_->transform().localPosition().z, -30.0f);
    EXPECT_LT(camObj_->transform().localPosition().z, -20.0f);
}

TEST_F(CameraControlTest, ZoomEasesTheCameraAlongItsLocalZOnly) {
    camObj_->transform().SetLocalPosition(Vector3(1, 2, -20));
    rig_->PcurrentZoom = -45.0f;
    float last = -20.0f;
    for (int i = 0; i < 10; ++i) {
        Frame(0.05);
        const Vector3 local = camObj_->transform().localPosition();
        // Each frame must get closer without passing the wanted zoom, so an overshoot fails here
        // even if the camera settled correctly afterwards.
        EXPECT_LT(local.z, last);
        EXPECT_GE(local.z, -45.0f);
        EXPECT_EQ(local.x, 1.0f);
        EXPECT_EQ(local.y, 2.0f);
        last = local.z;
    }
    for (int i = 0; i < 200; ++i) Frame(0.05);
    EXPECT_NEAR(camObj_->transform().localPosition().z, -45.0f, kTol);
    EXPECT_EQ(rig_->GetcurrentZoom(), -45.0f);
}

// At a time scale of 1 or more the pan uses the real frame time, so scale 4 with a 0.05 frame
// gives 0.05 and not 0.2. Below 1, including a full pause, it uses kSlowStep whatever the frame
// length, which keeps the camera movable when game time stands still.
TEST_F(CameraControlTest, PanTimeStepKeepsRealTimeWhenFastAndIsFixedWhenSlowOrPaused) {
    struct Case {
        float timeScale;
        double dt;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0.02, 0.02f},
        {2.0f, 0.02, 0.02f},
        {4.0f, 0.05, 0.05f},
        {0.5f, 0.02, CameraControl::kSlowStep},
        {0.0f, 0.1, CameraControl::kSlowStep},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        Frame(c.dt);
        EXPECT_NEAR(rig_->deltaT, c.expected, kTol) << "time scale " << c.timeScale;

        // A fling covers the same ground per frame whatever the game speed, for the same real frame.
        const float x0 = RigPos().x;
        Drag(Vector2(300, 300), Vector2(100, 0), c.dt);
        EXPECT_NEAR(x0 - RigPos().x, CameraControl::kMaxPanSpeed * c.expected, kTol);
        engine::InputFeed::TouchEnd(0, Vector2(400, 300));
        // Forty frames outlast the thirty of a full-speed fling, so the next case measures from a
        // rig at rest.
        for (int i = 0; i < 40; ++i) Frame(c.dt);
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CameraControlTest, AFlingAtFullSpeedDecaysOverThirtyFramesAndFollowsTheFinger) {
    constexpr double dt = 0.02;
    const Inertia expected = FullSpeedFling(static_cast<float>(dt));
    ASSERT_EQ(expected.frames, 30);

    struct Case {
        Vector2 delta;
        Vector3 direction;
    };
    // The view follows the finger: the rig goes the other way; screen y is board z.
    const Case cases[] = {
        {{40, 0}, {-1, 0, 0}},
        {{-15, 0}, {1, 0, 0}},
        {{0, 200}, {0, 0, -1}},
        {{0, -30}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vector3 start = RigPos();
        engine::InputFeed::TouchBegin(0, Vector2(600, 400));
        Frame(dt);
        engine::InputFeed::TouchMove(0, Vector2(600, 400) + c.delta);
        Frame(dt);
        engine::InputFeed::TouchEnd(0, Vector2(600, 400) + c.delta);
        // Starts at 1 because the rig already moved in the frame stepped after TouchMove, before
        // this loop begins comparing positions.
        int moving = 1;
        Vector3 last = RigPos();
        for (int i = 0; i < 40; ++i) {
            Frame(dt);
            if (RigPos() != last) ++moving;
            last = RigPos();
        }
        EXPECT_EQ(moving, expected.frames);
        const Vector3 moved = RigPos() - start;
        EXPECT_NEAR(moved.x, c.direction.x * expected.distance, 1e-3f);
        EXPECT_NEAR(moved.z, c.direction.z * expected.distance, 1e-3f);
        EXPECT_EQ(RigPos().y, -3.0f);
    }
}

TEST_F(CameraControlTest, SlowDragsPanAtTheirOwnSpeedAndAFarZoomDoublesTheStep) {
    Drag(Vector2(100, 100), Vector2(3, 4));
    // Speed is the length of the finger's movement in pixels: (3, 4) gives 5, and the frame that
    // pans also takes off one kPanDecay.
    EXPECT_NEAR(rig_->Malongueur, 5.0f - CameraControl::kPanDecay, kTol);
    engine::InputFeed::TouchEnd(0, Vector2(103, 104));
    for (int i = 0; i < 20; ++i) Frame();

    float stepAt[2];
    const float zooms[2] = {-30.0f, -45.0f};
    for (int i = 0; i < 2; ++i) {
        rig_->PcurrentZoom = zooms[i];
        const float x0 = RigPos().x;
        Drag(Vector2(100, 100), Vector2(8, 0));
        stepAt[i] = x0 - RigPos().x;
        engine::InputFeed::TouchEnd(0, Vector2(108, 100));
        for (int k = 0; k < 20; ++k) Frame();
    }
    // Eight pixels at a 0.02 step move the rig 0.16 at zoom -30 and 0.32 at zoom -45.
    EXPECT_NEAR(stepAt[0], 8.0f * 0.02f, kTol);
    EXPECT_NEAR(stepAt[1], 2.0f * stepAt[0], kTol);
}

// The pan direction is relative to the rig's yaw. Turned by 90 degrees, a sideways drag that would
// change x changes z instead.
TEST_F(CameraControlTest, PanTurnsWithTheRigsHeading) {
    rigObj_->transform().SetEulerAngles(Vector3(0, 90, 0));
    const Vector3 start = RigPos();
    Drag(Vector2(100, 100), Vector2(50, 0));
    EXPECT_NEAR(RigPos().x, start.x, kTol);
    EXPECT_GT(std::fabs(RigPos().z - start.z), 0.1f);
}

TEST_F(CameraControlTest, PanningStaysInsideTheBoundsAtRigHeight) {
    rig_->minPosX = -2.0f;
    rig_->maxPosX = 3.0f;
    rig_->minPosZ = -1.0f;
    rig_->maxPosZ = 4.0f;
    struct Case {
        Vector2 delta;
        float x, z;
    };
    // The cases run in order without putting the rig back, so each starts where the last one
    // stopped. That is why x is 3 in the last two rows; the checks after settling look only at the
    // dragged axis.
    const Case cases[] = {
        {{80, 0}, -2.0f, 0.0f},
        {{-80, 0}, 3.0f, 0.0f},
        {{0, 80}, 3.0f, -1.0f},
        {{0, -80}, 3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 20; ++k) {
            Drag(Vector2(500, 500), c.delta);
            engine::InputFeed::TouchEnd(0, Vector2(500, 500) + c.delta);
            // This extra frame carries on the fling after the finger lifts, so the bounds are
            // checked against inertia as well as against the drag itself.
            Frame();
            const Vector3 p = RigPos();
            ASSERT_GE(p.x, rig_->minPosX);
            ASSERT_LE(p.x, rig_->maxPosX);
            ASSERT_GE(p.z, rig_->minPosZ);
            ASSERT_LE(p.z, rig_->maxPosZ);
            ASSERT_EQ(p.y, -3.0f);
        }
        for (int k = 0; k < 40; ++k) Frame();
        if (c.delta.x != 0) {
            EXPECT_EQ(RigPos().x, c.x);
        } else {
            EXPECT_EQ(RigPos().z, c.z);
        }
    }
}

TEST_F(CameraControlTest, TwoFingersOrATouchPanOffDoNotPan) {
    const Vector3 start = RigPos();
    engine::InputFeed::TouchBegin(0, Vector2(100, 100));
    engine::InputFeed::TouchBegin(1, Vector2(300, 100));
    Frame();
    engine::InputFeed::TouchMove(0, Vector2(160, 100));
    engine::InputFeed::TouchMove(1, Vector2(360, 100));
    Frame();
    EXPECT_EQ(RigPos(), start);
    // Both touches are ended and a frame stepped, so that the single-finger half below depends on
    // enableTouchPan alone.
    engine::InputFeed::TouchEnd(0, Vector2(160, 100));
    engine::InputFeed::TouchEnd(1, Vector2(360, 100));
    Frame();

    rig_->enableTouchPan = false;
    Drag(Vector2(100, 100), Vector2(60, 0));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(RigPos(), start);
}

TEST_F(CameraControlTest, AFingerFollowedAgainMeasuresFromWhereItIsNotFromBeforeTheBusySpell) {
    engine::InputFeed::TouchBegin(0, Vector2(100, 100));
    Frame();
    CameraControl::CameraOccupe = true;
    engine::InputFeed::TouchMove(0, Vector2(900, 100));
    Frame();
    CameraControl::CameraOccupe = false;
    const Vector3 start = RigPos();
    engine::InputFeed::TouchMove(0, Vector2(902, 100));
    Frame();
    // The first frame after the busy spell only records the finger at 902. Measuring from the old
    // 100 would give an 802-pixel move and a full-speed fling. The next frame then sees 2 pixels
    // and pans by 0.04.
    EXPECT_EQ(RigPos(), start);
    engine::InputFeed::TouchMove(0, Vector2(904, 100));
    Frame();
    EXPECT_NEAR(start.x - RigPos().x, 2.0f * 0.02f, kTol);
}

TEST_F(CameraControlTest, ShakeRequestsActOnlyWhenThePlayerAllowsThem) {
    auto vibrations = [](const engine::LogCapture& cap) {
        int n = 0;
        for (const auto& line : cap.Lines()) n += line.text == "Vibrate";
        return n;
    };
    // -1 means the preference is left unset, so it has to come before the values that write the
    // key. The allowed value is last, because a shake it starts would still be running when a
    // later case expects 0.
    for (int option : {-1, 0, 2, 1}) {
        if (option >= 0) SolidPlayerPrefs::SetInt("ShakeCamera", option);
        const bool allowed = option == 1;
        engine::LogCapture cap;
        rig_->TremblementCamera(0.4f);
        // Counting exact "Vibrate" lines in the log shows whether a vibration was requested, and
        // that it was requested once.
        EXPECT_EQ(vibrations(cap), allowed ? 1 : 0) << "option " << option;

        rigObj_->transform().SetLocalPosition(Vector3(2, -3, 5));
        rig_->TremblementCameraPC(0.5f);
        EXPECT_EQ(rig_->shake, allowed ? 0.5f : 0.0f);
        Frame();
        if (!allowed) {
            EXPECT_EQ(RigPos(), Vector3(2, -3, 5));
        }
    }
}

TEST_F(CameraControlTest, PositionalShakeJoltsAroundTheRestPointThenReturnsToIt) {
    SolidPlayerPrefs::SetInt("ShakeCamera", 1);
    // A fixed seed makes the random jolts the same on each run.
    engine::Random::InitState(7);
    const Vector3 rest(2, -3, 5);
    rigObj_->transform().SetLocalPosition(rest);
    rig_->TremblementCameraPC(0.3f);
    // This travel would last 0.1 seconds, less than the shake. It has to wait: the rig stays
    // around the rest point, and CameraenMvt is still true when the shake is over.
    rig_->MouvementCamera(Vector3(30, 0, 30), 0.1f);
    int shaken = 0;
    while (rig_->shake > 0.0f && shaken < 100) {
        // Read before the frame because stepping lowers shake. A shake of 0.3 allows an offset of
        // up to 0.15, shrinking as it runs out.
        const float reach = rig_->shake / 2.0f;
        Frame(0.02);
        ++shaken;
        EXPECT_LE((RigPos() - rest).magnitude(), reach + kTol);
        // A second request mid-shake keeps the first rest point.
        if (shaken == 3) rig_->TremblementCameraPC(0.17f);
    }
    EXPECT_GT(shaken, 10);
    EXPECT_LT(shaken, 100);
    // Exact equality, since the rig is put back on the saved point. Saving the jolted position at
    // the second request would leave a lasting offset here.
    EXPECT_EQ(RigPos(), rest);
    EXPECT_TRUE(rig_->CameraenMvt);
    ASSERT_TRUE(FramesUntilArrival(0.02));
    EXPECT_NEAR(RigPos().x, 30.0f, CameraControl::kArriveTolerance);
}

TEST_F(CameraControlTest, BlurFollowsTheOptionAndGreyScaleFollowsTheSwitch) {
    struct Case {
        std::optional<int> option;
        bool before, after;
    };
    // Only option 1 turns blur on; unset, 0 and 2 turn it off. Starting from both states shows
    // that CameraBlur sets the value and does not toggle it.
    const Case cases[] = {
        {std::nullopt, true, false}, {0, true, false}, {0, false, false}, {1, false, true},
        {1, true, true},             {2, true, true},  {2, false, false},
    };
    for (const Case& c : cases) {
        if (c.option)
            SolidPlayerPrefs::SetInt("BlurCamera", *c.option);
        else
            SolidPlayerPrefs::DeleteKey("BlurCamera");
        cam_->blur = c.before;
        rig_->CameraBlur();
        EXPECT_EQ(cam_->blur, c.after) << "option " << c.option.value_or(-1) << " before " << c.before;
    }

    rig_->CameraBWswitch(true);
    EXPECT_TRUE(cam_->greyscale);
    rig_->CameraBWswitch(false);
    EXPECT_FALSE(cam_->greyscale);
}

TEST_F(CameraControlTest, EnableAndDisableSwitchTheRigsUpdate) {
    CameraControl::Disable();
    EXPECT_FALSE(rig_->enabled());
    // A travel can be requested while the rig is disabled. It is stored but not advanced, and
    // completes in the first frame after Enable.
    rig_->MouvementCamera(Vector3(10, 0, 0), 0.0f);
    Frame();
    EXPECT_EQ(RigPos(), Vector3(0, -3, 0));

    CameraControl::Enable();
    EXPECT_TRUE(rig_->enabled());
    Frame();
    EXPECT_NEAR(RigPos().x, 10.0f, kTol);

    // From here on the rig pointers are not used. The instance reads as empty, and the static
    // Enable and Disable must do nothing when there is no rig.
    engine::DestroyImmediate(rigObj_);
    EXPECT_FALSE(CameraControl::instance);
    CameraControl::Disable();
    CameraControl::Enable();
    Frame();
}

TEST_F(CameraControlTest, ScenesCanSetTheRigsBoundsAndZoom) {
    RegisterCameraControl();
    const auto* entry = engine::ComponentRegistry::Find("CameraControl");
    ASSERT_NE(entry, nullptr);
    // Fields are looked up by their string names, so renaming a member's registered name breaks
    // this lookup.
    for (const char* field : {"enableTouchPan", "minPosX", "maxPosX", "minPosZ", "maxPosZ", "PcurrentZoom",
                              "currentZoom", "decreaseFactor", "ZoomCible", "GotoZoomCible"})
        EXPECT_NE(entry->FindField(field), nullptr) << field;
}

}  // namespace
}  // namespace norvane
