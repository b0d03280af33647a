// Entrance walks: a unit spawned on its tile walks in along a scene path, stopped by a move of its own.
#include <gtest/gtest.h>

#include "battle/board/Tile.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/TweenPath.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/toolbox/DepartPath.h"

namespace kit_test {
namespace {

// Spawns a unit on a tile, gives it a walk along a path built in code, and steps time to compare
// its position, its "Move" flag and its tile. Spawn stores the animator and the walk in members,
// so they refer to the latest unit, and it reads tile_, which a test must set beforehand if it
// wants another tile. A path has to be added before the frames that walk it.
class DepartPathTest : public KitBattleTest {
  protected:
    DepartPathTest() : KitBattleTest("HookBattle") {
        Seconds(4);
        tile_ = T(4, 3);
        const engine::Vector3 end = tile_->GetPos();
        // The path ends exactly on the tile's position. Its last stretch runs from (-3, 0, 1) to
        // (0, 0, 0) relative to the tile, which gives the direction (3, 0, -1) that the facing
        // check uses.
        AddPath("PathTest", {end + engine::Vector3(-6, 0, 0), end + engine::Vector3(-3, 0, 1), end});
    }
    void AddPath(const std::string& name, std::vector<engine::Vector3> points) {
        auto* path = engine::CreateObject(name)->AddComponent<engine::TweenPath>();
        path->points = std::move(points);
    }
    // A spawned unit with a walk animation, walking along the named path.
    Unit* Spawn(const std::string& path) {
        Unit* unit = sb_->SpawnUnite({"Units/Militiaman"}, tile_, 0, 0);
        engine::SceneObject* model = engine::CreateObject("Model", &unit->transform());
        anim_ = model->AddComponent<engine::Animator>();
        anim_->LoadController("Units/Unit");
        walk_ = unit->object()->AddComponent<DepartPath>();
        // The name is set before any frame runs, since the first step already places the unit at
        // the start of its path.
        walk_->NomPath = path;
        return unit;
    }

    Tile* tile_ = nullptr;
    engine::Animator* anim_ = nullptr;
    DepartPath* walk_ = nullptr;
};

TEST_F(DepartPathTest, TheUnitHoldsItsTileAtOnceAndWalksInFacingAlongTheLastStretch) {
    Unit* unit = Spawn("PathTest");
    EXPECT_EQ(tile_->unit.get(), unit);
    // Counted after the spawn, so an equal count later shows that the walk itself neither adds nor
    // removes a unit.
    const int before = static_cast<int>(UnitsOf(0).size());
    Step(1, 0.01);  // the first frame puts it at the path's start
    EXPECT_LT(
        engine::Vector3::Distance(unit->transform().position(), tile_->GetPos() + engine::Vector3(-6, 0, 0)),
        0.01f);
    EXPECT_EQ(unit->tile.get(), tile_);
    EXPECT_EQ(static_cast<int>(UnitsOf(0).size()), before);
    // "Move" from 0.1 s to 0.6 s after the first frame.
    const std::vector<std::pair<double, bool>> moveAt = {
        {0.05, false}, {0.15, true}, {0.55, true}, {0.65, false}};
    double now = 0;
    for (const auto& [t, on] : moveAt) {
        // The table holds times since the first frame, so only the difference is stepped: 0.05,
        // 0.1, 0.4 and 0.1 s. The samples fall 0.05 s either side of each change of the flag.
        Seconds(t - now);
        now = t;
        EXPECT_EQ(anim_->GetBool("Move"), on) << "at " << t << " s";
    }
    EXPECT_TRUE(TurnControl::ClearToProceed());
    // The table leaves now at 0.65, so this runs another 1.5 s.
    Seconds(2.15 - now);
    EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), tile_->GetPos()), 0.001f);
    const engine::Vector3 lastStretch = engine::Vector3(3, 0, -1).normalized();
    // A dot product above 0.95 allows about 18 degrees between the unit's facing and the stretch.
    EXPECT_GT(engine::Vector3::Dot(unit->transform().forward(), lastStretch), 0.95f);
}

TEST_F(DepartPathTest, AMissingPathLeavesTheUnitOnItsTileWithAWarning) {
    engine::LogCapture log;
    Unit* unit = Spawn("PathNowhere");
    Seconds(1);
    EXPECT_TRUE(log.ContainsPart("no path named \"PathNowhere\""));
    EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), tile_->GetPos()), 0.001f);
    EXPECT_FALSE(anim_->GetBool("Move"));
}

TEST_F(DepartPathTest, APathEndingOffTheTileEndsOnTheTileWithOneWarning) {
    const engine::Vector3 end = tile_->GetPos();
    // The path stops 3 units beside the tile, far outside the 0.001 tolerance, so the unit passes
    // only if it is brought onto the tile itself.
    AddPath("PathAcote", {end + engine::Vector3(-6, 0, 0), end + engine::Vector3(0, 0, 3)});
    engine::LogCapture log;
    Unit* unit = Spawn("PathAcote");
    Seconds(2.5);
    EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), tile_->GetPos()), 0.001f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(DepartPathTest, AMoveOrANewTileDuringTheWalkStopsIt) {
    for (bool move : {true, false}) {
        SCOPED_TRACE(move ? "move" : "new tile");
        // Each pass uses its own row of tiles, because the unit of the first pass still stands on
        // (5, 3) when the second begins.
        tile_ = move ? T(4, 3) : T(4, 1);
        ASSERT_TRUE(tile_);
        const engine::Vector3 end = tile_->GetPos();
        const std::string path = move ? "PathMove" : "PathNewTile";
        AddPath(path, {end + engine::Vector3(-6, 0, 0), end});
        Unit* unit = Spawn(path);
        Seconds(0.3);
        Tile* there = move ? T(5, 3) : T(6, 1);
        ASSERT_TRUE(there && !there->unit);
        if (move) {
            // Set by hand so that the order does not depend on what the spawn left the unit.
            unit->moveRemain = 1;
            unit->AP = 10;
            unit->Move(there);
        } else {
            unit->SetNewTile(there);
        }
        Step(1, 0.01);
        // The walk no longer drives the object.
        EXPECT_FALSE(engine::Tween::IsTweening(unit->object()));
        // Only the new tile places the unit at once; an ordered move takes time, so its arrival is
        // checked after the wait below.
        if (!move) {
            EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), there->GetPos()), 0.001f);
        }
        // With the 0.3 s before, this outlasts the 2.15 s allowed for a full walk above, so a walk
        // still running would have shown itself by pulling the unit off its new tile.
        Seconds(3);
        EXPECT_EQ(unit->tile.get(), there);
        EXPECT_LT(engine::Vector3::Distance(unit->transform().position(), there->GetPos()), 0.001f);
        EXPECT_FALSE(anim_->GetBool("Move"));
    }
}

}  // namespace
}  // namespace kit_test
