// Manual deployment by taps (two player factions around a computer one), spawning from templates onto free
// tiles, and the binding of areas by position when the board is replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../board/TapRig.h"
#include "BattleFixture.h"
#include "platform/InputFeed.h"

namespace battle_test {
namespace {

class DeploymentTest : public BattleTest {
  protected:
    DeploymentTest() { engine::InputFeed::Reset(); }
    ~DeploymentTest() override {
        GridManager::instance.reset();
        FactionManager::instance.reset();
        engine::InputFeed::Reset();
    }

    // Player faction 0 (three units, columns 0-1), computer faction 1 (two units, columns 6-7), player
    // faction 2 (three units, but only the two tiles (3,0) and (3,1) to deploy on).
    void SetUpDeployment() {
        BattleSpec spec;
        spec.manualDeployment = true;
        spec.factions = {{true, {"Units/Militiaman", "Units/Horseman", "Units/Bowman"}},
                         {false, {"Units/SkirmisherOrc", "Units/LancerOrc"}},
                         {true, {"Units/Imp", "Units/Imp", "Units/Imp"}}};
        Build(spec);
        At(3, 0)->deployAreaID = 2;
        At(3, 1)->deployAreaID = 2;
        FactionManager::onUnitDeploymentPhaseE.Add(
            Probe(), [this](bool start) { events_.push_back(start ? "phase:start" : "phase:end"); });
        FactionManager::onUnitDeployedE.Add(Probe(), [this](Unit* u) {
            events_.push_back(u ? "deployed:unit" : "deployed");
        });
        FactionManager::onIntroBatailleFactionManagerE.Add(Probe(), [this] { events_.push_back("introFM"); });
        GameControl::onIntroBatailleE.Add(Probe(), [this] { events_.push_back("intro"); });
        rig_ = std::make_unique<TapRig>();
        ASSERT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::UnitDeployment; }));
    }

    void Tap(const Tile* t) { rig_->Tap(engine_, t); }
    std::vector<Unit*>& Offer() {
        offer_.clear();
        for (const auto& u : FactionManager::GetDeployingUnitList()) offer_.push_back(u.get());
        return offer_;
    }

    std::unique_ptr<TapRig> rig_;
    std::vector<Unit*> offer_;
};

TEST_F(DeploymentTest, TwoPlayerFactionsDeployByTapsAndTheComputerOneInBetweenIsPlacedAutomatically) {
    SetUpDeployment();
    EXPECT_EQ(events_, (std::vector<std::string>{"phase:start"}));
    EXPECT_EQ(FactionManager::GetDeployingFactionID(), 0);
    EXPECT_EQ(At(0, 0)->GetState(), _TileState::Range);
    EXPECT_EQ(At(3, 0)->GetState(), _TileState::Default);
    events_.clear();

    // The offer wraps at both ends.
    ASSERT_EQ(Offer().size(), 3u);
    const std::vector<Unit*> units = Offer();
    FactionManager::PrevDeployingUnitID();
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 2);
    FactionManager::NextDeployingUnitID();
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 0);

    // Every tap acts at once: the offered unit goes on the tile.
    Tap(At(0, 0));
    EXPECT_EQ(At(0, 0)->unit.get(), units[0]);
    EXPECT_EQ(units[0]->tile.get(), At(0, 0));
    EXPECT_TRUE(units[0]->object()->activeSelf());
    EXPECT_EQ(Offer(), (std::vector<Unit*>{units[1], units[2]}));

    // Placing the last offered unit moves the offer back to the new last one.
    FactionManager::NextDeployingUnitID();
    Tap(At(0, 1));
    EXPECT_EQ(At(0, 1)->unit.get(), units[2]);
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 0);

    // Taking back with the offer at 0 appends; with the offer at 1 inserts before it.
    Tap(At(0, 0));
    EXPECT_EQ(At(0, 0)->unit.get(), nullptr);
    EXPECT_FALSE(units[0]->object()->activeSelf());
    EXPECT_EQ(Offer(), (std::vector<Unit*>{units[1], units[0]}));
    FactionManager::NextDeployingUnitID();
    Tap(At(0, 1));
    EXPECT_EQ(Offer(), (std::vector<Unit*>{units[2], units[1], units[0]}));
    EXPECT_EQ(events_, (std::vector<std::string>(4, "deployed")));

    // A tile outside the area takes nothing, and the step is not complete yet.
    Tap(At(3, 0));
    EXPECT_EQ(At(3, 0)->unit.get(), nullptr);
    FactionManager::CompleteDeployment();
    EXPECT_EQ(FactionManager::GetDeployingFactionID(), 0);

    for (int d = 0; d < 3; ++d) Tap(At(1, d));
    EXPECT_TRUE(Offer().empty());
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), 0);
    ASSERT_TRUE(FactionManager::IsDeploymentComplete());
    events_.clear();

    FactionManager::CompleteDeployment();
    EXPECT_EQ(events_, (std::vector<std::string>{"phase:start"}));
    EXPECT_EQ(UnitsOf(0).size(), 3u);
    for (Unit* u : UnitsOf(0)) EXPECT_EQ(u->factionID, 0);
    EXPECT_EQ(At(1, 0)->GetState(), _TileState::Default);
    // The computer faction was placed on its own area, facing the player.
    ASSERT_EQ(UnitsOf(1).size(), 2u);
    for (Unit* u : UnitsOf(1)) {
        ASSERT_TRUE(u->tile);
        EXPECT_EQ(u->tile->deployAreaID, 1);
        EXPECT_TRUE(u->object()->activeSelf());
        EXPECT_NEAR(u->transform().rotation().eulerAngles().y, 180, 0.01);
    }
    EXPECT_EQ(FactionManager::GetDeployingFactionID(), 2);
    EXPECT_EQ(At(3, 1)->GetState(), _TileState::Range);
    events_.clear();

    // Three units, two free tiles: complete after two placements.
    Tap(At(3, 0));
    EXPECT_FALSE(FactionManager::IsDeploymentComplete());
    Tap(At(3, 1));
    EXPECT_TRUE(FactionManager::IsDeploymentComplete());
    ASSERT_EQ(Offer().size(), 1u);
    Unit* leftOver = Offer()[0];
    events_.clear();
    FactionManager::CompleteDeployment();
    EXPECT_EQ(events_, (std::vector<std::string>{"phase:end", "introFM"}));
    EXPECT_EQ(UnitsOf(2).size(), 2u);
    EXPECT_FALSE(leftOver->object()->activeSelf());
    EXPECT_EQ(FactionManager::GetDeployingUnitID(), -1);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::UnitDeployment);

    // Between steps the offer is -1: a tap on a free tile of the last area places nothing.
    At(3, 2)->deployAreaID = 2;
    Tap(At(3, 2));
    EXPECT_EQ(At(3, 2)->unit.get(), nullptr);
    EXPECT_EQ(Offer().size(), 1u);

    StartPlay();
    EXPECT_EQ(std::count(events_.begin(), events_.end(), "intro"), 0);
}

// --- spawning --------------------------------------------------------------------------------------------

struct SpawnCase {
    const char* name;
    FactionSpawnInfo::_LimitType limitType;
    int limit;
    std::vector<std::string> templates;
    std::vector<int> limits;
    std::size_t expected;
};

class SpawnTest : public BattleTest, public ::testing::WithParamInterface<SpawnCase> {};

// Six candidate tiles in column 4: one unwalkable and one taken, so four are free.
TEST_P(SpawnTest, SpawnsOntoFreeTilesOnlyWithinItsLimits) {
    const SpawnCase& c = GetParam();
    BattleSpec spec;
    spec.factions = {{true, {"Units/Militiaman"}}, {false, {"Units/SkirmisherOrc"}}};
    Build(spec);
    Unit* blocker = UnitsOf(0)[0];
    blocker->tile->unit.reset();
    At(4, 1)->unit = blocker;
    blocker->tile = At(4, 1);
    At(4, 0)->walkable = false;

    FactionSpawnInfo rule;
    rule.limitType = c.limitType;
    rule.limit = c.limit;
    for (const std::string& t : c.templates) rule.unitPrefabList.push_back({t});
    rule.unitLimitList = c.limits;
    for (int d = 0; d < 6; ++d) rule.startingTileList.emplace_back(At(4, d));

    const std::vector<engine::Ref<Unit>> spawned = rule.Spawn(1);
    ASSERT_EQ(spawned.size(), c.expected);
    std::set<const Tile*> used;
    std::vector<std::string> kinds;
    for (const auto& u : spawned) {
        ASSERT_TRUE(u && u->tile);
        EXPECT_EQ(u->tile->unit.get(), u.get());
        EXPECT_TRUE(u->tile->walkable);
        EXPECT_NE(u->tile.get(), At(4, 1));
        EXPECT_EQ(u->factionID, 1);
        EXPECT_TRUE(u->object()->activeInHierarchy());
        EXPECT_EQ(u->transform().position(), u->tile->GetPos());
        used.insert(u->tile.get());
        kinds.push_back(u->prefab.path);
    }
    EXPECT_EQ(used.size(), spawned.size());
    for (const std::string& t : c.templates) {
        const auto n = std::count(kinds.begin(), kinds.end(), t);
        const std::size_t i = static_cast<std::size_t>(&t - &c.templates[0]);
        EXPECT_LE(n, i < c.limits.size() ? c.limits[i] : 1) << t;
    }
}

using LT = FactionSpawnInfo::_LimitType;
INSTANTIATE_TEST_SUITE_P(
    Spawn, SpawnTest,
    ::testing::Values(
        SpawnCase{"CountLimit", LT::UnitCount, 3, {"Units/Imp", "Units/SkirmisherOrc"}, {2, 2}, 3},
        SpawnCase{"RunsOutOfFreeTiles", LT::UnitCount, 10, {"Units/Imp", "Units/SkirmisherOrc"}, {5, 5}, 4},
        // Values 4 and 4: the sum reaches 8 after the second unit.
        SpawnCase{"ValueLimit", LT::UnitValue, 8, {"Units/Militiaman", "Units/SkirmisherOrc"}, {5, 5}, 2},
        SpawnCase{"EmptyLimitListDrawsEachTemplateOnce", LT::UnitCount, 10,
                  {"Units/Imp", "Units/SkirmisherOrc", "Units/LancerOrc"}, {}, 3},
        SpawnCase{"ZeroLimitSpawnsNothing", LT::UnitCount, 0, {"Units/Imp"}, {3}, 0}),
    [](const ::testing::TestParamInfo<SpawnCase>& p) { return std::string(p.param.name); });

TEST_F(DeploymentTest, AreasFollowTheirPositionsOntoANewBoard) {
    BattleSpec spec;
    spec.factions = {{true, {}}, {false, {}}};
    Build(spec);
    Faction& f = fm_->factionList[0];
    f.deployableTileList = {engine::Ref<Tile>(At(0, 0)), engine::Ref<Tile>(At(0, 1))};
    FactionSpawnInfo rule;
    rule.startingTileList = {engine::Ref<Tile>(At(5, 5))};
    f.spawnInfoList.push_back(rule);
    const engine::Vector3 spawnPos = At(5, 5)->GetPos();
    const engine::Vector3 deployPos = At(0, 1)->GetPos();

    gm_->GenerateGrid();
    ASSERT_EQ(f.deployableTileList.size(), 2u);
    EXPECT_EQ(f.deployableTileList[1]->GetPos(), deployPos);
    EXPECT_EQ(f.deployableTileList[1]->deployAreaID, 0);
    ASSERT_EQ(f.spawnInfoList[0].startingTileList.size(), 1u);
    EXPECT_EQ(f.spawnInfoList[0].startingTileList[0]->GetPos(), spawnPos);
    EXPECT_EQ(f.spawnInfoList[0].startingTileList[0]->spawnAreaID, 0);
    EXPECT_TRUE(f.deployTilePosList.empty());

    // Strictly closer than half a tile size; the old list is not kept.
    struct Row {
        float offset;
        std::size_t found;
    };
    for (const Row r : {Row{0.49f, 1}, Row{0.5f, 0}}) {
        f.deployableTileList = {engine::Ref<Tile>(At(3, 3))};
        f.deployTilePosList = {At(2, 2)->GetPos() + engine::Vector3(r.offset, 0, 0)};
        f.SetStartingTileListBaseOnPos(1.0f);
        EXPECT_EQ(f.deployableTileList.size(), r.found) << r.offset;
        if (r.found) {
            EXPECT_EQ(f.deployableTileList[0].get(), At(2, 2));
        }
    }
}

}  // namespace
}  // namespace battle_test
