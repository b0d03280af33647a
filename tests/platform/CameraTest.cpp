/*
 * Checks the camera's conversions between world, viewport and screen, the choice of the main
 * camera, and the camera fields a scene file sets. Points are sent out to the screen and brought
 * back, both as rays met with the ground and as screen points with a depth, and must return to
 * where they began. Screen points count pixels from the bottom left with y upwards, and their z is
 * the distance along the view axis. The conversions depend on the global screen size, which the
 * tests set in landscape and portrait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

// Pixel values run up to 1280, so they are given more room for float rounding than the world
// coordinates, which stay small.
constexpr float kPixelTol = 1e-2f;
constexpr float kWorldTol = 1e-3f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tol, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

class CameraTest : public ::testing::Test {
  protected:
    // The screen size outlives the test, so the one found at the start is put back even when an
    // assertion ends the test early.
    ~CameraTest() override { Screen::SetSize(savedWidth_, savedHeight_); }

    Camera* MakeCamera(const char* name, Vector3 pos, Quaternion rot, const char* tag = "Untagged") {
        SceneObject* o = CreateObject(name);
        o->SetTag(tag);
        o->transform().SetPosition(pos);
        o->transform().SetRotation(rot);
        return o->AddComponent<Camera>();
    }

    // Read while the fixture is being built, before a test body can change the size.
    const int savedWidth_ = Screen::width();
    const int savedHeight_ = Screen::height();
    Engine engine_;
};

// Where a ray meets the ground plane y = 0.
Vector3 OnGround(const Ray& r) {
    // Solves origin.y + t * direction.y = 0 for t. From height 10 with a direction of y = -0.707
    // that gives t = 14.14. The ray must not run level, as the division would then be by zero.
    return r.GetPoint(-r.origin.y / r.direction.y);
}

// The same pixel counts swapped, so the aspect goes from 1.6 to 0.625 and a mix-up of width and
// height cannot pass.
const std::pair<int, int> kScreens[] = {{1280, 800}, {800, 1280}};

TEST_F(CameraTest, PerspectiveLookingDownAtTheOriginRoundTripsThroughTheGround) {
    const Vector3 eye(0, 10, -10);
    // Ten up and ten back with a pitch of 45 degrees looks straight at the origin, at a distance
    // of 10 times the root of 2.
    Camera* cam = MakeCamera("Eye", eye, Quaternion::Euler(45, 0, 0));
    const Vector3 ground[] = {Vector3(3, 0, 2), Vector3(-4, 0, -1), Vector3(5, 0, 6), Vector3(-2.5f, 0, 8),
                              Vector3(1, 0, -4)};
    for (auto [w, h] : kScreens) {
        Screen::SetSize(w, h);
        const float fw = static_cast<float>(w);
        const float fh = static_cast<float>(h);
        EXPECT_FLOAT_EQ(cam->aspect(), fw / fh);
        ExpectNear(cam->WorldToScreenPoint(Vector3::zero), Vector3(fw / 2, fh / 2, 10 * std::sqrt(2.0f)),
                   kPixelTol, "origin at the centre");

        for (const Vector3& p : ground) {
            const Vector3 s = cam->WorldToScreenPoint(p);
            const Vector3 vp = cam->WorldToViewportPoint(p);
            ExpectNear(Vector3(vp.x * fw, vp.y * fh, vp.z), s, kPixelTol, "viewport is screen over size");
            // The ray uses the pixel position alone and needs the ground to find the point again.
            // ScreenToWorldPoint below needs no ground, because the depth in s.z fixes the place.
            const Ray ray = cam->ScreenPointToRay(s);
            ExpectNear(ray.origin, eye, kWorldTol, "ray from the eye");
            ExpectNear(OnGround(ray), p, kWorldTol, "ray meets the ground at the point");
            ExpectNear(OnGround(cam->ViewportPointToRay(vp)), p, kWorldTol, "viewport ray");
            ExpectNear(cam->ScreenToWorldPoint(s), p, kWorldTol, "screen point with depth");
            ExpectNear(cam->ViewportToWorldPoint(vp), p, kWorldTol, "viewport point with depth");
        }

        // Right in the world is right on screen; nearer ground is lower on screen.
        EXPECT_GT(cam->WorldToScreenPoint(Vector3(3, 0, 0)).x, fw / 2);
        EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(3, 0, 0)).y, fh / 2, kPixelTol);
        EXPECT_LT(cam->WorldToScreenPoint(Vector3(0, 0, -5)).y, fh / 2);

        // Half the vertical field of view above and below the view axis are the top and bottom edges.
        const Vector3 top = eye + Quaternion::Euler(45 - 30, 0, 0) * Vector3::forward * 5.0f;
        const Vector3 bottom = eye + Quaternion::Euler(45 + 30, 0, 0) * Vector3::forward * 5.0f;
        // The point is 5 away from the eye but 30 degrees off the axis, so its depth is 5 *
        // cos(30), about 4.33, and not 5. That it lands on the edge also fixes the default
        // vertical field of view at 60 degrees.
        ExpectNear(cam->WorldToScreenPoint(top), Vector3(fw / 2, fh, 5 * std::cos(30 * Mathf::Deg2Rad)),
                   kPixelTol, "top edge");
        ExpectNear(cam->WorldToScreenPoint(bottom), Vector3(fw / 2, 0, 5 * std::cos(30 * Mathf::Deg2Rad)),
                   kPixelTol, "bottom edge");
    }
}

TEST_F(CameraTest, OrthographicTopDownMapsTheBoardLinearly) {
    // Looking straight down: screen right is world +x and screen up is world +z.
    Camera* cam = MakeCamera("Top", Vector3(0, 20, 0), Quaternion::Euler(90, 0, 0));
    cam->orthographic = true;
    // The size is half the height of the view: 10 units over 800 pixels make 80 pixels a unit, so
    // world (8, 5) lands at 640 + 640 and 400 + 400. In portrait 1280 pixels over the same 10
    // units make 128 a unit, and x = 3.125 lies 400 right of the centre, on the edge.
    cam->orthographicSize = 5;
    struct Case {
        int w, h;
        Vector3 world, screen;
    };
    const Case cases[] = {
        {1280, 800, Vector3(0, 0, 0), Vector3(640, 400, 20)},
        {1280, 800, Vector3(8, 0, 5), Vector3(1280, 800, 20)},
        {1280, 800, Vector3(-4, 0, -2.5f), Vector3(320, 200, 20)},
        {1280, 800, Vector3(-4, 3, -2.5f), Vector3(320, 200, 17)},
        {800, 1280, Vector3(3.125f, 0, 5), Vector3(800, 1280, 20)},
        {800, 1280, Vector3(-1.5625f, 0, -2.5f), Vector3(200, 320, 20)},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // The case raised to y = 3 keeps its pixel and only loses depth, 17 instead of 20, since
        // without perspective height does not shift a point seen from above.
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, kPixelTol, "world to screen");
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world, kWorldTol, "screen to world");
        const Ray ray = cam->ScreenPointToRay(c.screen);
        // The rays start on the near plane directly above the point, not at a common eye as in the
        // perspective case.
        ExpectNear(ray.origin, Vector3(c.world.x, 20 - cam->nearClipPlane, c.world.z), kWorldTol,
                   "ray on near plane");
        ExpectNear(ray.direction, Vector3::down, kWorldTol, "parallel rays");
    }
}

TEST_F(CameraTest, MainPrefersAnActiveEnabledMainCameraTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* plain = MakeCamera("Plain", Vector3::zero, Quaternion::identity);
    Camera* hidden = MakeCamera("Hidden", Vector3::zero, Quaternion::identity, "MainCamera");
    hidden->object()->SetActive(false);
    Camera* tagged = MakeCamera("Tagged", Vector3::zero, Quaternion::identity, "MainCamera");
    // The hidden camera has the tag and was made earlier, yet is passed over while its object is
    // switched off.
    EXPECT_EQ(Camera::main(), tagged);
    hidden->object()->SetActive(true);
    // With two usable tagged cameras the one made first is returned.
    EXPECT_EQ(Camera::main(), hidden);
    hidden->SetEnabled(false);
    tagged->SetEnabled(false);
    // With both tagged cameras disabled the untagged one stands in, so the tag is a preference and
    // not a condition.
    EXPECT_EQ(Camera::main(), plain);
    plain->object()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, ScenesSetCameraFields) {
    testing_support::ScopedAssetDir assets(testing_support::EngineTestData());
    ASSERT_TRUE(engine_.scenes().LoadNow("Cameras"));
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->object()->name(), "View");
    EXPECT_EQ(cam->fieldOfView, 40.0f);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->farClipPlane, 50.0f);
    EXPECT_EQ(cam->depth, -1);
    EXPECT_TRUE(cam->blur);
    EXPECT_TRUE(cam->greyscale);
    EXPECT_EQ(cam->backgroundColor.ToHex(), "#336699");
    // The size is set after the scene has loaded; the conversions below go by the size in force
    // when they are called.
    Screen::SetSize(1280, 800);
    // Half height 8 at aspect 1.6: the top right corner is (12.8, 8) on the board.
    ExpectNear(cam->WorldToScreenPoint(Vector3(12.8f, 0, 8)), Vector3(1280, 800, 20), kPixelTol, "size 8");
    // The centre of the screen, on the near plane: the camera is 20 above the board and the plane
    // 1 in front of it, hence a height of 19.
    ExpectNear(cam->ScreenPointToRay(Vector3(640, 400, 0)).origin, Vector3(0, 19, 0), kWorldTol,
               "near plane 1");
    EXPECT_EQ(SceneObject::Find("Overlay")->GetComponent<Camera>()->depth, 2);
}

}  // namespace
