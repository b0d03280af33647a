/*
 * Checks the angle arithmetic and the layer helper in Utilities by calling its static functions
 * with literal inputs. Angles are in degrees, counted from the positive x axis towards positive y,
 * and a direction passes through Vector2ToAngle's range of 0 up to but not including 360. The last
 * test is the one that needs a running Engine, because it builds a small tree of scene objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/board/Utilities.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

using engine::Vector2;
using norvane::Utilities;

namespace {

struct AngleCase {
    Vector2 dir;
    float angle;
    // Centre of the 60-degree sector holding the angle: 45 lies in 0 to 60, so it gives 30.
    float sector60;
    // Nearest multiple of 90, with halves going up: 45 gives 90, while 315 would reach 360 and
    // wraps to 0.
    float right90;
};

TEST(UtilitiesTest, DirectionsGiveTheirAngleSectorAndRightAngle) {
    const AngleCase cases[] = {
        {{1, 0}, 0, 30, 0},
        {{0, 1}, 90, 90, 90},
        {{-1, 0}, 180, 210, 180},
        {{0, -1}, 270, 270, 270},
        {{1, 1}, 45, 30, 90},
        {{-1, 1}, 135, 150, 180},
        {{-1, -1}, 225, 210, 270},
        {{1, -1}, 315, 330, 0},
        {{0.75f, 0.433f}, 30, 30, 0},
        {{-0.75f, -0.433f}, 210, 210, 180},
        {{2, -0.0001f}, 359.997f, 330, 0},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir (" << c.dir.x << ", " << c.dir.y << ")");
        EXPECT_NEAR(Utilities::Vector2ToAngle(c.dir), c.angle, 0.01f);
        EXPECT_EQ(Utilities::VectorToAngle60(c.dir), c.sector60);
        EXPECT_EQ(Utilities::VectorToAngle90(c.dir), c.right90);
    }
}

TEST(UtilitiesTest, AnglesStayBelow360AndTheZeroVectorHasNone) {
    EXPECT_EQ(Utilities::Vector2ToAngle({5, 0}), 0.0f);
    EXPECT_EQ(Utilities::Vector2ToAngle({5, -0.0f}), 0.0f);
    EXPECT_TRUE(std::isnan(Utilities::Vector2ToAngle({0, 0})));
    // NaN fails every ordered comparison, so it ends in the last sector, as 400 does in the next
    // test.
    EXPECT_EQ(Utilities::RoundAngleTo60(std::numeric_limits<float>::quiet_NaN()), 330.0f);
}

TEST(UtilitiesTest, SectorEdgesBelongToTheSectorAbove) {
    const float edges[][2] = {{0, 30},    {59.99f, 30}, {60, 90},      {120, 150}, {180, 210},
                              {240, 270}, {300, 330},   {359.9f, 330}, {400, 330}};
    for (const auto& e : edges) EXPECT_EQ(Utilities::RoundAngleTo60(e[0]), e[1]) << e[0];
}

TEST(UtilitiesTest, AngleBetweenCrossesTheSeam) {
    EXPECT_FLOAT_EQ(Utilities::AngleBetween(330, 30), 60);
    // Both inputs are brought into range first: -10 becomes 350 and 370 becomes 10, which are 20
    // apart across zero.
    EXPECT_FLOAT_EQ(Utilities::AngleBetween(-10, 370), 20);
    EXPECT_FLOAT_EQ(Utilities::AngleBetween(180, 360), 180);
    EXPECT_FLOAT_EQ(Utilities::NormaliseAngle(360), 0);
    EXPECT_FLOAT_EQ(Utilities::NormaliseAngle(-90), 270);
}

TEST(UtilitiesTest, SetLayerRecursivelyLeavesTheRootToTheCaller) {
    engine::Engine e;
    engine::SceneObject* root = engine::CreateObject("Root");
    engine::SceneObject* child = engine::CreateObject("Child", &root->transform());
    engine::SceneObject* grandchild = engine::CreateObject("Grandchild", &child->transform());
    engine::SceneObject* second = engine::CreateObject("Second", &root->transform());
    root->SetLayer(3);
    Utilities::SetLayerRecursively(root->transform(), 29);
    EXPECT_EQ(root->layer(), 3);
    EXPECT_EQ(child->layer(), 29);
    EXPECT_EQ(grandchild->layer(), 29);
    EXPECT_EQ(second->layer(), 29);
}

}  // namespace
