/*
 * Casts rays at box, sphere and plane colliders in a running engine and checks which one is hit,
 * where, how far away and with what normal. The fixture's helpers create scene objects, and the
 * tests then query through Physics or on a collider directly. Queries follow straight after
 * objects are created, moved or switched off, without a frame step between, so they must see the
 * scene as it is at that moment. Most rays start at the origin and run along +z, which makes
 * expected distances simple differences in z.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/PlaneCollider.h"
#include "platform/SphereCollider.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

// Takes the actual value first and the expected one second; the label is printed on failure to
// tell a wrong point from a wrong normal.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// GoogleTest builds a new fixture for each test, so each starts with its own engine. CreateObject
// takes no scene argument, yet unloading engine_'s scene clears what it made, so the helpers
// depend on engine_ being alive.
class PhysicsTest : public ::testing::Test {
  protected:
    // At scale 1 the box is a unit cube, so scale doubles as its size: centred at z 5, its near
    // face is at 4.5. The returned collider belongs to its object, and the tests don't free it.
    BoxCollider* Box(const char* name, Vector3 pos, Vector3 scale = Vector3::one,
                     Quaternion rot = Quaternion::identity) {
        SceneObject* o = CreateObject(name);
        o->transform().SetPosition(pos);
        o->transform().SetRotation(rot);
        o->transform().SetLocalScale(scale);
        return o->AddComponent<BoxCollider>();
    }
    // The radius is in local units, so a later change of the object's scale also changes the size
    // in the world.
    SphereCollider* Sphere(const char* name, Vector3 pos, float radius = 0.5f) {
        SceneObject* o = CreateObject(name);
        o->transform().SetPosition(pos);
        auto* s = o->AddComponent<SphereCollider>();
        s->radius = radius;
        return s;
    }
    // Unscaled, the plane covers 10 by 10 units in local x and z with its normal along local up,
    // so it takes a rotation to make a wall of it.
    PlaneCollider* Plane(const char* name, Vector3 pos, Quaternion rot = Quaternion::identity) {
        SceneObject* o = CreateObject(name);
        o->transform().SetPosition(pos);
        o->transform().SetRotation(rot);
        return o->AddComponent<PlaneCollider>();
    }
    static std::string NearestName(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   int mask = LayerMask::AllLayers) {
        RaycastHit hit;
        // The hit is read only after a successful cast, because a miss leaves no object to name. A
        // miss gives the text none, so no test object should carry that name.
        return Physics::Raycast(ray, hit, maxDistance, mask) ? hit.object()->name() : std::string("none");
    }

    Engine engine_;
    const Ray alongZ_{Vector3::zero, Vector3::forward};
};

TEST(RayTest, DirectionIsNormalisedAndZeroStaysZero) {
    const Ray r(Vector3(1, 2, 3), Vector3(0, 0, 4));
    EXPECT_EQ(r.direction, Vector3::forward);
    // The direction given had length 4. Because it is normalized, 2.5 is a true distance and z
    // ends at 3 + 2.5 = 5.5.
    ExpectNear(r.GetPoint(2.5f), Vector3(1, 2, 5.5f), "point");
    EXPECT_EQ(Ray(Vector3::one, Vector3::zero).direction, Vector3::zero);
}

TEST_F(PhysicsTest, NearestHitAndAllHitsAlongOneRay) {
    // Created out of distance order, so sorting is what puts them in order.
    SphereCollider* sphere = Sphere("Sphere", Vector3(0, 0, 10), 0.5f);
    // A pitch of -90 turns the plane's up normal to point back towards the origin, so the wall
    // stands across the ray.
    PlaneCollider* plane = Plane("Wall", Vector3(0, 0, 20), Quaternion::Euler(-90, 0, 0));
    BoxCollider* box = Box("Box", Vector3(0, 0, 5));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongZ_, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.object(), box->object());
    EXPECT_EQ(hit.transform(), &box->transform());
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    ExpectNear(hit.point, Vector3(0, 0, 4.5f), "box point");
    ExpectNear(hit.normal, Vector3::back, "box normal");

    const std::vector<RaycastHit> all = Physics::RaycastAll(alongZ_);
    ASSERT_EQ(all.size(), 3u);
    const Collider* expected[] = {box, sphere, plane};
    // Box 5 - 0.5, sphere 10 - 0.5, and the plane at its own z because it has no thickness.
    const float distances[] = {4.5f, 9.5f, 20.0f};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].collider, expected[i]) << i;
        EXPECT_NEAR(all[i].distance, distances[i], kTol) << i;
        ExpectNear(all[i].point, alongZ_.GetPoint(distances[i]), "point on the ray");
        ExpectNear(all[i].normal, Vector3::back, "normal faces the ray");
    }
}

// Both boxes fill the same space, so distance can't decide. The earlier one has to win the single
// cast and come first in the list, which rules out a sort that reorders equal distances.
TEST_F(PhysicsTest, EqualDistancesKeepCreationOrder) {
    BoxCollider* first = Box("First", Vector3(0, 0, 5));
    BoxCollider* second = Box("Second", Vector3(0, 0, 5));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongZ_, hit));
    EXPECT_EQ(hit.collider, first);
    const auto all = Physics::RaycastAll(alongZ_);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, first);
    EXPECT_EQ(all[1].collider, second);
}

TEST_F(PhysicsTest, LayerMaskSkipsCollidersOnMaskedOutLayers) {
    Box("Near", Vector3(0, 0, 3))->object()->SetLayer(8);
    Box("Middle", Vector3(0, 0, 6))->object()->SetLayer(LayerMask::NameToLayer("Ignore Raycast"));
    Box("Far", Vector3(0, 0, 9));

    EXPECT_EQ(NearestName(alongZ_), "Near");
    // The layer's name has no effect on a query: Middle is hit although it sits on Ignore Raycast,
    // and only clearing bit 2 from the mask lets the ray through to Far.
    EXPECT_EQ(NearestName(alongZ_, Mathf::Infinity, ~LayerMask::GetMask({8})), "Middle");
    EXPECT_EQ(NearestName(alongZ_, Mathf::Infinity, ~LayerMask::GetMask({8, 2})), "Far");
    EXPECT_EQ(NearestName(alongZ_, Mathf::Infinity, LayerMask::GetMask({0})), "Far");
    EXPECT_EQ(NearestName(alongZ_, Mathf::Infinity, 0), "none");
    EXPECT_EQ(Physics::RaycastAll(alongZ_, Mathf::Infinity, LayerMask::GetMask({2, 8})).size(), 2u);
}

TEST(LayerMaskTest, NamesOfEngineAndGameLayers) {
    // Layer 31 sets the sign bit, so the mask is a negative int. It is built from unsigned shifts
    // and cast at the end.
    EXPECT_EQ(LayerMask::GetMask({0, 2, 31}), static_cast<int>(1u | 4u | (1u << 31)));
    // Layers outside 0 to 31 add no bit, instead of shifting by an invalid amount.
    EXPECT_EQ(LayerMask::GetMask({32, -1}), 0);
    const std::pair<int, const char*> engineLayers[] = {
        {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (auto [layer, name] : engineLayers) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name) << name;
    }
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");

    // Layer names are set through static calls, not through an engine object. The empty name below
    // removes Board again, so that lookups go back to -1.
    LayerMask::SetLayerName(12, "Board");
    EXPECT_EQ(LayerMask::NameToLayer("Board"), 12);
    EXPECT_EQ(LayerMask::LayerToName(12), "Board");
    LayerMask::SetLayerName(12, "");
    EXPECT_EQ(LayerMask::NameToLayer("Board"), -1);

    LogCapture cap;
    // A layer below 8 can't be renamed: the call logs a message and leaves Water in place.
    LayerMask::SetLayerName(4, "Lava");
    EXPECT_TRUE(cap.Contains("Layer 4 cannot be named: game layers are 8 to 31"));
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
}

TEST_F(PhysicsTest, InactiveDisabledAndDestroyedCollidersAreSkippedInTheSameFrame) {
    // Pairs a label for failure messages with the action that takes the front box out of play.
    struct Case {
        const char* what;
        std::function<void(BoxCollider*)> apply;
    };
    const Case cases[] = {
        {"object deactivated", [](BoxCollider* c) { c->object()->SetActive(false); }},
        {"parent deactivated",
         [](BoxCollider* c) {
             // The box's own active flag stays untouched; it becomes inactive through its new
             // parent alone.
             SceneObject* parent = CreateObject("Parent");
             c->transform().SetParent(&parent->transform());
             parent->SetActive(false);
         }},
        {"collider disabled", [](BoxCollider* c) { c->SetEnabled(false); }},
        {"object destroyed at once", [](BoxCollider* c) { DestroyImmediate(c->object()); }},
        {"collider destroyed at once", [](BoxCollider* c) { DestroyImmediate(c); }},
    };
    for (const Case& c : cases) {
        BoxCollider* front = Box("Front", Vector3(0, 0, 3));
        Box("Back", Vector3(0, 0, 6));
        EXPECT_EQ(NearestName(alongZ_), "Front") << c.what;
        // After the destroying cases front may no longer point to a live collider, so the checks
        // that follow go by name and count.
        c.apply(front);
        EXPECT_EQ(NearestName(alongZ_), "Back") << c.what;
        EXPECT_EQ(Physics::RaycastAll(alongZ_).size(), 1u) << c.what;
        engine_.scene().UnloadAll();
        // Unloading and then stepping a frame empties the scene for the next case. The check after
        // it makes sure no box is left to block the next ray.
        engine_.Step(0.02);
        EXPECT_EQ(NearestName(alongZ_), "none") << c.what;
    }
}

TEST_F(PhysicsTest, DeferredDestroyStillBlocksUntilTheFrameEnds) {
    BoxCollider* front = Box("Front", Vector3(0, 0, 3));
    Box("Back", Vector3(0, 0, 6));
    // Destroy only marks the object, so it still stops the ray until Step finishes the frame.
    // DestroyImmediate, used above, takes effect at once.
    Destroy(front->object());
    EXPECT_EQ(NearestName(alongZ_), "Front");
    engine_.Step(0.02);
    EXPECT_EQ(NearestName(alongZ_), "Back");
}

TEST_F(PhysicsTest, CollidersAreHitWhereTheirObjectsAreNow) {
    SceneObject* parent = CreateObject("Parent");
    SceneObject* child = CreateObject("Child", &parent->transform());
    child->AddComponent<BoxCollider>();
    // The box is still at the origin, reaching from x -0.5 to 0.5, so a ray at x 7 misses. Moving
    // the parent alone then brings the child into its path, which would fail if positions were
    // remembered from this first query.
    EXPECT_EQ(NearestName(Ray(Vector3(7, 0, -5), Vector3::forward)), "none");
    parent->transform().SetPosition(Vector3(7, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(7, 0, -5), Vector3::forward), hit));
    EXPECT_EQ(hit.object(), child);
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
}

TEST_F(PhysicsTest, RotatedAndStretchedBoxGivesWorldPointAndFaceNormal) {
    // Turning 90 degrees about up maps local +x onto world -z: the box stretched 4x along local x,
    // with its centre shifted a quarter unit along local x, spans world z -3..1 and x -0.5..0.5.
    BoxCollider* box = Box("Beam", Vector3::zero, Vector3(4, 1, 1), Quaternion::Euler(0, 90, 0));
    // The offset is scaled too: 0.25 * 4 = 1 unit along local x, which is world -z. The centre is
    // then z -1 with 2 units on either side, giving -3 to 1.
    box->center = Vector3(0.25f, 0, 0);
    struct Case {
        Ray ray;
        bool hits;
        Vector3 point, normal;
    };
    const Case cases[] = {
        {Ray(Vector3(0, 0, -10), Vector3::forward), true, Vector3(0, 0, -3), Vector3::back},
        {Ray(Vector3(0, 0, 10), Vector3::back), true, Vector3(0, 0, 1), Vector3::forward},
        {Ray(Vector3(-10, 0, -2.5f), Vector3::right), true, Vector3(-0.5f, 0, -2.5f), Vector3::left},
        {Ray(Vector3(0.2f, 10, 0.5f), Vector3::down), true, Vector3(0.2f, 0.5f, 0.5f), Vector3::up},
        {Ray(Vector3(-10, 0, 1.2f), Vector3::right), false, {}, {}},
        {Ray(Vector3(-10, 0, -3.2f), Vector3::right), false, {}, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // Asks the box itself, so no other collider can supply the hit. ASSERT stops the test on a
        // mismatch, before point and normal are compared.
        ASSERT_EQ(box->Raycast(c.ray, Mathf::Infinity, hit), c.hits)
            << c.ray.origin.x << "," << c.ray.origin.z;
        if (!c.hits) continue;
        ExpectNear(hit.point, c.point, "point");
        ExpectNear(hit.normal, c.normal, "normal");
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), kTol);
    }

    // At 45 degrees a ray along a face's normal meets that face half the scaled width from the centre.
    BoxCollider* tilted = Box("Tilted", Vector3(20, 0, 0), Vector3(3, 1, 1), Quaternion::Euler(0, 45, 0));
    const Vector3 axis = tilted->transform().right();
    // The shift of 0.4 stays inside the half depth of 0.5. The last check adds 0.2, making 0.6,
    // and passes beside the box.
    const Vector3 side = tilted->transform().forward() * 0.4f;
    const Ray ray(Vector3(20, 0, 0) - axis * 10.0f + side, axis);
    RaycastHit hit;
    ASSERT_TRUE(tilted->Raycast(ray, Mathf::Infinity, hit));
    // The ray starts 10 units from the centre and the scaled half width is 3 / 2 = 1.5, leaving
    // 8.5.
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, kTol);
    ExpectNear(hit.point, Vector3(20, 0, 0) - axis * 1.5f + side, "tilted point");
    ExpectNear(hit.normal, -axis, "tilted normal");
    EXPECT_FALSE(
        tilted->Raycast(Ray(ray.origin + tilted->transform().forward() * 0.2f, axis), Mathf::Infinity, hit));
}

TEST_F(PhysicsTest, SphereRadiusFollowsTheLargestScaleAxis) {
    SphereCollider* s = Sphere("Ball", Vector3(0, 0, 10), 0.5f);
    // A sphere can't stretch into an ellipsoid, so the largest factor sets its size: 0.5 * 3 =
    // 1.5. The centre offset uses its own axis instead, 1 * 2 = 2 along z.
    s->transform().SetLocalScale(Vector3(1, 3, 2));
    s->center = Vector3(0, 0, 1);  // scaled: the world centre is (0, 0, 12), the radius 1.5
    const Vector3 c(0, 0, 12);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongZ_, hit));
    EXPECT_NEAR(hit.distance, 10.5f, kTol);
    ExpectNear(hit.normal, Vector3::back, "head-on normal");

    const Ray grazing(Vector3(0, 1.4f, 0), Vector3::forward);
    ASSERT_TRUE(Physics::Raycast(grazing, hit));
    // Half the chord at height 1.4: the root of 2.25 - 1.96 is about 0.539, so the ray enters at z
    // 11.461. The normal is the entry point minus the centre, divided by the radius.
    const float along = std::sqrt(1.5f * 1.5f - 1.4f * 1.4f);
    ExpectNear(hit.point, Vector3(0, 1.4f, 12 - along), "grazing point");
    ExpectNear(hit.normal, Vector3(0, 1.4f, -along) / 1.5f, "grazing normal");
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 1.6f, 0), Vector3::forward), hit));
    // Starting at z 20 and looking forward, the sphere lies behind the ray and must not be
    // reported.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 20), Vector3::forward), hit));
}

TEST_F(PhysicsTest, PlaneIsAFiniteRectangleHitFromEitherSide) {
    PlaneCollider* floor = Plane("Floor", Vector3(0, 2, 0));
    floor->transform().SetLocalScale(Vector3(1, 0, 0.5f));  // x -5..5, z -2.5..2.5; a flat y scale is fine
    // Pitched by 90, the plane stands at z 5 and covers x 45 to 55 and y -5 to 5, so the ray at y
    // 6 passes above it.
    PlaneCollider* wall = Plane("Wall", Vector3(50, 0, 5), Quaternion::Euler(90, 0, 0));
    // The hits field names the collider expected and also marks a miss when it is null.
    struct Case {
        Ray ray;
        const Collider* hits;
        Vector3 point, normal;
    };
    // The normal points to the side the ray came from, so it flips between the rays from above and
    // below. The slanted ray drops 3 units to y 2 while moving 3 in x, from -6 to -3. The ray
    // running within the floor's own plane counts as a miss.
    const Case cases[] = {
        {Ray(Vector3(1, 12, 1), Vector3::down), floor, Vector3(1, 2, 1), Vector3::up},
        {Ray(Vector3(1, -3, 1), Vector3::up), floor, Vector3(1, 2, 1), Vector3::down},
        {Ray(Vector3(-6, 5, -2), Vector3(1, -1, 0)), floor, Vector3(-3, 2, -2), Vector3::up},
        {Ray(Vector3(1, 12, 3), Vector3::down), nullptr, {}, {}},
        {Ray(Vector3(5.5f, 12, 0), Vector3::down), nullptr, {}, {}},
        {Ray(Vector3(-20, 2, 0), Vector3::right), nullptr, {}, {}},
        {Ray(Vector3(50, 4, 0), Vector3::forward), wall, Vector3(50, 4, 5), Vector3::back},
        {Ray(Vector3(53, -4, 9), Vector3::back), wall, Vector3(53, -4, 5), Vector3::forward},
        {Ray(Vector3(50, 6, 0), Vector3::forward), nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.ray, hit);
        ASSERT_EQ(found, c.hits != nullptr)
            << c.ray.origin.x << "," << c.ray.origin.y << "," << c.ray.origin.z;
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.hits);
        ExpectNear(hit.point, c.point, "point");
        ExpectNear(hit.normal, c.normal, "normal");
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), kTol);
    }
}

TEST_F(PhysicsTest, MaxDistanceCutsOffFartherHits) {
    Box("Box", Vector3(0, 0, 5));
    Sphere("Ball", Vector3(0, 0, 10));
    RaycastHit hit;
    // The box's near face is at 4.5, so the two limits lie just short of it and just past it. The
    // limits of 9.0 and 9.6 do the same for the ball's surface at 9.5.
    EXPECT_FALSE(Physics::Raycast(alongZ_, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast(alongZ_, hit, 4.6f));
    EXPECT_EQ(Physics::RaycastAll(alongZ_, 9.0f).size(), 1u);
    EXPECT_EQ(Physics::RaycastAll(alongZ_, 9.6f).size(), 2u);
    EXPECT_FALSE(Physics::Linecast(Vector3::zero, Vector3(0, 0, 4.4f), hit));
    // The segment is 11 long and meets the ball at z 10.5 after 9.5 units. The box lies beyond its
    // end at z 9.
    ASSERT_TRUE(Physics::Linecast(Vector3(0, 0, 20), Vector3(0, 0, 9), hit));
    EXPECT_EQ(hit.object()->name(), "Ball");
    EXPECT_NEAR(hit.distance, 9.5f, kTol);
    // A segment with equal ends has no direction and hits nothing.
    EXPECT_FALSE(Physics::Linecast(Vector3(0, 0, 4.6f), Vector3(0, 0, 4.6f), hit));
}

TEST_F(PhysicsTest, RayStartingInsideAColliderDoesNotHitIt) {
    Box("Box", Vector3(0, 0, 0), Vector3(2, 2, 2));
    Sphere("Ball", Vector3(0, 0, 5), 1.0f);
    Box("Far", Vector3(0, 0, 10));
    // The start is inside the box, and its far face at z 1 is not reported on the way out, so the
    // ball is the first hit.
    EXPECT_EQ(NearestName(Ray(Vector3(0, 0, 0.5f), Vector3::forward)), "Ball");
    EXPECT_EQ(NearestName(Ray(Vector3(0, 0, 5.5f), Vector3::forward)), "Far");
    // Going backwards out of the ball, the ray skips the ball's own surface and meets the box at z
    // 1.
    EXPECT_EQ(NearestName(Ray(Vector3(0, 0, 5.5f), Vector3::back)), "Box");
    // From just outside, the same shapes are hit.
    EXPECT_EQ(NearestName(Ray(Vector3(0, 0, -1.5f), Vector3::forward)), "Box");
    EXPECT_EQ(NearestName(Ray(Vector3(0, 0, 3.5f), Vector3::forward)), "Ball");
}

TEST_F(PhysicsTest, ScenesSetColliderFields) {
    // Has to come before LoadNow, so that the scene is looked up in the test data directory, and
    // it stays in force until the test ends.
    testing_support::ScopedAssetDir assets(testing_support::EngineTestData());
    ASSERT_TRUE(engine_.scenes().LoadNow("Colliders"));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(alongZ_, hit));
    EXPECT_EQ(hit.object()->name(), "Crate");
    EXPECT_NEAR(hit.distance, 9.0f, kTol);  // centre z 11, 4 deep
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(5, 0, 0), Vector3::forward), hit));
    EXPECT_EQ(hit.object()->name(), "Ball");
    EXPECT_NEAR(hit.distance, 7.0f, kTol);  // centre z 9, radius 2

    const Ray down(Vector3(1.9f, 5, 30), Vector3::down);
    EXPECT_FALSE(Physics::Raycast(down, hit));  // disabled in the file
    // Only the collider is disabled, so the Floor object can still be found by name. The ray that
    // just missed must now hit without a frame step.
    SceneObject::Find("Floor")->GetComponent<PlaneCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(down, hit));
    // The ray starts at y 5, so a distance of 6 puts the floor at y -1.
    EXPECT_NEAR(hit.distance, 6.0f, kTol);
    // Taking the Water layer out of the mask makes the same ray miss, which shows that the scene
    // also set the floor's layer.
    EXPECT_FALSE(
        Physics::Raycast(down, hit, Mathf::Infinity, ~LayerMask::GetMask({LayerMask::NameToLayer("Water")})));
    // These two rays probe the floor's edges, one in z and one in x. At x 2.1 the ray misses where
    // 1.9 hit, so the edge lies between them.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 5, 31.5f), Vector3::down), hit));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(2.1f, 5, 30), Vector3::down), hit));
}

}  // namespace
