#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "battle/board/AStar.h"
#include "battle/board/BoardFixture.h"
#include "battle/board/LayerManager.h"
#include "battle/board/PathSmoothing.h"
#include "battle/board/ReferenceAStar.h"
#include "battle/board/Utilities.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace board_test {
namespace {

class AStarTest : public BoardTest {
  protected:
    Ints Path(int from, int to) {
        return Indices(AStar::SearchWalkableTile(Tiles()[static_cast<std::size_t>(from)].get(),
                                                 Tiles()[static_cast<std::size_t>(to)].get()));
    }
    void ExpectGraphReset() {
        for (const auto& t : Tiles()) {
            ASSERT_EQ(t->aStar->listState(), _AStarListState::Unassigned);
            ASSERT_EQ(t->aStar->parent(), nullptr);
        }
    }
};

// Square boards index tiles column by column: index = column x 3 + row on these 3 x 3 boards.
TEST_F(AStarTest, AmongEqualPathsTheNeighbourOrderDecides) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    // (0,1) enters the open list before (1,0), so the path goes up first.
    EXPECT_EQ(Path(0, 4), (Ints{1, 4}));
    EXPECT_EQ(Path(4, 4), Ints{});
    EXPECT_EQ(AStar::GetDistance(At(1, 1), At(1, 1)), 0);
    ExpectGraphReset();
}

TEST_F(AStarTest, ObstaclesAndWallsAreWalkedAround) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    At(1, 1)->AddObstacle(2);
    EXPECT_EQ(Path(1, 7), (Ints{2, 5, 8, 7}));
    At(1, 1)->RemoveObstacle();
    EXPECT_EQ(Path(1, 7), (Ints{4, 7}));

    At(0, 1)->wallList.emplace_back(0.0f, nullptr);
    At(1, 1)->wallList.emplace_back(180.0f, nullptr);
    At(0, 1)->InitWall();
    EXPECT_EQ(Path(1, 4), (Ints{2, 5, 4}));
    EXPECT_EQ(AStar::GetDistance(At(1, 1), At(0, 1)), 3);
    ExpectGraphReset();
}

TEST_F(AStarTest, HexPathsGoRoundABlockedCentre) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    Tiles()[3]->walkable = false;
    EXPECT_EQ(Path(0, 6), (Ints{1, 4, 6}));
    EXPECT_EQ(AStar::GetDistance(Tiles()[0].get(), Tiles()[6].get()), 3);
    Tiles()[3]->walkable = true;
    EXPECT_EQ(Path(0, 6), (Ints{3, 6}));
}

TEST_F(AStarTest, AnOccupiedDestinationEndsNextToIt) {
    Make({.type = _TileType::Hex, .width = 3, .length = 3});
    PlaceUnit(Tiles()[6].get(), 1);
    EXPECT_EQ(Path(0, 6), Ints{3});
    // Already next to it: no step.
    EXPECT_EQ(Path(3, 6), Ints{});
    // The walkable distance reaches an occupied target.
    EXPECT_EQ(AStar::GetDistance(Tiles()[0].get(), Tiles()[6].get()), 2);
    ExpectGraphReset();
}

// The nearest closed tile would be the mover's own, diagonally next to the target; the first closed tile
// beside the target wins instead.
TEST_F(AStarTest, OnSquareBoardsTheFallbackNeverStopsDiagonally) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    PlaceUnit(At(1, 1), 1);
    EXPECT_EQ(Path(0, 4), Ints{1});
    Make({.type = _TileType::Square, .width = 3, .length = 3, .diagonal = true});
    PlaceUnit(At(1, 1), 1);
    EXPECT_EQ(Path(0, 4), Ints{1});
}

TEST_F(AStarTest, ACutOffDestinationLeadsToTheNearestReachedTile) {
    Make({.type = _TileType::Square, .width = 5, .length = 1});
    At(2, 0)->walkable = false;
    // Nothing next to (4,0) can be reached: the nearest closed tile is (1,0).
    EXPECT_EQ(Path(0, 4), Ints{1});
    EXPECT_EQ(AStar::GetDistance(At(0, 0), At(4, 0)), -1);
    ExpectGraphReset();
    // A failed query leaves the board as fresh.
    EXPECT_EQ(Path(3, 4), Ints{4});
}

TEST_F(AStarTest, AMissingSourceIsLogged) {
    Make({.type = _TileType::Square, .width = 2, .length = 2});
    engine::LogCapture cap;
    EXPECT_EQ(AStar::GetDistance(nullptr, At(0, 0)), -1);
    EXPECT_TRUE(cap.Contains("src tile is null!!!"));
    EXPECT_TRUE(AStar::SearchWalkableTile(nullptr, At(0, 0)).empty());
}

TEST_F(AStarTest, ListHelpers) {
    Make({.type = _TileType::Square, .width = 3, .length = 1});
    const TileList list{At(0, 0), At(1, 0), At(2, 0)};
    EXPECT_EQ(Indices(AStar::InvertTileArray(list)), (Ints{2, 1, 0}));
    // Scoring from (0,0) toward (2,0) reaches (1,0) within the running search; resetting forgets it.
    At(0, 0)->aStar->ProcessWalkableNeighbour(At(2, 0));
    EXPECT_EQ(At(1, 0)->aStar->parent(), At(0, 0));
    EXPECT_EQ(At(1, 0)->aStar->scoreG(), 1);
    EXPECT_FLOAT_EQ(At(1, 0)->aStar->scoreH(), 1);
    AStar::ResetGraph(At(2, 0), {}, {At(1, 0)});
    ExpectGraphReset();
}

TEST_F(AStarTest, SmoothingCutsFreeCornersOnly) {
    Make({.type = _TileType::Square, .width = 3, .length = 3});
    TileList path{At(0, 0), At(1, 0), At(1, 1), At(2, 1), At(2, 2)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 4, 8}));

    Unit* blocker = PlaceUnit(At(0, 1));
    path = {At(0, 0), At(1, 0), At(1, 1)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 3, 4}));
    At(0, 1)->unit = nullptr;
    engine::DestroyImmediate(blocker->object());

    // A half-cover post on the corner between (0,0) and (1,1).
    const engine::Vector3 corner = (At(0, 0)->GetPos() + At(1, 1)->GetPos()) * 0.5f;
    engine::SceneObject* post = Block(corner, {0.1f, 1, 0.1f}, LayerManager::GetLayerObstacleHalfCover());
    EXPECT_TRUE(PathSmoothing::HasObstacle(At(0, 0), At(1, 1)));
    path = {At(0, 0), At(1, 0), At(1, 1)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 3, 4}));
    engine::DestroyImmediate(post);
    EXPECT_FALSE(PathSmoothing::HasObstacle(At(0, 0), At(1, 1)));

    // Straight runs stay.
    path = {At(0, 0), At(0, 1), At(0, 2)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 1, 2}));
}

// Removing a tile between two that are not diagonal neighbours would make the mover jump.
TEST_F(AStarTest, SmoothingNeverLeavesAJump) {
    Make({.type = _TileType::Square, .width = 3, .length = 3, .diagonal = true});
    TileList path{At(0, 0), At(1, 1), At(2, 2)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 4, 8}));
    path = {At(0, 0), At(1, 1), At(2, 1)};
    EXPECT_EQ(Indices(PathSmoothing::SmoothDiagonal(path)), (Ints{0, 4, 7}));
}

// Steps of a shortest walk over connected neighbours; the target may be occupied when asked.
int ShortestSteps(Tile* from, Tile* to, bool targetMayBeOccupied) {
    std::map<Tile*, int> dist{{from, 0}};
    std::deque<Tile*> queue{from};
    while (!queue.empty()) {
        Tile* t = queue.front();
        queue.pop_front();
        if (t == to) return dist[t];
        for (const auto& ref : t->aStar->neighbourList()) {
            Tile* n = ref.get();
            const bool enter = (n->walkable && !n->unit) || (targetMayBeOccupied && n == to);
            if (!enter || dist.count(n)) continue;
            dist[n] = dist[t] + 1;
            queue.push_back(n);
        }
    }
    return -1;
}

struct CrossCheckCase {
    const char* what;
    BoardShape spec;
};

// Thousands of random boards per kind: random unwalkable tiles, occupants, one-way cuts and tile sizes.
// The fast search must give the reference's exact paths and distances, and shortest ones.
TEST_F(AStarTest, FastSearchMatchesThePlainSearchOnRandomBoards) {
    const CrossCheckCase kinds[] = {
        {"hex", {.type = _TileType::Hex, .width = 10, .length = 9}},
        {"square", {.type = _TileType::Square, .width = 9, .length = 8}},
        {"square with diagonals", {.type = _TileType::Square, .width = 9, .length = 8, .diagonal = true}},
    };
    const float sizes[][2] = {{1, 1}, {0.7f, 1.3f}, {2.2f, 1.1f}, {0.35f, 1.9f}};
    engine::Random::InitState(2024);
    ReferenceAStar reference;
    for (const CrossCheckCase& kind : kinds) {
        SCOPED_TRACE(kind.what);
        int boards = 0;
        for (const auto& size : sizes) {
            BoardShape spec = kind.spec;
            spec.tileSize = size[0];
            spec.ratio = size[1];
            Make(spec);
            Unit* occupant = PlaceUnit(nullptr, 1);
            const int count = static_cast<int>(Tiles().size());
            for (int trial = 0; trial < 700; ++trial, ++boards) {
                // Fresh nodes every board, so node slots are given back and taken again.
                gm_->grid.Init();
                const int blockedShare = engine::Random::Range(0, 40);
                for (int i = 0; i < count; ++i) {
                    Tile* t = Tiles()[static_cast<std::size_t>(i)].get();
                    t->walkable = engine::Random::Range(0, 100) >= blockedShare;
                    t->unit = engine::Random::Range(0, 12) == 0 ? occupant : nullptr;
                    const TileList& links = t->aStar->neighbourList();
                    if (engine::Random::Range(0, 8) == 0 && !links.empty()) {
                        const engine::Ref<Tile> cut = links[static_cast<std::size_t>(
                            engine::Random::Range(0, static_cast<int>(links.size())))];
                        t->aStar->DisconnectNeighbour(cut.get());
                    }
                }
                Tile* origin = Tiles()[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
                Tile* dest = Tiles()[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
                origin->unit = nullptr;

                const TileList fast = AStar::SearchWalkableTile(origin, dest);
                const TileList plain = reference.Search(origin, dest);
                ASSERT_EQ(Indices(fast), Indices(plain)) << "board " << boards;
                const int steps = ShortestSteps(origin, dest, false);
                if (steps >= 0) {
                    ASSERT_EQ(static_cast<int>(fast.size()), steps) << "board " << boards;
                }
                const int distance = AStar::GetDistance(origin, dest);
                ASSERT_EQ(distance, reference.Distance(origin, dest)) << "board " << boards;
                ASSERT_EQ(distance, ShortestSteps(origin, dest, true)) << "board " << boards;
            }
            ExpectGraphReset();
        }
        EXPECT_GE(boards, 2000);
    }
}

// The search keeps its own copy of what each tile holds, which every write of a tile updates; a unit
// destroyed where it stands reads as gone without any write. After each change, a corridor through the
// middle of the board opens or closes exactly as the plain search sees it.
TEST_F(AStarTest, EveryChangeOfATileReachesTheNextSearch) {
    Make({.type = _TileType::Hex, .width = 7, .length = 7});
    ReferenceAStar reference;
    // A wall down column 3 with one gap at row 3.
    for (int d = 0; d < 7; ++d)
        if (d != 3) At(3, d)->walkable = false;
    Tile* gap = At(3, 3);
    Unit* blocker = nullptr;
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool through;  // the shortest path crosses the gap
    };
    const Change changes[] = {
        {"nothing changed", [] {}, true},
        {"a unit steps on the gap", [&] { blocker = PlaceUnit(gap, 1); }, false},
        {"it is destroyed where it stands", [&] { engine::DestroyImmediate(blocker->object()); }, true},
        {"the stale reference is cleared", [&] { gap->unit.reset(); }, true},
        {"another one arrives", [&] { blocker = PlaceUnit(gap, 1); }, false},
        {"it leaves", [&] { gap->unit = nullptr; }, true},
        {"an obstacle fills the gap", [&] { gap->AddObstacle(2); }, false},
        {"the obstacle goes", [&] { gap->RemoveObstacle(); }, true},
        {"the gap is closed by hand", [&] { gap->walkable = false; }, false},
        {"and opened again", [&] { gap->walkable = true; }, true},
    };
    const std::pair<int, int> pairs[][2] = {
        {{0, 3}, {6, 3}}, {{1, 0}, {5, 6}}, {{6, 5}, {3, 3}}, {{0, 0}, {3, 0}}};
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        for (const auto& [from, to] : pairs) {
            Tile* origin = At(from.first, from.second);
            Tile* dest = At(to.first, to.second);
            const TileList path = AStar::SearchWalkableTile(origin, dest);
            ASSERT_EQ(Indices(path), Indices(reference.Search(origin, dest)));
            ASSERT_EQ(AStar::GetDistance(origin, dest), reference.Distance(origin, dest));
        }
        const TileList across = AStar::SearchWalkableTile(At(0, 3), At(6, 3));
        EXPECT_EQ(!across.empty() && across.back() == At(6, 3), change.through);
    }
    ExpectGraphReset();
}

// Real walls (cut both ways through the tiles' wall records), obstacles and occupants on boards of every
// kind, up to the benchmark's 30 x 30 hex board: every path and distance is the plain search's, and the
// path searches in between leave no trace on the next one.
TEST_F(AStarTest, FastSearchMatchesThePlainSearchWithWallsAndObstacles) {
    struct Kind {
        const char* what;
        BoardShape spec;
        int boards;
    };
    const Kind kinds[] = {
        {"hex", {.type = _TileType::Hex, .width = 12, .length = 11}, 12},
        {"square", {.type = _TileType::Square, .width = 11, .length = 10}, 12},
        {"square with diagonals",
         {.type = _TileType::Square, .width = 11, .length = 10, .diagonal = true},
         12},
        {"hex 30 x 30", {.type = _TileType::Hex, .width = 30, .length = 30}, 2},
    };
    engine::Random::InitState(77);
    ReferenceAStar reference;
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        int walls = 0, obstacles = 0;
        for (int board = 0; board < kind.boards; ++board) {
            Make(kind.spec);
            Unit* occupant = PlaceUnit(nullptr, 1);
            const int count = static_cast<int>(Tiles().size());
            for (int i = 0; i < count; ++i) {
                Tile* t = Tiles()[static_cast<std::size_t>(i)].get();
                const TileList& links = t->aStar->neighbourList();
                if (engine::Random::Range(0, 5) == 0 && !links.empty()) {
                    Tile* n = links[static_cast<std::size_t>(
                                        engine::Random::Range(0, static_cast<int>(links.size())))]
                                  .get();
                    t->wallList.emplace_back(Utilities::Vector2ToAngle((n->GetPos() - t->GetPos()).xz()),
                                             nullptr);
                    t->InitWall();
                    ++walls;
                }
                if (engine::Random::Range(0, 14) == 0) {
                    t->AddObstacle(engine::Random::Range(1, 3));
                    ++obstacles;
                }
                t->walkable = t->walkable && engine::Random::Range(0, 100) >= 15;
                t->unit = engine::Random::Range(0, 12) == 0 ? occupant : nullptr;
            }
            for (int pair = 0; pair < 40; ++pair) {
                Tile* origin = Tiles()[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
                Tile* dest = Tiles()[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
                origin->unit = nullptr;
                ASSERT_EQ(Indices(AStar::SearchWalkableTile(origin, dest)),
                          Indices(reference.Search(origin, dest)))
                    << "board " << board << ", pair " << pair;
                ASSERT_EQ(AStar::GetDistance(origin, dest), reference.Distance(origin, dest))
                    << "board " << board << ", pair " << pair;
            }
            ExpectGraphReset();
        }
        // The layouts really held cuts and obstacles.
        EXPECT_GT(walls, kind.boards * 5);
        EXPECT_GT(obstacles, kind.boards);
    }
}

}  // namespace
}  // namespace board_test
