/*
 * Builds hex and square boards and checks their layout, colliders, neighbour lists, distances,
 * range searches, lookup by position and removal. A test usually passes a BoardShape to Make, then
 * reaches tiles by list index through Tiles() or by column and row through At(). The list runs
 * column by column, and the neighbour tests rely on that because they expect plain indices. Tiles
 * are looked up again after each Make, since the board they belonged to has been replaced. Larger
 * checks compare the grid with a second calculation, such as a breadth-first walk or AStar,
 * instead of fixed values, and the tests that draw random numbers seed the generator first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "battle/board/AStar.h"
#include "battle/board/BoardFixture.h"
#include "battle/board/Grid.h"
#include "battle/board/GridGenerator.h"
#include "battle/board/LayerManager.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Renderer.h"

namespace board_test {
namespace {

// Adds nothing to BoardTest; the separate class only gives these tests a suite name of their own.
class GridTest : public BoardTest {};

// Pins the order in which the generator appends tiles, because other tests address tiles by index.
// It also checks that the tiles hang under one grid object, which in turn is a sibling of the
// manager.
TEST_F(GridTest, HexBoardOfThreeByThreeHoldsSevenTilesInColumnMajorOrder) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    ASSERT_EQ(Tiles().size(), 7u);
    EXPECT_EQ(gm_->grid.gridObj->name(), "HexGrid");
    EXPECT_EQ(gm_->grid.gridObj->layer(), LayerManager::GetLayerTile());
    EXPECT_EQ(gm_->grid.gridObj->transform().parent(), gm_->transform().parent());
    // Columns 0 and 2 hold 2 tiles, column 1 holds 3; cube coordinates sum to 0.
    const int columnOf[] = {0, 0, 1, 1, 1, 2, 2};
    // Adding up the positions tests the centring: on a board centred on the origin the x and z
    // parts cancel out to zero.
    engine::Vector3 sum;
    for (std::size_t i = 0; i < Tiles().size(); ++i) {
        const Tile* t = Tiles()[i].get();
        EXPECT_EQ(t->x, columnOf[i]) << i;
        // Exact comparison on purpose: the three cube coordinates have to cancel completely, not
        // just nearly.
        EXPECT_EQ(t->x + t->y + t->z, 0.0f) << i;
        EXPECT_EQ(t->type, _TileType::Hex);
        EXPECT_EQ(t->object()->layer(), LayerManager::GetLayerTile());
        EXPECT_EQ(&t->transform().parent()->object(), gm_->grid.gridObj.get());
        sum += t->GetPos();
    }
    // Tiles are centred and spaced by 0.75 and 0.86603 steps.
    EXPECT_NEAR(Tiles()[0]->GetPos().x, -0.75f, 1e-5f);
    // Tiles 2 and 3 are the first two of column 1, so their z difference is one row, the square
    // root of 3 over 2 for a hex of width 1.
    EXPECT_NEAR((Tiles()[3]->GetPos() - Tiles()[2]->GetPos()).z, 0.86603f, 1e-5f);
    EXPECT_NEAR(sum.x, 0, 1e-4f);
    EXPECT_NEAR(sum.z, 0, 1e-4f);
}

// The step is tile size times ratio, here 2 * 1.5 = 3. Four columns span three steps, so the first
// sits at -4.5 in x; three rows span two steps, so the first sits at -3 in z.
TEST_F(GridTest, SquareTilesSitAtStepTimesTheirCoordinatesAroundTheCentre) {
    Make({.type = _TileType::Square, .width = 4, .length = 3, .tileSize = 2, .ratio = 1.5f});
    ASSERT_EQ(Tiles().size(), 12u);
    EXPECT_EQ(gm_->grid.gridObj->name(), "SquareGrid");
    for (int c = 0; c < 4; ++c)
        for (int d = 0; d < 3; ++d) {
            const Tile* t = At(c, d);
            EXPECT_EQ(t->x, c);
            EXPECT_EQ(t->z, d);
            EXPECT_NEAR(t->GetPos().x, 3.0f * c - 4.5f, 1e-4f);
            EXPECT_NEAR(t->GetPos().z, 3.0f * d - 3.0f, 1e-4f);
            // Scaled by the tile size, not the step.
            EXPECT_NEAR(t->transform().lossyScale().x, 2.0f, 1e-5f);
        }
}

// Shoots a ray straight down and looks at which object owns the collider it meets. With the
// default setting that is the grid object, whichever tile lies below; with Individual it is the
// tile itself.
TEST_F(GridTest, MasterBoardsHaveOneColliderAndIndividualBoardsOnePerTile) {
    Make({.type = _TileType::Hex, .width = 4, .length = 4});
    engine::RaycastHit hit;
    // The mask limits the ray to the tile layer, so colliders on other layers cannot be the ones
    // hit.
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray({0.3f, 10, 0.2f}, {0, -1, 0}), hit, 100,
                                         engine::LayerMask::GetMask({LayerManager::GetLayerTile()})));
    EXPECT_EQ(hit.object(), gm_->grid.gridObj.get());

    gm_->generateGridOnStart = true;
    gm_->gridColliderType = GridManager::_GridColliderType::Individual;
    gm_->Init();
    // Fetched after Init, so that the probe belongs to the board made with the Individual setting.
    Tile* probe = Tiles()[5].get();
    const engine::Vector3 above = probe->GetPos() + engine::Vector3(0.05f, 10, 0.05f);
    ASSERT_TRUE(engine::Physics::Raycast(engine::Ray(above, {0, -1, 0}), hit, 100,
                                         engine::LayerMask::GetMask({LayerManager::GetLayerTile()})));
    EXPECT_EQ(hit.object(), probe->object());
    // The shared box has to be gone as well, or it would compete with the tile colliders for the
    // same ray.
    EXPECT_EQ(gm_->grid.gridObj->GetComponent<engine::BoxCollider>(), nullptr);
}

// One row of the neighbour table: a board, the list index of the tile to ask, and the list indices
// expected back, in order.
struct NeighbourCase {
    const char* what;
    BoardShape spec;
    int tile;
    Ints neighbours;
};

// Expected lists follow the candidate order: hex +1, +length, +length-1, -1, -length, -length+1; square
// +1, +length, -1, -length, then the diagonals +length+1, -length+1, +length-1, -length-1.
TEST_F(GridTest, NeighbourListsKeepTheCandidateOrder) {
    const BoardShape hex{.type = _TileType::Hex, .width = 3, .length = 3};
    const BoardShape square{.type = _TileType::Square, .width = 3, .length = 3};
    const BoardShape diagonal{.type = _TileType::Square, .width = 3, .length = 3, .diagonal = true};
    const NeighbourCase cases[] = {
        {"hex centre", hex, 3, {4, 6, 5, 2, 0, 1}},
        {"hex corner", hex, 0, {1, 3, 2}},
        {"hex edge", hex, 2, {3, 5, 0}},
        {"square centre", square, 4, {5, 7, 3, 1}},
        {"square corner", square, 0, {1, 3}},
        {"square last row skips the next column's first tile", square, 2, {5, 1}},
        {"square edge", square, 3, {4, 6, 0}},
        {"diagonal centre", diagonal, 4, {5, 7, 3, 1, 8, 2, 6, 0}},
        {"diagonal corner", diagonal, 0, {1, 3, 4}},
        {"diagonal last row", diagonal, 2, {5, 1, 4}},
        {"diagonal edge", diagonal, 3, {4, 6, 0, 7, 1}},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.spec);
        EXPECT_EQ(NeighbourIndices(Tiles()[static_cast<std::size_t>(c.tile)].get()), c.neighbours);
    }
}

// With a length of 2 some candidate offsets coincide: +length-1 equals +1 and -length+1 equals -1.
// The same tile then comes up twice as a candidate and must be listed once. Comparing the list's
// size with that of a set of its entries exposes a repeat.
TEST_F(GridTest, TwoRowBoardsListEachNeighbourOnce) {
    for (const BoardShape& spec :
         {BoardShape{.type = _TileType::Hex, .width = 4, .length = 2},
          BoardShape{.type = _TileType::Square, .width = 3, .length = 2, .diagonal = true}}) {
        Make(spec);
        for (const auto& t : Tiles()) {
            const Ints n = NeighbourIndices(t.get());
            EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
        }
    }
}

TEST_F(GridTest, DistancesOfTheEdgeCases) {
    Make({.type = _TileType::Square, .width = 4, .length = 4});
    EXPECT_EQ(Grid::GetDistance(At(0, 0), At(2, 3)), 5);
    Make({.type = _TileType::Square, .width = 4, .length = 4, .diagonal = true});
    // Still 2 + 3 = 5 with diagonals allowed: the grid distance adds columns and rows and takes no
    // diagonal shortcut.
    EXPECT_EQ(Grid::GetDistance(At(0, 0), At(2, 3)), 5);
    Make({.type = _TileType::Hex, .width = 5, .length = 5});
    Tile* origin = nullptr;
    Tile* other = nullptr;
    // Searched by cube coordinates rather than by index, so the test doesn't depend on where the
    // centre falls in the list.
    for (const auto& t : Tiles()) {
        if (t->x == 0 && t->y == 0 && t->z == 0) origin = t.get();
        if (t->x == 2 && t->y == -1 && t->z == -1) other = t.get();
    }
    ASSERT_TRUE(origin && other);
    // The differences are 2, 1 and 1; a hex distance is the largest of them, which is 2.
    EXPECT_EQ(Grid::GetDistance(origin, other), 2);
}

// Square distances come from the tiles' whole coordinates: with these sizes the world-position form
// (|dx| / step + |dz| / step, truncated) loses a step for some pairs.
TEST_F(GridTest, SquareDistanceIsExactForEveryTileSize) {
    // Pairs of tile size and ratio. The sizes have no exact binary form, which is what makes the
    // divisions below round.
    const float sizes[][2] = {{0.1f, 1}, {0.3f, 1}, {0.7f, 1}, {1.1f, 1.3f}, {0.6f, 1.7f}, {2.2f, 1.1f}};
    int floatFormMisses = 0;
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << "tile size " << s[0] << " ratio " << s[1]);
        Make({.type = _TileType::Square, .width = 7, .length = 6, .tileSize = s[0], .ratio = s[1]});
        const float step = Step();
        for (int c = 0; c < 7; ++c)
            for (int d = 0; d < 6; ++d) {
                EXPECT_EQ(Grid::GetDistance(At(0, 0), At(c, d)), c + d);
                const engine::Vector3 delta = At(0, 0)->GetPos() - At(c, d)->GetPos();
                // The cast cuts off the fraction, so a sum that lands just under 5 becomes 4 and
                // counts as a miss.
                if (static_cast<int>(std::fabs(delta.x) / step + std::fabs(delta.z) / step) != c + d)
                    ++floatFormMisses;
            }
    }
    // Guards the test itself: if the world-position form never failed for these sizes, the loop
    // would not show that whole coordinates are needed.
    EXPECT_GT(floatFormMisses, 0);
}

// On an open board without diagonals, the grid distance is the number of steps of a shortest walk.
TEST_F(GridTest, GridDistanceMatchesTheStepsOfAnOpenBoard) {
    for (const BoardShape& spec : {BoardShape{.type = _TileType::Hex, .width = 7, .length = 6},
                                   BoardShape{.type = _TileType::Hex, .width = 6, .length = 7},
                                   BoardShape{.type = _TileType::Square, .width = 6, .length = 5}}) {
        Make(spec);
        // Takes every fifth tile as a start but each tile as a target, which keeps the number of
        // path searches down.
        for (std::size_t a = 0; a < Tiles().size(); a += 5)
            for (std::size_t b = 0; b < Tiles().size(); ++b)
                ASSERT_EQ(Grid::GetDistance(Tiles()[a].get(), Tiles()[b].get()),
                          AStar::GetDistance(Tiles()[a].get(), Tiles()[b].get()))
                    << a << " to " << b;
    }
}

// A breadth-first walk over the same neighbour lists: rings in discovery order.
std::vector<std::pair<Tile*, int>> Rings(Tile* src, int dist, bool walkableOnly) {
    std::vector<std::pair<Tile*, int>> out;
    std::map<Tile*, int> seen{{src, 0}};
    std::deque<Tile*> queue{src};
    while (!queue.empty()) {
        Tile* t = queue.front();
        queue.pop_front();
        // Tiles on the outermost ring are already in the result but are not expanded, so nothing
        // beyond dist gets in.
        if (seen[t] >= dist) continue;
        for (const auto& n : t->GetNeighbourList(walkableOnly)) {
            if (seen.count(n.get())) continue;
            // Marked on discovery, not when taken from the queue; otherwise a tile reachable from
            // two others would be added twice.
            seen[n.get()] = seen[t] + 1;
            out.emplace_back(n.get(), seen[t] + 1);
            queue.push_back(n.get());
        }
    }
    return out;
}

// Compares the range search with Rings on random boards, checking order and stamped distance as
// well as membership.
TEST_F(GridTest, TilesWithinDistanceComeRingByRing) {
    // A fixed seed makes a failing trial repeatable.
    engine::Random::InitState(7);
    for (const BoardShape& spec :
         {BoardShape{.type = _TileType::Hex, .width = 9, .length = 8},
          BoardShape{.type = _TileType::Square, .width = 8, .length = 7, .diagonal = true}}) {
        Make(spec);
        for (int trial = 0; trial < 40; ++trial) {
            for (const auto& t : Tiles()) {
                // The upper bound is exclusive, so one value in five makes a tile unwalkable.
                t->walkable = engine::Random::Range(0, 5) != 0;
                t->unit = nullptr;
            }
            Tile* src =
                Tiles()[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Tiles().size())))]
                    .get();
            Tile* occupied =
                Tiles()[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Tiles().size())))]
                    .get();
            // Placed before either search runs, so both see the same occupied tile. It may happen
            // to be the source, which neither search returns.
            Unit* u = PlaceUnit(occupied);
            const int dist = engine::Random::Range(0, 5);
            const bool walkableOnly = trial % 2 == 0;
            const auto expected = Rings(src, dist, walkableOnly);
            const TileList got = Grid::GetTilesWithinDistance(src, dist, walkableOnly, true);
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].get(), expected[i].first);
                EXPECT_EQ(got[i]->distance, expected[i].second);
                if (walkableOnly) {
                    EXPECT_NE(got[i].get(), occupied);
                }
            }
            // The tile's pointer is cleared before the unit is destroyed, so the next trial
            // doesn't begin with a dangling one.
            occupied->unit = nullptr;
            engine::DestroyImmediate(u->object());
        }
    }
}

TEST_F(GridTest, TilesWithinOneStepAreTheNeighbourListAndNeverTheSource) {
    Make({.type = _TileType::Hex, .width = 5, .length = 5});
    Tile* src = At(2, 2);
    EXPECT_EQ(Indices(Grid::GetTilesWithinDistance(src, 1, false, false)), NeighbourIndices(src));
    EXPECT_TRUE(Grid::GetTilesWithinDistance(src, 0, false, false).empty());
    // Nine steps reach across the whole 5 x 5 board, so the result is each tile except the source.
    for (const auto& t : Grid::GetTilesWithinDistance(src, 9, false, false)) EXPECT_NE(t.get(), src);
    EXPECT_EQ(Grid::GetTilesWithinDistance(src, 9, false, false).size(), Tiles().size() - 1);
    // Without setDistance the stamps stay as they were.
    Tiles()[0]->distance = 42;
    // Tile 0 lies within this search, so a stray write would replace the 42.
    Grid::GetTilesWithinDistance(src, 9, false, false);
    EXPECT_EQ(Tiles()[0]->distance, 42);
}

// The shapes mix odd and even widths and lengths, tile sizes and ratios, because each of these
// shifts the centring that the lookup has to undo.
TEST_F(GridTest, TileUnderEveryCentreIsThatTile) {
    for (const BoardShape& spec :
         {BoardShape{.type = _TileType::Hex, .width = 5, .length = 5, .tileSize = 1.3f},
          BoardShape{.type = _TileType::Hex, .width = 6, .length = 4, .ratio = 1.2f},
          BoardShape{.type = _TileType::Hex, .width = 4, .length = 7},
          BoardShape{.type = _TileType::Square, .width = 5, .length = 4, .tileSize = 0.8f},
          BoardShape{.type = _TileType::Square, .width = 4, .length = 5}}) {
        Make(spec);
        for (const auto& t : Tiles()) {
            EXPECT_EQ(GridManager::GetTileOnPos(t->GetPos()), t.get());
            // A fifth of a tile size off centre is still nearest to the same tile, so the lookup
            // cannot depend on an exact match.
            EXPECT_EQ(GridManager::GetTileOnPos(t->GetPos() + engine::Vector3(0.2f * gm_->tileSize, 0, 0)),
                      t.get());
        }
        EXPECT_EQ(GridManager::GetTileOnPos({100, 0, 100}), nullptr);
        EXPECT_EQ(GridManager::GetTileOnPos({-100, 0, 0}), nullptr);
    }
}

TEST_F(GridTest, PointsFarFromEveryCentreFindNoTile) {
    Make({.type = _TileType::Square, .width = 4, .length = 4, .ratio = 2});
    // Halfway between two tiles of a spaced board: a step from each centre, beyond 0.65 of the tile size.
    const engine::Vector3 between = (At(1, 1)->GetPos() + At(2, 1)->GetPos()) * 0.5f;
    // With a ratio of 2 the step is two tile sizes, so the midpoint is one whole tile size from
    // both centres.
    EXPECT_EQ(GridManager::GetTileOnPos(between), nullptr);
    // Straight above a centre, so the height alone puts this point out of reach.
    EXPECT_EQ(GridManager::GetTileOnPos(At(1, 1)->GetPos() + engine::Vector3(0, 1, 0)), nullptr);
}

// Uses a bare engine instead of the fixture, so no GridManager exists and the static lookup has to
// answer null.
TEST(GridWithoutManagerTest, NoBoardManagerFindsNoTile) {
    engine::Engine e;
    EXPECT_EQ(GridManager::GetTileOnPos({0, 0, 0}), nullptr);
}

// A rate of 0.2 on 100 tiles allows at most 20; the test checks this limit and not an exact count.
TEST_F(GridTest, UnwalkableScatterHidesAtMostItsShareOfTiles) {
    engine::Random::InitState(1234);
    Make({.type = _TileType::Square, .width = 10, .length = 10, .unwalkableRate = 0.2f});
    int unwalkable = 0;
    for (const auto& t : Tiles()) {
        if (t->walkable) continue;
        ++unwalkable;
        EXPECT_FALSE(t->object()->activeSelf());
        EXPECT_EQ(t->GetComponent<engine::Renderer>()->sharedMaterial(), gm_->sqMatUnwalkable);
        // Changing the state afterwards must not bring a hidden tile back.
        t->SetState(_TileState::Walkable);
        EXPECT_FALSE(t->object()->activeSelf());
    }
    EXPECT_GT(unwalkable, 0);
    EXPECT_LE(unwalkable, 20);
}

TEST_F(GridTest, ClearGridRemovesTheBoardAtOnce) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    // Keeps a reference from before the clearing; it turns false only if the tile is really
    // destroyed, not merely dropped from the list.
    engine::Ref<Tile> tile = Tiles()[0];
    gm_->grid.ClearGrid();
    EXPECT_FALSE(tile);
    EXPECT_TRUE(gm_->grid.tileList.empty());
    EXPECT_EQ(engine::SceneObject::Find("HexGrid"), nullptr);
}

// The collider type is cast from a number to reach the case without a tile template. The generator
// then returns a grid with no tiles and no root object.
TEST_F(GridTest, MissingTileTemplateGivesAnEmptyBoard) {
    Grid g = GridGenerator::GenerateHexGrid(3, 3, 1, 1, 0, static_cast<GridManager::_GridColliderType>(7));
    EXPECT_TRUE(g.tileList.empty());
    EXPECT_FALSE(g.gridObj);
}

}  // namespace
}  // namespace board_test
