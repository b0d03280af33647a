/*
 * Checks what tiles can see of each other and how much cover obstacles give. Sight tests put
 * blocks or obstacle templates between two tiles and ask FogOfWar, first for a single pair of
 * tiles and then for a whole faction with its units' sight ranges. Cover tests put obstacles
 * around a centre tile, let CoverSystem fill that tile's coverList, and then ask for the cover
 * against an attacker's tile. The order matters there: the list is computed from the obstacles
 * standing at that moment, so it is built after they are placed.
 */
#include <gtest/gtest.h>

#include "battle/board/BoardFixture.h"
#include "battle/board/CoverSystem.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/LayerManager.h"

namespace board_test {
namespace {

using Cover = CoverSystem::_CoverType;

// Shortens the two obstacle layers to names that fit in the case tables.
class LineOfSightCoverTest : public BoardTest {
  protected:
    static constexpr int kFull = LayerManager::GetLayerObstacleFullCover();
    static constexpr int kHalf = LayerManager::GetLayerObstacleHalfCover();
};

// One sight check on a straight line of tiles, with at most one block in the way.
struct SightCase {
    const char* what;
    // Obstacle centre as a fraction of the way from the viewer to the target, sideways offset in steps,
    // its width in steps and its layer.
    float along, side, width;
    // Zero means that no block is placed at all.
    int layer;
    // How far out the side rays run, in steps. Zero leaves the centre line alone, and -1 asks for
    // the battle's own factor.
    float peek;
    bool visible;
};

// Viewer at (0,2), target at (4,2) on a 5 x 5 square board of step 1; the side rays run 0.4 steps out at
// the usual peek factor.
TEST_F(LineOfSightCoverTest, FullCoverHidesOnlyWhenItBlocksTheCentreAndBothSideRays) {
    // A block covers its sideways offset plus and minus half its width. Width 1.0 spans -0.5 to
    // 0.5 and stops the centre ray and both rays at 0.4; width 0.3 spans only -0.15 to 0.15, so
    // the side rays pass. The block at 0.25 with width 0.6 spans -0.05 to 0.55 and leaves the ray
    // at -0.4 open, which is enough to see.
    const SightCase cases[] = {
        {"open board", 0, 0, 0, 0, 0.4f, true},
        {"wide full cover", 0.5f, 0, 1.0f, kFull, 0.4f, false},
        {"wide half cover", 0.5f, 0, 1.0f, kHalf, 0.4f, true},
        {"narrow full cover, peeking round it", 0.5f, 0, 0.3f, kFull, 0.4f, true},
        {"narrow full cover, no peeking", 0.5f, 0, 0.3f, kFull, 0, false},
        {"narrow full cover off to one side", 0.5f, 0.3f, 0.3f, kFull, 0, true},
        {"full cover covering the centre and one side", 0.5f, 0.25f, 0.6f, kFull, 0.4f, true},
        {"battle peek factor", 0.5f, 0, 0.3f, kFull, -1, true},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make({.type = _TileType::Square, .width = 5, .length = 5});
        Tile* viewer = At(0, 2);
        Tile* target = At(4, 2);
        engine::SceneObject* block = nullptr;
        if (c.layer != 0) {
            const engine::Vector3 at = viewer->GetPos() + (target->GetPos() - viewer->GetPos()) * c.along +
                                       engine::Vector3(0, 0, c.side);
            block = Block(at, {0.2f, 1, c.width}, c.layer);
        }
        EXPECT_EQ(FogOfWar::InLOS(viewer, target, c.peek, false), c.visible);
        // The last argument must not change the answer in these cases.
        EXPECT_EQ(FogOfWar::InLOS(viewer, target, c.peek, true), c.visible);
        // Removed at once, so it cannot stop the rays of the next case.
        if (block) engine::DestroyImmediate(block);
    }
}

TEST_F(LineOfSightCoverTest, TheBattlesPeekFactorIsClamped) {
    // Above the upper limit of 0.5, so the getter has to cut it down.
    Rules().peekFactor = 0.8f;
    EXPECT_FLOAT_EQ(GameControl::GetPeekFactor(), 0.5f);
    Make({.type = _TileType::Square, .width = 5, .length = 5});
    // A block 0.9 wide hides from side rays 0.4 out, but not from rays 0.5 out.
    Block((At(0, 2)->GetPos() + At(4, 2)->GetPos()) * 0.5f, {0.2f, 1, 0.9f}, kFull);
    // The block reaches 0.45 to either side. This overload takes the clamped factor of 0.5 and
    // sees past it, while 0.4 in the next check does not.
    EXPECT_TRUE(FogOfWar::InLOS(At(0, 2), At(4, 2), false));
    EXPECT_FALSE(FogOfWar::InLOS(At(0, 2), At(4, 2), 0.4f, false));
}

TEST_F(LineOfSightCoverTest, ObstacleTemplatesBlockSightByTheirLayer) {
    Make({.type = _TileType::Hex, .width = 5, .length = 5});
    Tile* viewer = At(0, 2);
    Tile* target = At(4, 2);
    EXPECT_TRUE(FogOfWar::InLOS(viewer, target, false));
    // Kind 1 is half cover, which leaves sight open; kind 2 below is full cover. Column 2 is
    // midway between the two tiles and in the same row, so the obstacle stands right on the centre
    // ray.
    At(2, 2)->AddObstacle(1);
    EXPECT_TRUE(FogOfWar::InLOS(viewer, target, false));
    At(2, 2)->AddObstacle(2);
    EXPECT_FALSE(FogOfWar::InLOS(viewer, target, 0.0f, false));
}

// A tile is visible to a faction when one of its units has it both within sight range and in line
// of sight. CheckTileVisibility asks this for the player's faction, IsTileVisibleToFaction for a
// given ID.
TEST_F(LineOfSightCoverTest, ASideSeesTilesWithinSightAndInLineOfSight) {
    FactionManager* fm = engine::CreateObject("FactionManager")->AddComponent<FactionManager>();
    fm->factionList.resize(2);
    fm->factionList[0].isPlayerFaction = true;
    fm->factionList[1].ID = 1;
    Make({.type = _TileType::Square, .width = 7, .length = 3});
    Unit* scout = PlaceUnit(At(0, 1));
    scout->sight = 4;
    fm->factionList[0].allUnitList.emplace_back(scout);
    Unit* enemy = PlaceUnit(At(6, 1), 1);
    enemy->sight = 1;
    fm->factionList[1].allUnitList.emplace_back(enemy);

    // The scout at (0,1) sees 4 steps: (4,1) is exactly 4 away, (5,1) is 5, and (3,2) is 3 + 1 =
    // 4.
    EXPECT_TRUE(FogOfWar::CheckTileVisibility(At(4, 1)));
    EXPECT_FALSE(FogOfWar::CheckTileVisibility(At(5, 1)));
    EXPECT_TRUE(FogOfWar::CheckTileVisibility(At(3, 2)));
    EXPECT_TRUE(FogOfWar::IsTileVisibleToFaction(At(5, 1), 1));
    EXPECT_FALSE(FogOfWar::IsTileVisibleToFaction(At(4, 1), 1));
    // No faction has the ID 5, so nothing is visible to it.
    EXPECT_FALSE(FogOfWar::IsTileVisibleToFaction(At(4, 1), 5));

    // A terrain effect on the scout's tile lengthens its sight.
    Effect tower;
    tower.duration = 3;
    tower.unitStat.sight = 1;
    At(0, 1)->ApplyEffect(tower);
    EXPECT_TRUE(FogOfWar::CheckTileVisibility(At(5, 1)));

    // Tile (4,1) is still within range; only the full cover on the straight line hides it.
    At(2, 1)->AddObstacle(2);
    EXPECT_FALSE(FogOfWar::CheckTileVisibility(At(4, 1)));
}

// The six neighbours of (2,2) on hex boards of 5 columns, in its neighbour order, and their
// directions; even columns sit half a row higher than odd ones.
struct HexDir {
    int c, d;
    // Degrees counted anticlockwise from the direction of rising columns, so 90 points to the next
    // row.
    float angle;
};
// Cover cases refer to these entries by index, so reordering them changes which neighbour gets the
// obstacle.
const HexDir kAround[] = {{2, 3, 90}, {3, 3, 30}, {3, 2, 330}, {2, 1, 270}, {1, 2, 210}, {1, 3, 150}};

TEST_F(LineOfSightCoverTest, CoverListsFollowTheNeighbourOrderAndObstacleLayers) {
    Rules().enableCover = true;
    Make({.type = _TileType::Hex, .width = 5, .length = 5});
    // Cover was already computed when the board was made, but no obstacle stood on it yet.
    for (const auto& t : Tiles()) EXPECT_TRUE(t->coverList.empty());

    At(2, 3)->AddObstacle(2);
    At(3, 2)->AddObstacle(1);
    Tile* centre = At(2, 2);
    // Entries follow the neighbour order, so the obstacle at index 0 comes before the one at index
    // 2, whatever order they were placed in.
    CoverSystem::InitCoverForTile(centre);
    ASSERT_EQ(centre->coverList.size(), 2u);
    EXPECT_EQ(centre->coverList[0].angle, kAround[0].angle);
    EXPECT_EQ(centre->coverList[0].type, Cover::Full);
    EXPECT_EQ(centre->coverList[1].angle, kAround[2].angle);
    EXPECT_EQ(centre->coverList[1].type, Cover::Half);
}

TEST_F(LineOfSightCoverTest, WithoutTheRuleNoCoverIsComputed) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    At(1, 2)->AddObstacle(2);
    // Keeps the existing board, and with it the obstacle, when Init runs; a newly generated one
    // would have lost it.
    gm_->generateGridOnStart = false;
    gm_->grid.Init();
    EXPECT_TRUE(At(1, 1)->coverList.empty());
    Rules().enableCover = true;
    gm_->grid.Init();
    ASSERT_EQ(At(1, 1)->coverList.size(), 1u);
    EXPECT_EQ(At(1, 1)->coverList[0].angle, 90);
}

// One cover check around the centre tile (2,2) of a hex board.
struct CoverCase {
    const char* what;
    // Neighbours of the centre holding obstacles (index into kAround) and their kind.
    std::vector<std::pair<int, int>> obstacles;
    // Attacker tile.
    int c, d;
    Cover expected;
};

// Cover counts when its direction lies within 90 degrees of the attacker's, measured the short way
// round. Cover at 330 against an attacker at 30 differs by 300 as plain numbers but by 60 across
// zero, so it protects. Cover at 90 against 330 is 240 apart, or 120 the short way, and does not.
// Where several entries match, full cover beats half.
TEST_F(LineOfSightCoverTest, CoverAgainstAnAttackerCountsWithinNinetyDegreesAcrossTheSeam) {
    const CoverCase cases[] = {
        {"no obstacle", {}, 2, 4, Cover::None},
        {"cover at 90, attacker at 90", {{0, 2}}, 2, 4, Cover::Full},
        {"cover at 90, attacker at 30", {{0, 2}}, 4, 3, Cover::Full},
        {"cover at 90, attacker at 150", {{0, 2}}, 0, 3, Cover::Full},
        {"cover at 90, attacker at 210", {{0, 2}}, 0, 1, Cover::None},
        {"cover at 90, attacker at 270", {{0, 2}}, 2, 0, Cover::None},
        {"cover at 90, attacker at 330", {{0, 2}}, 4, 1, Cover::None},
        {"cover at 330, attacker at 30", {{2, 1}}, 4, 3, Cover::Half},
        {"cover at 30, attacker at 330", {{1, 1}}, 4, 1, Cover::Half},
        {"half, then full toward the attacker", {{0, 1}, {1, 2}}, 4, 3, Cover::Full},
        {"a full match ends the scan", {{0, 2}, {2, 1}}, 4, 3, Cover::Full},
        {"two halves", {{0, 1}, {1, 1}}, 4, 3, Cover::Half},
    };
    Rules().enableCover = true;
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Even columns hold one tile fewer than the length, so column 2 needs a length of 6 to
        // have the row 4 where some attackers stand.
        Make({.type = _TileType::Hex, .width = 5, .length = 6});
        for (auto [which, kind] : c.obstacles) At(kAround[which].c, kAround[which].d)->AddObstacle(kind);
        Tile* centre = At(2, 2);
        CoverSystem::InitCoverForTile(centre);
        EXPECT_EQ(CoverSystem::GetCoverType(At(c.c, c.d), centre), c.expected);
    }
}

TEST_F(LineOfSightCoverTest, SquareCoverUsesTheNearestRightAngle) {
    Rules().enableCover = true;
    // Diagonals have to be on, since otherwise (3,3) is no neighbour of the centre and its
    // obstacle would give no cover.
    Make({.type = _TileType::Square, .width = 5, .length = 5, .diagonal = true});
    At(3, 3)->AddObstacle(2);
    Tile* centre = At(2, 2);
    CoverSystem::InitCoverForTile(centre);
    ASSERT_EQ(centre->coverList.size(), 1u);
    EXPECT_EQ(centre->coverList[0].angle, 45);
    // The attackers here and in the next check stand at 0 and 90 degrees, each 45 away from the
    // cover.
    EXPECT_EQ(CoverSystem::GetCoverType(At(4, 2), centre), Cover::Full);
    EXPECT_EQ(CoverSystem::GetCoverType(At(2, 4), centre), Cover::Full);
    EXPECT_EQ(CoverSystem::GetCoverType(At(0, 2), centre), Cover::None);
    // This attacker is at about 297 degrees, some 108 from the cover the short way round, so it is
    // outside the limit.
    EXPECT_EQ(CoverSystem::GetCoverType(At(3, 0), centre), Cover::None);
}

}  // namespace
}  // namespace board_test
