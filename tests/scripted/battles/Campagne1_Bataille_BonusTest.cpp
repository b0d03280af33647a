// The bonus battles on their real scenes, headless: the reinforcement wave, the records after a victory,
// battle 105's spirits, the hero's death, and the scene data with its generated battlefield.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "scripted/KitBattleFixture.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/Campagne1_Bataille_Bonus_script.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace {

using namespace norvane;

// Runs the bonus battles on their real scenes by stepping the engine in hundredths of a second, so
// delays can be checked almost to the step. A test loads a scene by number, waits until the player
// may act, then ends turns, kills units or raises the end-of-battle event by hand. Two event
// handlers added by the load fill shared lists of winners and inserted units, which the tests
// compare with the script's fields and the stored preferences. Later fixtures add the fallen
// units' return in battle 105 and a scene whose script fields are not set.
class BonusBattleTest : public ::testing::Test {
  protected:
    // Battle state, input and time scale are static and outlive a test, so they are reset before
    // anything is loaded.
    BonusBattleTest() {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    // This body runs before the members are destroyed, so the statics are reset while the engine
    // still exists.
    ~BonusBattleTest() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // The random source is seeded before the scene loads, because obstacles are generated during
    // loading. The handlers are added afterwards, so nothing raised by the load itself is
    // recorded. The two lists are not cleared here: a test that loads again must do that itself
    // where it matters. A failed assertion leaves this method but not the calling test.
    void Load(int numero, int seed = 3) {
        engine::Random::InitState(seed);
        scene_ = "Campagne1_Bataille_" + std::to_string(numero);
        ASSERT_TRUE(engine_.scenes().LoadNow(scene_));
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) { winners_.push_back(w); });
        FactionManager::onInsertUnitE.Add(probe_.Get(), [this](Unit* u) {
            inserted_.push_back({u, engine::Time::time()});
        });
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid->GetComponent<SupportBatailles>();
        script_ = grid->GetComponent<Campagne1_Bataille_Bonus_script>();
        ASSERT_TRUE(sb_ && script_);
    }

    // Adding 0.5 rounds to the nearest step: 0.29 * 100 is slightly under 29 in floating point and
    // would otherwise be cut to 28 steps.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    // The condition is tested before each step, so one that already holds costs no time. It is
    // evaluated once more for the result and must therefore have no side effects. The default
    // limit of 60 seconds is 6000 steps.
    bool Until(const std::function<bool()>& done, double limit = 60.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    // The turn alone is not enough: the gate can still be closed by an opening pause or a running
    // effect, and the phase leaves Play when the battle ends.
    static bool PlayerMayAct() {
        return GameControl::GetGamePhase() == _GamePhase::Play && FactionManager::IsPlayerTurn() &&
               TurnControl::ClearToProceed();
    }
    // The player's turn begun, with its opening pause over.
    void UntilPlayerMayAct() { ASSERT_TRUE(Until(PlayerMayAct)); }
    // Returns as soon as the turn has passed to the other side. A test that needs the next player
    // turn has to wait for it.
    void EndPlayerTurn() {
        UntilPlayerMayAct();
        GameControl::EndTurn();
        ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 2));
    }
    // The pointers are borrowed, so fetch the list again after a death rather than keeping it
    // across steps.
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction))
            if (u && !u->IsDestroyed()) out.push_back(u.get());
        return out;
    }

    // The engine clock is read inside the event handler, so the time is that of the insertion and
    // not of the later check.
    struct Insert {
        Unit* unit;
        double at;
    };

    // Members are destroyed in reverse order: the probes go first, then the engine, then the
    // subscription check, and the temporary user data last.
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    std::string scene_;
    SupportBatailles* sb_ = nullptr;
    Campagne1_Bataille_Bonus_script* script_ = nullptr;
    // One entry for each game over, holding the winning faction. Comparing the whole list with {0}
    // or {1} therefore also catches a game over raised twice.
    std::vector<int> winners_;
    std::vector<Insert> inserted_;
};

TEST_F(BonusBattleTest, TheReinforcementsComeOnTheirTurnOnlyAQuarterSecondApart) {
    Load(101);
    // Changed after loading but before the first turn, so the script has to read the field when a
    // turn begins.
    script_->TourRenforts = 2;
    const std::size_t wave = script_->UnitesRenforts.size();
    // With three units there are at least two gaps to measure.
    ASSERT_GE(wave, 3u);
    EndPlayerTurn();
    EXPECT_TRUE(inserted_.empty()) << "nothing on turn 1";
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn(); }));
    const double start = engine::Time::time();
    Seconds(2);
    ASSERT_EQ(inserted_.size(), wave);
    for (std::size_t i = 0; i < wave; ++i) {
        EXPECT_EQ(inserted_[i].unit->factionID, 1);
        // Due times are 0, 0.25, 0.5 seconds and so on from the start of the turn. The tolerance
        // of 0.02 allows two steps of drift.
        EXPECT_NEAR(inserted_[i].at - start, 0.25 * static_cast<double>(i), 0.02);
        const auto& tiles = script_->TilesRenforts;
        EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                                [&](const auto& t) { return t.get() == inserted_[i].unit->tile.get(); }));
    }
    // A further full round shows that the wave is tied to its turn number and is not repeated on
    // turn 3.
    EndPlayerTurn();
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn(); }));
    Seconds(2);
    EXPECT_EQ(inserted_.size(), wave) << "one wave only";
}

TEST_F(BonusBattleTest, AnEntryWithoutAFreeTileIsSkippedAndTurnZeroBringsNone) {
    Load(101);
    script_->TourRenforts = 1;
    // Every reinforcement tile taken before the first player turn.
    for (const auto& t : script_->TilesRenforts)
        if (!t->unit) sb_->SpawnUnite(engine::TemplateRef{"Units/Militiaman"}, t.get(), 0, 0);
    // SpawnUnite raises the insert event too, so the units that fill the tiles are dropped before
    // the check.
    inserted_.clear();
    UntilPlayerMayAct();
    EXPECT_TRUE(inserted_.empty());

    Load(104);
    ASSERT_EQ(script_->TourRenforts, 0);
    // Ends turns 1 to 3 and then waits for the fourth. Other insertions are tolerated as long as
    // they are not for faction 1.
    for (int turn = 0; turn < 3; ++turn) EndPlayerTurn();
    UntilPlayerMayAct();
    for (const Insert& i : inserted_) EXPECT_NE(i.unit->factionID, 1) << "no reinforcement at turn 0";
}

// More kills are better, while fewer losses and fewer turns are better. When nothing is stored,
// the three starting values are ignored.
struct RecordRow {
    const char* what;
    bool stored;
    int kills, losses, turn;
    int wantKills, wantLosses, wantTurn;  // -1: still missing
};

TEST_F(BonusBattleTest, AVictoryKeepsTheBetterRecordsTwoSecondsLaterBeforeTheGameOver) {
    const RecordRow rows[] = {
        {"better than stored", true, 10, 5, 8, 12, 3, 6},
        {"worse than stored", true, 15, 2, 4, 15, 2, 4},
        {"missing keys start from the first-launch values", false, 0, 0, 0, 12, 3, 6},
    };
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(row.what);
        winners_.clear();
        Load(102);
        UntilPlayerMayAct();
        // The rows share one scene and one store, so a record left by the previous row would
        // decide this one.
        for (const char* k : {"_unitesTuees", "_unitesPerdues", "_tours"}) SolidPlayerPrefs::DeleteKey(scene_ + k);
        if (row.stored) {
            SolidPlayerPrefs::SetInt(scene_ + "_unitesTuees", row.kills);
            SolidPlayerPrefs::SetInt(scene_ + "_unitesPerdues", row.losses);
            SolidPlayerPrefs::SetInt(scene_ + "_tours", row.turn);
        }
        // The battle's result is the same for each row: 12 kills, 3 losses, turn 6. Against 10, 5
        // and 8 all three replace the record; against 15, 2 and 4 none does.
        sb_->unitesTuees = 12;
        sb_->unitesPerdues = 3;
        SolidPlayerPrefs::SetInt("dernierTour", 6);
        engine::LogCapture log;
        FactionManager::onFINE.Raise(0);
        EXPECT_TRUE(log.Contains("IDFaction 0"));
        // Stops just short of the two-second delay; the further 0.2 seconds below cross it.
        Seconds(1.9);
        EXPECT_TRUE(winners_.empty());
        if (!row.stored) {
            EXPECT_FALSE(SolidPlayerPrefs::HasKey(scene_ + "_unitesTuees"));
        }
        // Read at the game over, as the game-over screen does right after.
        std::vector<int> atGameOver;
        // Reading inside the handler proves the order: records written after the game over would
        // show up here as the old values or -1.
        GameControl::onGameOverE.Add(probe_.Get(), [&](int) {
            for (const char* k : {"_unitesTuees", "_unitesPerdues", "_tours"})
                atGameOver.push_back(SolidPlayerPrefs::GetInt(scene_ + k, -1));
        });
        Seconds(0.2);
        EXPECT_EQ(winners_, std::vector<int>{0});
        EXPECT_EQ(atGameOver, (std::vector<int>{row.wantKills, row.wantLosses, row.wantTurn}));
    }
}

// Together with the missing-keys row above, this brackets the values an absent record counts as:
// kills between 0 and 12, losses between 3 and 30, turns between 6 and 50.
TEST_F(BonusBattleTest, AFirstVictoryWithoutKillsOrBelowTheFirstLaunchValuesWritesNothingItCannotBeat) {
    Load(102);
    UntilPlayerMayAct();
    sb_->unitesTuees = 0;
    sb_->unitesPerdues = 30;
    SolidPlayerPrefs::SetInt("dernierTour", 50);
    FactionManager::onFINE.Raise(0);
    Seconds(2.1);
    EXPECT_EQ(winners_, std::vector<int>{0});
    for (const char* k : {"_unitesTuees", "_unitesPerdues", "_tours"}) EXPECT_FALSE(SolidPlayerPrefs::HasKey(scene_ + k));
}

TEST_F(BonusBattleTest, ADefeatEndsAtOnceAndWritesNoRecord) {
    Load(103);
    UntilPlayerMayAct();
    sb_->unitesTuees = 5;
    engine::LogCapture log;
    FactionManager::onFINE.Raise(1);
    EXPECT_TRUE(log.Contains("IDFaction 1"));
    // No step is taken after the event, so the defeat must be handled inside the call. The same
    // list three seconds later shows that no delayed second game over follows.
    EXPECT_EQ(winners_, std::vector<int>{1});
    Seconds(3);
    EXPECT_EQ(winners_, std::vector<int>{1});
    EXPECT_FALSE(SolidPlayerPrefs::HasKey(scene_ + "_unitesTuees"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), 103);
}

TEST_F(BonusBattleTest, AHerosDeathDoesNotEndABonusBattle) {
    Load(101);
    UntilPlayerMayAct();
    Unit* hero = nullptr;
    for (Unit* u : UnitsOf(0))
        if (u->prefabID == TemplateIds::kHeroCendor) hero = u;
    ASSERT_TRUE(hero);
    // Damage above hit points and armour together kills whatever the hero's current state.
    hero->ApplyDamage(hero->HP + hero->Armure + 100, false);
    Seconds(4);
    EXPECT_TRUE(winners_.empty());
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
}

TEST_F(BonusBattleTest, F12WinsWithoutRecordsOnlyWhileTheWorkVersionIsSet) {
    Load(101);
    UntilPlayerMayAct();
    sb_->unitesTuees = 4;
    // A step while the key is down and another after its release make each call a separate press.
    const auto f12 = [this] {
        engine::InputFeed::PressKey(engine::KeyCode::F12);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(engine::KeyCode::F12);
        engine_.Step(0.01);
    };
    SolidPlayerPrefs::SetInt("VersionTravail", 0);
    f12();
    EXPECT_TRUE(winners_.empty());
    SolidPlayerPrefs::SetInt("VersionTravail", 1);
    f12();
    EXPECT_EQ(winners_, std::vector<int>{0});
    // Waits beyond the two-second delay of a normal victory, so a late record would be noticed
    // despite the 4 kills.
    Seconds(3);
    EXPECT_FALSE(SolidPlayerPrefs::HasKey(scene_ + "_unitesTuees"));
}

class SpiritBattleTest : public BonusBattleTest {
  protected:
    // A player unit of the front row killed in the player's turn; its tile.
    Tile* KillOne() {
        Unit* victim = UnitsOf(0).back();
        // Read before the blow, since the unit may no longer hold its tile once dead.
        Tile* tile = victim->tile.get();
        victim->ApplyDamage(victim->HP + victim->Armure + 100, false);
        return tile;
    }
};

TEST_F(SpiritBattleTest, InBattle105AFallenPlayerUnitReturnsForTheComputerOnItsTileWithTheGateHeld) {
    Load(105);
    UntilPlayerMayAct();
    for (Unit* u : UnitsOf(0)) EXPECT_EQ(u->destroyEffectObj.path, script_->EspritDeathEffect.path);
    inserted_.clear();
    Tile* tile = KillOne();
    Seconds(0.05);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    // The checks fall at 3.45 and 3.55 seconds after the death, which pins the spirit's arrival to
    // about 3.5 seconds.
    Seconds(3.4);
    EXPECT_TRUE(inserted_.empty());
    EXPECT_FALSE(TurnControl::ClearToProceed());
    Seconds(0.1);
    ASSERT_EQ(inserted_.size(), 1u);
    Unit* spirit = inserted_[0].unit;
    EXPECT_EQ(spirit->factionID, 1);
    EXPECT_EQ(spirit->prefabID, TemplateIds::kLesserSpiritMelee);
    EXPECT_EQ(spirit->tile.get(), tile);
    // The gate stays closed through the whole wait, so the player cannot act before the spirit
    // stands. It must be open again by 3.75 seconds.
    Seconds(0.2);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(SpiritBattleTest, ASpiritWhoseTileWasTakenRisesBesideItOrNotAtAll) {
    Load(105);
    UntilPlayerMayAct();
    inserted_.clear();
    Tile* tile = KillOne();
    Seconds(1);
    Unit* taker = sb_->SpawnUnite(engine::TemplateRef{"Units/Militiaman"}, tile, 0, 0);
    ASSERT_TRUE(taker);
    // 3.6 seconds after the death. The list then holds the unit placed on the tile at index 0 and
    // the spirit at index 1.
    Seconds(2.6);
    ASSERT_EQ(inserted_.size(), 2u);
    Tile* at = inserted_[1].unit->tile.get();
    EXPECT_NE(at, tile);
    const TileList around = tile->GetNeighbourList(false);
    EXPECT_TRUE(std::any_of(around.begin(), around.end(), [&](const auto& n) { return n.get() == at; }));

    // Tile and every neighbour taken: nothing rises, one warning, and the gate is given back.
    inserted_.clear();
    Tile* second = KillOne();
    Seconds(0.5);
    for (const auto& n : second->GetNeighbourList(false))
        if (n && n->walkable && !n->unit) sb_->SpawnUnite(engine::TemplateRef{"Units/Militiaman"}, n.get(), 0, 0);
    if (!second->unit) sb_->SpawnUnite(engine::TemplateRef{"Units/Militiaman"}, second, 0, 0);
    // Counted after the filling units are placed, so a single extra insertion means that a spirit
    // rose.
    const std::size_t before = inserted_.size();
    // Capturing starts only now, so warnings from the earlier steps do not count towards the one
    // expected.
    engine::LogCapture log;
    Seconds(3.3);
    EXPECT_EQ(inserted_.size(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

TEST_F(SpiritBattleTest, ElsewhereNothingReturns) {
    Load(101);
    UntilPlayerMayAct();
    inserted_.clear();
    KillOne();
    // Longer than the 3.5 seconds a spirit takes in battle 105.
    Seconds(4);
    EXPECT_TRUE(inserted_.empty());
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

// The authored tiles of a scene file: (column, row) -> the tile's fields.
std::map<std::pair<int, int>, nlohmann::json> AuthoredTiles(const std::string& scene) {
    std::ifstream in(engine::Paths::AssetDir() / "scenes" / (scene + ".json"));
    const nlohmann::json doc = nlohmann::json::parse(in);
    std::map<std::pair<int, int>, nlohmann::json> out;
    for (const auto& o : doc["objects"]) {
        if (o["name"] != "Vyrn_HexGrid") continue;
        for (const auto& child : o["children"]) {
            if (child["name"] != "HexGrid") continue;
            for (const auto& t : child["children"]) {
                const std::string name = t["name"];
                // A tile's name is five characters, the column, an x and the row. When it ends in
                // 12x7, the x is at index 7, giving column 12 and row 7.
                const auto cut = name.find('x', 5);
                // A tile without fields gets an empty object, so a later lookup of walkable falls
                // back to true.
                out[{std::stoi(name.substr(5, cut - 5)), std::stoi(name.substr(cut + 1))}] =
                    t["components"][0].value("fields", nlohmann::json::object());
            }
        }
    }
    return out;
}

TEST_F(BonusBattleTest, EachBonusSceneLoadsWithItsNumberLanesAndAWalkablePathBetweenTheArmies) {
    for (int numero = 101; numero <= 113; ++numero) {
        SCOPED_TRACE(numero);
        // The battle number is also the seed, so each scene gets its own obstacles and the same
        // ones on every run.
        Load(numero, numero);
        EXPECT_EQ(script_->NumeroBataille, numero);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("NumeroDerniereBatailleJouee", 0), numero);
        EXPECT_GE(script_->travees.size(), 1u);
        const GridManager* grid = GridManager::GetInstance();
        const int width = grid->width, length = grid->length;
        EXPECT_TRUE(width >= 20 && width <= 26 && length >= 16 && length <= 20);
        // Every coordinate the generator addresses, and no authored blocker in the lane band.
        const auto authored = AuthoredTiles(scene_);
        for (int x = 0; x < width; ++x)
            for (int y = 2; y <= length - 3; ++y) {
                ASSERT_TRUE(sb_->TileAt(x, y)) << x << "," << y;
                // On a 20 by 16 grid the loops cover columns 0 to 19 and rows 2 to 13, and the
                // band is columns 8 to 11, rows 2 to 12.
                if (x >= 8 && x <= width - 9 && y <= length - 4) {
                    EXPECT_TRUE(authored.at({x, y}).value("walkable", true)) << x << "," << y;
                }
            }
        int blocked = 0;
        for (const auto& [xy, fields] : authored) blocked += sb_->TileAt(xy.first, xy.second)->walkable ? 0 : 1;
        EXPECT_GT(blocked, 0) << "obstacles were generated";
        EXPECT_GE(UnitsOf(0).size(), 8u);
        EXPECT_GE(UnitsOf(1).size(), 10u);
        // The armies were placed before the generation: no obstacle stands under a unit.
        for (const int side : {0, 1})
            for (Unit* u : UnitsOf(side)) EXPECT_TRUE(u->tile && u->tile->walkable) << u->unitName;

        // A breadth-first walk from one player unit over walkable tiles reaches a computer unit.
        std::set<Tile*> seen = {UnitsOf(0)[0]->tile.get()};
        std::deque<Tile*> todo(seen.begin(), seen.end());
        bool reached = false;
        while (!todo.empty() && !reached) {
            Tile* t = todo.front();
            todo.pop_front();
            for (const auto& n : t->GetNeighbourList(false)) {
                if (!n || seen.count(n.get())) continue;
                // Tested before walkability, so the walk succeeds on touching a computer unit,
                // whatever its tile allows. Units do not block the walk, only tiles do.
                if (n->unit && n->unit->factionID == 1) reached = true;
                if (!n->walkable) continue;
                seen.insert(n.get());
                todo.push_back(n.get());
            }
        }
        EXPECT_TRUE(reached);
    }
}

}  // namespace

namespace kit_test {
namespace {

class BonusFieldsTest : public KitBattleTest {
  protected:
    BonusFieldsTest() : KitBattleTest("Campagne1_Bataille_105") {}
};

TEST_F(BonusFieldsTest, EachMissingFieldIsOneErrorLineAndTheBattlePlaysWithoutTheStepsThatNeedIt) {
    // Capturing must begin before the load, because the missing fields are reported while the
    // scene starts.
    engine::LogCapture log;
    ASSERT_TRUE(engine_.scenes().LoadNow("Campagne1_Bataille_105"));
    sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
    std::vector<std::string> missing;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) missing.push_back(line.text);
    const std::vector<std::string> fields = {"ObstaclesNature1[0]", "ObstaclesUrbains[1]", "UnitesRenforts[0]",
                                             "TilesRenforts[0]",    "EspritCC",            "SonResurection",
                                             "EspritDeathEffect"};
    // The count is asserted first: it rules out additional errors and keeps the indexing below in
    // range. The lines must also come in this order.
    ASSERT_EQ(missing.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_NE(missing[i].find("Campagne1_Bataille_Bonus_script." + fields[i] + " is not set"), std::string::npos)
            << missing[i];
    // The family without its main obstacle placed nothing; the rest of the generation went on.
    for (engine::SceneObject* o : engine::Scene::Current()->objects()) EXPECT_TRUE(!o || o->name() != "1Souche");

    // The first turn's reinforcement without a template and a fallen unit without a spirit hold nothing.
    const auto mayAct = [] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed() &&
                                    GameControl::GetGamePhase() == _GamePhase::Play; };
    for (int i = 0; i < 1000 && !mayAct(); ++i) Step(1, 0.01);
    ASSERT_TRUE(mayAct());
    Unit* victim = UnitsOf(0).back();
    victim->ApplyDamage(victim->HP + victim->Armure + 100, false);
    // Taken right after the kill, well before a spirit would be due, so its arrival would raise
    // the count.
    const std::size_t before = FactionManager::GetAllUnitsOfFaction(1).size();
    Seconds(4);
    EXPECT_EQ(FactionManager::GetAllUnitsOfFaction(1).size(), before);
    EXPECT_TRUE(TurnControl::ClearToProceed());
}

}  // namespace
}  // namespace kit_test
