// The camera and scenery helpers on objects made in code, with the test's clock, input and random source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/camera/CameraControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/MeshFilter.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "scripted/props/CameraHelpers.h"
#include "scripted/props/ScenicProps.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

using engine::Vector3;

// Log lines of one kind from the test's start.
struct Lines {
    // Counts the lines equal to w from its construction on. The whole line has to match; a longer
    // one that contains w does not count. The sink holds this, so a Lines must stay where it was
    // made and not be copied.
    explicit Lines(std::string w) : what(std::move(w)) {
        sink = engine::Log::AddSink([this](engine::LogLevel, std::string_view l) { count += l == what; });
    }
    // Without this the log would go on calling a sink whose object is gone.
    ~Lines() { engine::Log::RemoveSink(sink); }
    std::string what;
    int count = 0;
    int sink;
};

class HelpersTest : public ::testing::Test {
  protected:
    HelpersTest() {
        // Registered before anything is loaded or called by name, since scene files and CallMethod
        // refer to components and their methods by text.
        RegisterGameComponents();
        engine::InputFeed::Reset();
        // Shaking is a preference of the player, set here in the test's own user data, so the
        // result does not depend on what is stored on the machine.
        SolidPlayerPrefs::SetInt("ShakeCamera", 1);
    }
    ~HelpersTest() override { engine::InputFeed::Reset(); }
    // The least a shake needs: a CameraControl and, below it, a camera with the MainCamera tag. A
    // test that leaves this out has no rig.
    void Rig() {
        engine::SceneObject* rig = engine::CreateObject("CameraRig");
        rig->AddComponent<CameraControl>();
        engine::SceneObject* cam = engine::CreateObject("Main Camera", &rig->transform());
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();
    }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) engine_.Step(0.01);
    }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

TEST_F(HelpersTest, AutoShakeCameraShakesOnceAfterItsDelayAndNotWithoutARig) {
    struct Case {
        const char* name;
        float delay;
        bool rig;
        bool reshow;
        double before, after;  // no shake at `before`, one at `after`
    };
    // before and after enclose the delay: for 1.5 s no shake is allowed at 1.45 and one has to be
    // there at 1.6.
    for (const Case c : {Case{"no delay", 0.0f, true, false, 0.0, 0.02},
                         Case{"a delay", 1.5f, true, false, 1.45, 1.6},
                         Case{"shown again", 0.5f, true, true, 0.4, 3.0},
                         Case{"no rig", 0.0f, false, false, 0.0, 1.0}}) {
        // A new engine for each case gives it its own clock and objects. They are moved by
        // stepping fresh, so until must not use engine_.
        engine::Engine fresh;
        if (c.rig) Rig();
        Lines vibrations("Vibrate");
        engine::SceneObject* o = engine::CreateObject("MonShake");
        // Off while the component is added, so that Delay is set before it wakes; otherwise the
        // wait could begin with the default value.
        o->SetActive(false);
        auto* shake = o->AddComponent<AutoShakeCamera>();
        shake->Delay = c.delay;
        o->SetActive(true);
        auto until = [&fresh](double s) {
            for (int i = 0; i < static_cast<int>(s * 100 + 0.5); ++i) fresh.Step(0.01);
        };
        until(c.before);
        EXPECT_EQ(vibrations.count, 0) << c.name;
        until(c.after - c.before);
        // Hidden and shown again after the shake has happened, then given 2 s, four times the
        // delay of 0.5. The count has to stay at 1.
        if (c.reshow) {
            o->SetActive(false);
            o->SetActive(true);
            until(2);
        }
        EXPECT_EQ(vibrations.count, c.rig ? 1 : 0) << c.name;
    }
}

TEST_F(HelpersTest, ShakeCameraShakesWhenTheAnimationEventCallsIt) {
    Rig();
    Lines vibrations("Vibrate");
    engine::SceneObject* o = engine::CreateObject("Tremblement");
    o->AddComponent<ShakeCamera>();
    // Called by its name with the event's number as argument, as an animation would do it. The
    // result of 1 shows that the method was found.
    EXPECT_EQ(engine::ComponentRegistry::CallMethod(*o, "TremblementCamera", 0.4), 1);
    EXPECT_EQ(vibrations.count, 1);
}

TEST_F(HelpersTest, RandomRotateTurretDrawsWaitSpeedAngleWaitInThisOrder) {
    struct Case {
        float min, max;
        RandomRotate_Turret::_Axis axis;
        Vector3 axisVector;
    };
    for (const Case c : {Case{-30, 30, RandomRotate_Turret::_Axis::X, {1, 0, 0}},
                         Case{25, 25, RandomRotate_Turret::_Axis::Y, {0, 1, 0}},
                         Case{-80, -10, RandomRotate_Turret::_Axis::Z, {0, 0, 1}}}) {
        engine::Engine fresh;
        auto until = [&fresh](double sec) {
            for (int i = 0; i < static_cast<int>(sec * 100 + 0.5); ++i) fresh.Step(0.01);
        };
        // The test draws the same values itself and then seeds again with 99, so the turret gets
        // an identical sequence. This works while the turret is the first to draw and keeps to
        // this order and these ranges: another draw in between would shift the values after it.
        engine::Random::InitState(99);
        const float wait = engine::Random::Range(1.0f, 5.0f);
        // Whole arguments pick the whole-number draw; written as 3.0f and 6.0f it would be another
        // draw, and the speed would no longer match.
        const int speed = engine::Random::Range(3, 6);
        const float angle = engine::Random::Range(c.min, c.max);
        engine::Random::InitState(99);
        engine::SceneObject* o = engine::CreateObject("Tourelle");
        auto* turret = o->AddComponent<RandomRotate_Turret>();
        turret->min = c.min;
        turret->max = c.max;
        turret->rotateAxis = c.axis;
        // 0.05 s before the drawn wait is over nothing may have been chosen; the 0.1 s that follow
        // end 0.05 s after it.
        until(wait - 0.05);
        EXPECT_EQ(turret->rotateSpeed, 0.0f);
        EXPECT_NEAR(engine::Quaternion::Angle(o->transform().localRotation(), engine::Quaternion::identity), 0.0f, 1e-4f)
            << "still before its first target";
        until(0.1);
        EXPECT_EQ(turret->rotateSpeed, static_cast<float>(speed));
        const engine::Quaternion expected = engine::Quaternion::AngleAxis(angle, c.axisVector);
        EXPECT_NEAR(engine::Quaternion::Angle(turret->targetRot, expected), 0.0f, 0.01f);
        // Equal bounds leave one possible angle, here 25 degrees, and must not upset the draw.
        if (c.min == c.max) {
            EXPECT_NEAR(angle, c.min, 1e-4f);
        }
        until(2.5);
        EXPECT_LT(engine::Quaternion::Angle(o->transform().localRotation(), expected), 1.0f) << "it has turned there";
    }
}

TEST_F(HelpersTest, RotateTurnsAboutTheWorldsUpAxisAgainstItsSpeed) {
    engine::SceneObject* o = engine::CreateObject("Moulin");
    o->AddComponent<Rotate>()->speed = 30;
    Seconds(1);
    // 30 degrees a second for one second against the speed is -30, which eulerAngles gives as 360
    // - 30 = 330.
    EXPECT_NEAR(o->transform().eulerAngles().y, 330.0f, 0.5f);
}

TEST_F(HelpersTest, MouseLookkKeepsThePitchWithinItsBoundsInEachMode) {
    using Axes = MouseLookk::RotationAxes;
    for (Axes mode : {Axes::MouseXAndY, Axes::MouseX, Axes::MouseY}) {
        engine::Engine fresh;
        engine::InputFeed::Reset();
        engine::SceneObject* o = engine::CreateObject("Camera libre");
        auto* body = o->AddComponent<engine::Rigidbody>();
        auto* look = o->AddComponent<MouseLookk>();
        look->axes = mode;
        fresh.Step(0.01);
        EXPECT_TRUE(body->freezeRotation);
        // MouseMove takes a position and not a movement, so x and y are added up and the look sees
        // the difference between two frames.
        float x = 100, y = 100;
        for (int i = 0; i < 40; ++i) {
            x += 80;
            // Twenty moves up and then twenty larger ones down, far more than the range takes, so
            // the pitch runs into both bounds.
            y += (i < 20 ? 500.0f : -900.0f);
            engine::InputFeed::MouseMove({x, y});
            fresh.Step(0.01);
            EXPECT_GE(look->rotationY, -60.0f);
            EXPECT_LE(look->rotationY, 60.0f);
            // Just before the direction turns the upper bound is reached exactly. In MouseX mode
            // the pitch is not driven and stays 0.
            if (i == 19 && mode != Axes::MouseX) {
                EXPECT_FLOAT_EQ(look->rotationY, 60.0f);
            }
        }
        const Vector3 e = o->transform().localEulerAngles();
        if (mode == Axes::MouseX) {
            EXPECT_FLOAT_EQ(look->rotationY, 0.0f);
        } else {
            EXPECT_FLOAT_EQ(look->rotationY, -60.0f);
            // The sign changes on the way: rotationY of -60 ends as a turn of +60 degrees about
            // the local x axis.
            EXPECT_NEAR(e.x, 60.0f, 0.1f) << "pitch -rotationY";
        }
        const bool yaws = mode != Axes::MouseY;
        // Sideways movement was fed in all three modes, so a yaw near 0 in MouseY mode shows that
        // it was ignored.
        EXPECT_EQ(std::fabs(e.y) > 1.0f, yaws) << static_cast<int>(mode);
    }
}

TEST_F(HelpersTest, CameraControllerSetsTheVelocityFromTheAxesAndTheFireButtons) {
    engine::SceneObject* o = engine::CreateObject("Camera libre");
    auto* body = o->AddComponent<engine::Rigidbody>();
    // Without this, falling would add to the velocity and the comparisons with exact vectors would
    // fail.
    body->useGravity = false;
    auto* fly = o->AddComponent<CameraController>();
    fly->moveSpeed = 4;
    fly->zoomSpeed = 10;
    Seconds(0.1);
    EXPECT_EQ(body->velocity, Vector3(0, 0, 0));
    engine::InputFeed::PressKey(engine::KeyCode::RightArrow);
    Seconds(1);
    // A fully held axis of 1 times moveSpeed 4. A second is allowed for the axis to reach its full
    // value.
    EXPECT_NEAR(body->velocity.x, 4.0f, 0.05f);
    EXPECT_GT(o->transform().position().x, 1.0f) << "moved at each fixed step";
    // The right arrow is still held, yet the expected velocity has no x part: a fire button
    // replaces the movement from the axes and does not add to it.
    engine::InputFeed::PressKey(engine::KeyCode::LeftControl);
    Seconds(0.1);
    EXPECT_NEAR((body->velocity - Vector3(0, 0, 10)).magnitude(), 0.0f, 0.01f) << "Fire1 flies forward";
    // Released before the other is pressed, so that the backward flight is measured with one fire
    // button down.
    engine::InputFeed::ReleaseKey(engine::KeyCode::LeftControl);
    engine::InputFeed::PressKey(engine::KeyCode::LeftAlt);
    Seconds(0.1);
    EXPECT_NEAR((body->velocity - Vector3(0, 0, -10)).magnitude(), 0.0f, 0.01f) << "Fire2 flies back";
    // Without a rigid body nothing moves and nothing breaks.
    engine::SceneObject* bare = engine::CreateObject("Sans corps");
    bare->AddComponent<CameraController>();
    Seconds(0.5);
    EXPECT_EQ(bare->transform().position(), Vector3(0, 0, 0));
}

TEST_F(HelpersTest, CombineMeshMergesTheShapesOfItsDescendantsOnly) {
    struct Case {
        const char* name;
        int withShape;
        int withoutShape;
        bool ownShape;
    };
    // The second case mixes in a child without a shape and gives the root a shape of its own;
    // neither may end up in the merged mesh.
    for (const Case c : {Case{"several", 3, 0, false}, Case{"one without", 2, 1, true}, Case{"none", 0, 2, false}}) {
        engine::Engine fresh;
        Lines warnings("CombineMesh on 'Palissade': no child carries a shape to combine");
        engine::SceneObject* root = engine::CreateObject("Palissade");
        // Away from the origin, so that positions in the world and positions relative to the root
        // differ and cannot be confused.
        root->transform().SetPosition({2, 0, 1});
        auto* own = root->AddComponent<engine::Renderer>();
        if (c.ownShape) own->shape = engine::ShapeKind::Sphere;
        root->AddComponent<engine::MeshFilter>();
        // Added before there are children. The merge happens at the first step, so it still finds
        // the ones created below.
        auto* combine = root->AddComponent<CombineMesh>();
        (void)combine;
        std::vector<engine::Renderer*> parts;
        for (int i = 0; i < c.withShape + c.withoutShape; ++i) {
            engine::SceneObject* child = engine::CreateObject("Pieu", &root->transform());
            child->transform().SetLocalPosition({static_cast<float>(i), 0.5f, 0});
            auto* r = child->AddComponent<engine::Renderer>();
            if (i < c.withShape) r->shape = engine::ShapeKind::Box;
            r->SetSharedMaterial("Materials/HexTile_Unwalkable");
            child->AddComponent<engine::MeshFilter>();
            parts.push_back(r);
        }
        // A copy of the pointer, taken before the step, to tell afterwards whether the mesh was
        // exchanged.
        const auto before = root->GetComponent<engine::MeshFilter>()->sharedMesh;
        fresh.Step(0.01);
        const auto& mesh = root->GetComponent<engine::MeshFilter>()->sharedMesh;
        // With nothing to merge the component says so once and leaves mesh and position as they
        // were.
        if (c.withShape == 0) {
            EXPECT_EQ(warnings.count, 1) << c.name;
            EXPECT_EQ(mesh, before) << c.name;
            EXPECT_EQ(root->transform().position(), Vector3(2, 0, 1)) << c.name;
            continue;
        }
        ASSERT_NE(mesh, nullptr) << c.name;
        // The exact count shows that the root's own sphere was left out: in the second case 2
        // parts, not 3.
        ASSERT_EQ(mesh->parts.size(), static_cast<std::size_t>(c.withShape)) << c.name;
        for (int i = 0; i < c.withShape; ++i) {
            // Child 1 stands at (1, 0.5, 0) below a root at (2, 0, 1), so its part has to lie at
            // (3, 0.5, 1).
            EXPECT_EQ(mesh->parts[static_cast<std::size_t>(i)].placement.position,
                      Vector3(2.0f + static_cast<float>(i), 0.5f, 1)) << c.name << " keeps where the part stood";
            // The single parts are switched off, or they would be drawn a second time on top of
            // the merged shape.
            EXPECT_FALSE(parts[static_cast<std::size_t>(i)]->enabled()) << c.name;
        }
        // The merged shape is drawn with one material, taken from the first part.
        EXPECT_EQ(own->sharedMaterial(), parts[0]->sharedMaterial()) << c.name;
        EXPECT_EQ(warnings.count, 0) << c.name;
    }
}

TEST_F(HelpersTest, TheSceneryDemoCarriesEveryHelperAndPropAndFliesItsCamera) {
    ASSERT_TRUE(engine_.scenes().LoadNow("DecorsDemo"));
    // One step lets the components start, which the reference to the rigid body and the merged
    // palisade below depend on.
    engine_.Step(0.01);
    EXPECT_NE(engine::FindObjectOfType<AutoShakeCamera>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<ShakeCamera>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<RandomRotate_Turret>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Rotate>(), nullptr);
    MouseLookk* look = engine::FindObjectOfType<MouseLookk>();
    CameraController* fly = engine::FindObjectOfType<CameraController>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(fly, nullptr);
    // Looking and flying have to sit on one object, so that the camera which turns is also the one
    // that moves.
    EXPECT_EQ(look->object(), fly->object());
    EXPECT_EQ(fly->rb.get(), fly->object()->GetComponent<engine::Rigidbody>());
    const engine::Renderer* palisade = engine::SceneObject::Find("Palissade")->GetComponent<engine::Renderer>();
    ASSERT_NE(palisade->compound, nullptr);
    EXPECT_EQ(palisade->compound->parts.size(), 9u);
    // Copied before the key goes down. One second of the up arrow then has to raise z, the forward
    // direction in this scene.
    const Vector3 start = fly->transform().position();
    engine::InputFeed::PressKey(engine::KeyCode::UpArrow);
    Seconds(1);
    EXPECT_GT(fly->transform().position().z, start.z);
}

}  // namespace
}  // namespace norvane
