// The shared generator under the daily settings and beside them the Classic, Defence and bonus ones, on the
// tests' 20 x 16 board with a three-template family; and the computer's deployment area.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/toolbox/BattlefieldGenerator.h"

namespace kit_test {
namespace {

// The lane limits further down are worked out from these, so they must match the GeneratorBoard
// scene.
constexpr int kWidth = 20;
constexpr int kLength = 16;

// Sets just the two caps and leaves the other fields at their defaults. Defence does the same with
// smaller numbers, while the daily and bonus settings come from their own factories.
BattlefieldSettings Classic() {
    BattlefieldSettings s;
    s.natureCap = CountCap{7, 5};
    s.alternatesCap = 3;
    return s;
}

BattlefieldSettings Defence() {
    BattlefieldSettings s;
    s.natureCap = CountCap{5, 3};
    s.alternatesCap = 2;
    return s;
}

// The daily flag also tells Run where the lane count goes: into the settings, or into the size of
// the list handed to Generate.
struct Mode {
    const char* what;
    BattlefieldSettings settings;
    bool daily;
};

// Record values (or scene values) of one family.
struct Row {
    const char* what;
    std::vector<std::string> family;
    int min, max, small;
};

// The first name of a family is its main obstacle. The upper bound is exclusive unless it equals
// the lower: 3 and 6 allow 3 to 5 main obstacles, 4 and 4 exactly 4.
const Row kRows[] = {
    {"an open range", {"2Rocher", "0Cailloux", "1Souche"}, 3, 6, 2},
    {"equal bounds", {"2Rocher", "0Cailloux", "1Souche"}, 4, 4, 1},
    {"zero", {"2Rocher", "0Cailloux", "1Souche"}, 0, 0, 2},
    {"a family of two", {"1Arbre", "0Buisson"}, 3, 5, 2},
    {"no small obstacles", {"2Rocher", "0Cailloux", "1Souche"}, 3, 5, 0},
};

class DailyBattlefieldTest : public KitBattleTest {
  protected:
    DailyBattlefieldTest() : KitBattleTest("GeneratorBoard") {}

    // The placed obstacles of the last generation, by template name.
    std::vector<PlacedObstacle> Run(const Mode& mode, const Row& row, int lanes) {
        // A fresh scene for each run, so that obstacles of the previous one do not stand on the
        // tiles. It also replaces the board, which is why sb_ is looked up again. The check is an
        // EXPECT because a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(engine_.scenes().LoadNow("GeneratorBoard"));
        sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
        SolidPlayerPrefs::SetInt("id", 4242);
        // The stored id and the engine's generator are both pinned, so a run is repeatable
        // whichever of the two a mode draws from.
        engine::Random::InitState(9);
        family_.clear();
        for (const auto& n : row.family) family_.push_back(engine::TemplateRef{"Obstacles/" + n});
        BattlefieldSettings s = mode.settings;
        if (mode.daily) s.laneCount = lanes;
        // The daily battle starts with an empty list and the generator fills it from laneCount;
        // the other modes hand over a list that already has its size. Either way lanes_ holds the
        // lane columns afterwards.
        lanes_.assign(mode.daily ? 0 : static_cast<std::size_t>(lanes), 0);
        min_ = row.min, max_ = row.max, small_ = row.small;
        gen_ = std::make_unique<BattlefieldGenerator>(sb_, s);
        gen_->Generate(lanes_, {NatureFamily{family_, min_, max_, small_}}, nullptr);
        return gen_->Obstacles();
    }

    std::vector<engine::TemplateRef> family_;
    std::vector<int> lanes_;
    int min_ = 0, max_ = 0, small_ = 0;
    std::unique_ptr<BattlefieldGenerator> gen_;
};

// Four modes over five rows make 20 generations, each with two lanes, and one set of checks serves
// them all. The daily flag picks the branch where the modes differ.
TEST_F(DailyBattlefieldTest, EachModeOverOneTableOfCounts) {
    const Mode modes[] = {{"daily", BattlefieldSettings::Daily(0), true},
                          {"Classic", Classic(), false},
                          {"Defence", Defence(), false},
                          {"bonus", BattlefieldSettings::Bonus(), false}};
    for (const Mode& mode : modes) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(mode.what) + ": " + row.what);
            const std::vector<PlacedObstacle> placed = Run(mode, row, 2);
            std::vector<const PlacedObstacle*> mains, smalls;
            // Obstacles carry the bare template name, without the Obstacles/ prefix that Run adds
            // for loading, so the family's first name can be compared directly.
            for (const auto& p : placed) (p.name == row.family[0] ? mains : smalls).push_back(&p);
            // For 3 and 6 this gives 3 to 5. The max keeps equal bounds valid: 4 and 4 give 4, and
            // 0 and 0 give 0 instead of -1.
            const int lo = row.min, hi = std::max(row.min, row.max - 1);
            EXPECT_GE(static_cast<int>(mains.size()), lo);
            EXPECT_LE(static_cast<int>(mains.size()), hi);
            // Only the daily chooser restarts its sequence; its main obstacles still land on tiles of their own.
            std::set<const Tile*> tiles;
            for (const auto* m : mains) tiles.insert(m->tile);
            // A set drops repeated tiles, so equal sizes mean that no two main obstacles share
            // one.
            EXPECT_EQ(tiles.size(), mains.size());
            // Small obstacles need a family of at least three names and a main obstacle to go
            // with; the row of two and the zero row end here.
            if (row.family.size() < 3 || mains.empty()) {
                EXPECT_TRUE(smalls.empty());
            } else if (row.small == 0) {
                // The daily battle places none at bound 0, every other mode exactly one per main obstacle.
                if (mode.daily) {
                    EXPECT_TRUE(smalls.empty());
                } else {
                    EXPECT_LE(smalls.size(), mains.size());
                    EXPECT_GE(smalls.size(), 1u);
                }
            } else {
                EXPECT_GE(smalls.size(), 1u);
            }
            for (const auto& p : placed) {
                EXPECT_GE(p.scale, mode.daily ? 750 : 500) << p.name;
                EXPECT_LE(p.scale, 1000) << p.name;
                EXPECT_GE(p.yaw, 1);
                EXPECT_LE(p.yaw, 359);
                // The three kinds by name.
                const char role = p.name[0];
                // The leading digit gives the kind: 0 can be walked on, 1 blocks walking without
                // counting as an obstacle, 2 does both. In the family of two the main obstacle is
                // therefore of kind 1.
                EXPECT_EQ(p.tile->walkable, role == '0') << p.name;
                EXPECT_EQ(p.tile->HasObstacle(), role == '2') << p.name;
            }
            ASSERT_EQ(lanes_.size(), 2u);
            for (const int x : lanes_) {
                // A lane is two columns wide and x is its left one. On a width of 20 x lies
                // between 8 and 10, so lanes stay within columns 8 to 11.
                EXPECT_GE(x, 8);
                EXPECT_LE(x, kWidth - 10);
                // The lane must be walkable from row 2 to row 12. The name check below is stricter
                // and keeps obstacles off the two columns over their full length.
                for (int y = 2; y <= kLength - 4; ++y) EXPECT_TRUE(T(x, y)->walkable && T(x + 1, y)->walkable);
                for (const auto& p : placed) {
                    const std::string& n = p.tile->object()->name();
                    // The x that closes the prefix ends the column number, so a column cannot
                    // match a longer number that starts with the same digits. A result of 0 from
                    // rfind means the name begins with it.
                    for (int c : {x, x + 1})
                        EXPECT_NE(n.rfind("Tile_" + std::to_string(c) + "x", 0), 0u) << p.name << " on a lane";
                }
            }
        }
    }
}

TEST_F(DailyBattlefieldTest, TheDailyBattlefieldFollowsTheIdAlone) {
    const Mode daily{"daily", BattlefieldSettings::Daily(0), true};
    // Tiles are written by name because each run reloads the scene, and pointers from two runs
    // would never be comparable.
    auto shape = [](const std::vector<PlacedObstacle>& v) {
        std::vector<std::string> out;
        for (const auto& p : v)
            out.push_back(p.name + p.tile->object()->name() + std::to_string(p.yaw) + "/" + std::to_string(p.scale));
        return out;
    };
    const auto first = shape(Run(daily, kRows[0], 1));
    // Copied here, since the next Run overwrites lanes_.
    const std::vector<int> lanes = lanes_;
    const auto again = shape(Run(daily, kRows[0], 1));
    EXPECT_EQ(again, first);
    EXPECT_EQ(lanes_, lanes);
}

// The deployment area over a 20-tile candidate list, with the centre forced by leaving one candidate free.
class DeploymentAreaTest : public KitBattleTest {
  protected:
    DeploymentAreaTest() : KitBattleTest("GeneratorBoard") {
        // One row of the board in order of x, so a candidate's index is also its column and the
        // expected sets can be read as positions.
        for (int x = 0; x < 20; ++x) list_.emplace_back(T(x, kLength - 2));
        holder_ = UnitsOf(0).front();
    }
    // Takes the borrowed unit off the tiles and clears the records, which are static and would
    // otherwise reach the next test.
    ~DeploymentAreaTest() override {
        for (const auto& t : list_) t->unit = nullptr;
        Data::ClearLoadData();
    }
    void Army(int n) {
        auto records = std::make_shared<Data::Records>();
        for (int i = 0; i < n; ++i) {
            DataUnit d;
            d.unit = engine::TemplateRef{"Units/Militiaman"};
            records->push_back(d);
        }
        Data::SetLoadData(1, records);
    }
    // The positions marked, with the centre at c.
    std::set<int> Marked(int c, int d) {
        // The centre is drawn among free candidates. With the same unit put on every tile but c,
        // the draw has one possible result. Marks are reset too, so one test can call this
        // repeatedly.
        for (std::size_t i = 0; i < list_.size(); ++i) {
            list_[i]->deployAreaID = -1;
            list_[i]->unit = static_cast<int>(i) == c ? nullptr : holder_;
        }
        BattlefieldGenerator gen(sb_, BattlefieldSettings::Daily(0));
        gen.ZoneDeploiementAI(list_, d);
        std::set<int> out;
        for (std::size_t i = 0; i < list_.size(); ++i)
            if (list_[i]->deployAreaID == 1) out.insert(static_cast<int>(i));
        return out;
    }
    TileList list_;
    Unit* holder_ = nullptr;
};

TEST_F(DeploymentAreaTest, TheAreaLooksOutwardFromItsCentreUntilTwiceTheArmyIsCounted) {
    Army(4);
    // Four units give a target of 8. The centre counts as 1 and both sides of a distance are taken
    // together: 3, 5, 7, 9, then stop, which makes nine marks.
    EXPECT_EQ(Marked(10, 1), (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14})) << "Classic";
    // With 2 as the second argument the search begins two tiles away, so 9 and 11 next to the
    // centre stay free.
    EXPECT_EQ(Marked(10, 2), (std::set<int>{5, 6, 7, 8, 10, 12, 13, 14, 15})) << "daily";
    // Nothing lies two tiles before position 1, so the count grows by one at a time and stops at
    // exactly 8. Position 0 is skipped because it is nearer than the first distance.
    EXPECT_EQ(Marked(1, 2), (std::set<int>{1, 3, 4, 5, 6, 7, 8, 9})) << "near the start, one side only";
    EXPECT_EQ(Marked(19, 2), (std::set<int>{19, 17, 16, 15, 14, 13, 12, 11})) << "near the end";
    // An unwalkable candidate is counted, not marked.
    list_[12]->walkable = false;
    // Tile 12 still uses up its place: the reach stays 5 to 15 and eight marks remain instead of
    // nine.
    EXPECT_EQ(Marked(10, 2), (std::set<int>{5, 6, 7, 8, 10, 13, 14, 15}));
    list_[12]->walkable = true;
    Army(30);
    // The target of 60 is beyond the list, so the search ends at its edges: 20 candidates less the
    // two neighbours of the centre.
    EXPECT_EQ(Marked(10, 2).size(), 18u) << "both ends passed";
}

TEST_F(DeploymentAreaTest, WithoutAFreeCandidateNothingIsMarkedOrDrawn) {
    Army(4);
    for (const auto& t : list_) t->unit = holder_;
    // The state is compared at the end to show that no number is drawn when there is nothing to
    // choose from, neither for a full list nor for an empty one. A stray draw would shift later
    // random results.
    const auto before = engine::Random::GetState();
    BattlefieldGenerator gen(sb_, BattlefieldSettings::Daily(0));
    EXPECT_TRUE(gen.ZoneDeploiementAI(list_, 2).empty());
    EXPECT_TRUE(gen.ZoneDeploiementAI({}, 2).empty());
    EXPECT_TRUE(engine::Random::GetState() == before);
}

TEST_F(DeploymentAreaTest, TheComputersArmyIsItsRecordsOrElseTheScenesDefaultArmy) {
    Data::ClearLoadData();
    FactionManager* fm = FactionManager::GetInstance();
    ASSERT_TRUE(fm);
    // The fallback gets 6 units and the records below 3, so the two sources cannot be confused.
    // Records win once they exist.
    for (Faction& f : fm->factionList)
        if (f.ID == 1) f.startingUnitPrefabs.assign(6, engine::TemplateRef{"Units/Militiaman"});
    EXPECT_EQ(BattlefieldGenerator::ArmeeOrdinateur(), 6);
    Army(3);
    EXPECT_EQ(BattlefieldGenerator::ArmeeOrdinateur(), 3);
}

}  // namespace
}  // namespace kit_test
