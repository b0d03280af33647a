/*
 * Loads two scenes whole and checks the boards they produce: one generated from the scene's
 * settings, one whose tiles, wall and rock are saved in the scene. Both tests register the
 * component types, create an engine, load a scene by name and then read the board through
 * GridManager::GetInstance. From there they check neighbour links, covers, paths and distances, so
 * the expected numbers depend on the scene data.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "battle/board/AStar.h"
#include "battle/board/CoverSystem.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "battle/flow/GameControl.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/SceneObject.h"
#include "support/TestAssets.h"

namespace {

using namespace norvane;

TEST(BoardSceneTest, TheBoardSceneGeneratesItsBoardFromData) {
    RegisterGameComponents();
    engine::Engine engine;
    // The board's unwalkable scatter draws from the engine's random source.
    engine::Random::InitState(11);
    ASSERT_TRUE(engine.scenes().LoadNow("BoardTest"));
    GridManager* gm = GridManager::GetInstance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->object(), engine::SceneObject::Find("Vyrn_HexGrid/GridManager"));
    ASSERT_TRUE(GameControl::EnableCover());

    // 12 columns of 9 rows, the even ones holding 8.
    const TileList& tiles = gm->grid.tileList;
    // 12 x 9 = 108, less one tile for each of the 6 even columns, is 102.
    ASSERT_EQ(tiles.size(), 102u);
    EXPECT_NE(engine::SceneObject::Find("Vyrn_HexGrid/HexGrid"), nullptr);
    int unwalkable = 0;
    Tile* first = nullptr;
    Tile* last = nullptr;
    for (const auto& t : tiles) {
        ASSERT_TRUE(t->aStar);
        // Checked before walkability is looked at, since unwalkable tiles keep their links too. A
        // corner has at least 2 neighbours and a hex at most 6.
        EXPECT_GE(t->aStar->neighbourList().size(), 2u);
        EXPECT_LE(t->aStar->neighbourList().size(), 6u);
        EXPECT_TRUE(t->coverList.empty());
        if (!t->walkable) {
            ++unwalkable;
            EXPECT_EQ(t->GetComponent<engine::Renderer>()->sharedMaterial(), gm->hexMatUnwalkable);
            continue;
        }
        EXPECT_EQ(t->GetComponent<engine::Renderer>()->sharedMaterial(), gm->hexMatNormal);
        if (!first) first = t.get();
        last = t.get();
        EXPECT_EQ(GridManager::GetTileOnPos(t->GetPos()), t.get());
    }
    EXPECT_LE(unwalkable, 10);
    ASSERT_TRUE(first && last);
    const TileList path = AStar::SearchWalkableTile(first, last);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back().get(), last);
    // A path leaves out the tile it starts from and includes the one it ends on, so its length
    // equals the distance in steps.
    EXPECT_EQ(static_cast<int>(path.size()), AStar::GetDistance(first, last));

    first->AddObstacle(2);
    EXPECT_TRUE(first->HasObstacle());
    engine.Step(1.0 / 60);
}

// A square board of 2 x 2 carried by the scene: a full wall between (0,0) and (1,0), a half-cover rock on
// (1,1).
TEST(BoardSceneTest, ABoardCarriedByTheSceneIsSetUpWithItsWallsAndObstacles) {
    RegisterGameComponents();
    // Declared before the engine so that it is destroyed after it.
    testing_support::ScopedAssetDir assets(testing_support::EngineTestData());
    engine::Engine engine;
    ASSERT_TRUE(engine.scenes().LoadNow("AuthoredBoard"));
    GridManager* gm = GridManager::GetInstance();
    ASSERT_NE(gm, nullptr);
    const TileList& tiles = gm->grid.tileList;
    ASSERT_EQ(tiles.size(), 4u);
    Tile* t0 = tiles[0].get();
    Tile* t2 = tiles[2].get();
    Tile* t3 = tiles[3].get();
    EXPECT_EQ(t0->object()->name(), "Tile0");
    ASSERT_EQ(t0->wallList.size(), 1u);
    EXPECT_EQ(t0->wallList[0].wallObjT.get(), engine::SceneObject::Find("Vyrn_HexGrid/Board/Wall"));
    EXPECT_EQ(t0->wallList[0].neighbour, t2);
    EXPECT_EQ(t2->wallList[0].neighbour, t0);
    // The search's own list drops the tile behind the wall and keeps only (0,1); GetNeighbourList
    // still counts both.
    EXPECT_EQ(t0->aStar->neighbourList().size(), 1u);
    EXPECT_EQ(t0->GetNeighbourList(false).size(), 2u);
    EXPECT_TRUE(t3->HasObstacle());

    // Angle 0 points to the next column, 90 to the next row and 180 to the column before. So (1,0)
    // has half cover from the rock on (1,1) at 90 and full cover from the wall at 180.
    ASSERT_EQ(t0->coverList.size(), 1u);
    EXPECT_EQ(t0->coverList[0].angle, 0);
    EXPECT_EQ(t0->coverList[0].type, CoverSystem::_CoverType::Full);
    ASSERT_EQ(t2->coverList.size(), 2u);
    EXPECT_EQ(t2->coverList[0].angle, 90);
    EXPECT_EQ(t2->coverList[0].type, CoverSystem::_CoverType::Half);
    EXPECT_EQ(t2->coverList[1].angle, 180);
    EXPECT_EQ(t2->coverList[1].type, CoverSystem::_CoverType::Full);

    // The wall closes the direct step, and the way round through (0,1) needs (1,1), which the rock
    // blocks.
    EXPECT_EQ(AStar::GetDistance(t0, t2), -1);
    EXPECT_FALSE(FogOfWar::InLOS(t0, t2, false));
    EXPECT_TRUE(FogOfWar::InLOS(t0, tiles[1].get(), false));
}

}  // namespace
