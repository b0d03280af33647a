// The daily battle on its real scenes, headless, with the record and grade keys written into the store as
// the challenge screen and the shop leave them: the start step, the emeralds and the flag, the objectives,
// respawns, spirits and reinforcements, the battlefield's digest, the scoring of a victory, and one battle
// played through its interface from the deployment panel back to the challenge screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/Tile.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_GameOver.h"
#include "modes/daily/Dailyrun_script.h"
#include "platform/Analytics.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RenderSettings.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Paths.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "modes/ModeBattleFixture.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "support/UiScene.h"
#include "text/TextSlots.h"
#include "ui/panels/UICompteurTour.h"
#include "units/Machines_De_Guerre.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace {

using namespace norvane;
using Keys = std::map<std::string, int>;

// Prefix of the interface paths in the last test; it ends in a slash so that a panel's path can be
// appended directly.
const std::string kCanvas = "Vyrn_HexGrid/UIObject/MainCanvas/";

// A record of the service with a few obstacles and lanes; rows override what they test.
const Keys kRecord = {{"id", 5150},          {"objectif", 2},     {"nbr_travees", 1},  {"nbr_obs_min", 3},
                      {"nbr_obs_max", 6},    {"nbr_obs_petit", 2}, {"numero_bataille", 12}, {"defi_du_jour", 12},
                      {"multiplicateur_points", 1}, {"multiplicateur_grades", 1}};

// Each record gets just its template path, "Units/" plus the given name, and keeps the other
// DataUnit defaults. The records keep the order of the list.
std::shared_ptr<Data::Records> Army(std::initializer_list<const char*> units) {
    auto records = std::make_shared<Data::Records>();
    for (const char* u : units) {
        DataUnit d;
        d.unit = engine::TemplateRef{std::string("Units/") + u};
        records->push_back(d);
    }
    return records;
}

// The tests share one routine: Load fills the store and opens a scene, then a test either steps a
// single frame to check what the start step set up, or calls Play to reach the battle. Deaths and
// moves are then raised as events by hand, so the listeners are tested without combat or
// pathfinding.
class DailyBattleTest : public mode_test::ModeBattleTest {
  protected:
    // The daily battle leads back to the challenge screen.
    DailyBattleTest() : ModeBattleTest({}, {"Dailyrun_Parametres"}) {
        // The list of sent events is global and Load does not empty it, so the counts in the tests
        // begin here.
        engine::Analytics::Clear();
        // The identifier becomes part of the store keys: the best score of battle 12 is kept under
        // Dailyrun_pointsP1_12.
        SolidPlayerPrefs::SetString("PlayerUniqueID", "P1");
    }

    // The record is written first and the extras second, so an extra wins over the same key in
    // kRecord. Keys outside both maps keep whatever an earlier Load in the same test left in the
    // store. The assertions return from this helper alone; after a failure the calling test would
    // go on with an old or null script_.
    void Load(const Keys& extra = {}, int scene = 1, int seed = 3) {
        for (const auto& [k, v] : kRecord) SolidPlayerPrefs::SetInt(k, v);
        for (const auto& [k, v] : extra) SolidPlayerPrefs::SetInt(k, v);
        ASSERT_TRUE(LoadScene("BatailleDailyrun_" + std::to_string(scene), seed));
        script_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Dailyrun_script>();
        ASSERT_TRUE(script_);
    }
    // Counts the emerald looks hanging directly under a tile, found by object name, so renaming
    // that object would make the count zero.
    static int Looks(const Tile* t) {
        int n = 0;
        for (const engine::Transform* c : t->transform().children())
            if (c->object().name() == "Tiles_Points") ++n;
        return n;
    }
    // Raises the death event without dealing damage. The attacker is assigned even when null,
    // which wipes one left by an earlier fight. Nothing here frees the unit's tile, so a test that
    // needs it empty must clear it itself.
    static void Kill(Unit* u, Unit* by = nullptr) {
        u->lastAttacker = by;
        Unit::onUnitDestroyedE.Raise(u);
    }

    static bool Shown(const std::string& path) { return testing_support::ShownUnderGrid(path); }
    static std::string TextOf(const std::string& path) {
        engine::SceneObject* o = testing_support::FindUnderGrid(path);
        const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
    bool Click(const std::string& path) { return engine::UiTest::ClickPath(engine_, path); }

    // Not owned: it points into the loaded scene and is replaced by the next Load, as must be any
    // unit or tile pointer a test took from the scene before.
    Dailyrun_script* script_ = nullptr;
};

// One start configuration and its expected result. tourMax and vainqueur are compared only when
// turnLimit is set, and temps only when timer is set; the zeros in the other rows are fillers.
struct StartRow {
    const char* what;
    Keys keys;
    bool turnLimit;
    int tourMax, vainqueur;
    bool timer;
    int temps;
    bool night;
    int machine;
};

TEST_F(DailyBattleTest, TheStartStepSetsLimitsTimerNightAndMachineFromTheRecordAndTheGrade) {
    // The winner at the limit is 0 for duree_bataille_gagnee and 1 for duree_bataille_perdue; with
    // 5 and 8 both given, the battle stops at 5 with winner 0. The timer adds the grade's seconds
    // to the record's, 30 + 10 = 40. The machine type is the grade's value less one: 2 gives 1, 1
    // gives 0, and no grade gives -1.
    const StartRow rows[] = {
        {"a winning limit", {{"duree_bataille_gagnee", 5}}, true, 5, 0, false, 0, false, -1},
        {"a losing limit", {{"duree_bataille_perdue", 5}}, true, 5, 1, false, 0, false, -1},
        {"both: the winning one", {{"duree_bataille_gagnee", 5}, {"duree_bataille_perdue", 8}}, true, 5, 0, false, 0,
         false, -1},
        {"timer with the grade's seconds", {{"duree_tour", 30}, {"Dailyrun_grade_bonusDuree", 10}}, false, 0, 0, true,
         40, false, -1},
        {"night and a catapult", {{"brouillard_de_guerre", 1}, {"Dailyrun_grade_machine", 2}}, false, 0, 0, false, 0,
         true, 1},
        {"a ballista", {{"Dailyrun_grade_machine", 1}}, false, 0, 0, false, 0, false, 0},
    };
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The store outlives a row and Load only writes keys, so without this the limit of 5 turns
        // from the third row would still hold in the timer row.
        for (const char* k : {"duree_bataille_gagnee", "duree_bataille_perdue", "duree_tour", "brouillard_de_guerre",
                              "Dailyrun_grade_machine", "Dailyrun_grade_bonusDuree"})
            SolidPlayerPrefs::DeleteKey(k);
        Load(row.keys);
        engine_.Step(0.01);
        const UICompteurTour* c = script_->MonUICompteurTour.get();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->LimiteTours, row.turnLimit);
        if (row.turnLimit) {
            EXPECT_EQ(c->TourMax, row.tourMax);
            EXPECT_EQ(c->VainqueurTourMax, row.vainqueur);
        }
        EXPECT_EQ(c->LimiteTemps, row.timer);
        if (row.timer) {
            EXPECT_EQ(c->Temps, row.temps);
        }
        EXPECT_EQ(script_->Icon_Nuit->activeSelf(), row.night);
        EXPECT_EQ(script_->Icon_Jour->activeSelf(), !row.night);
        // Fog is a global render setting, so the day rows that follow the night row also prove
        // that it is switched off again.
        EXPECT_EQ(engine::RenderSettings::fog, row.night);
        EXPECT_FALSE(script_->meteo->activeSelf());
        EXPECT_EQ(script_->MaMachines_De_Guerre->TypeMachine, row.machine);
    }
}

// The total is 2 x 1 + 1 x 3 + 1 x 10 from the record, 10 for the flag of objective 1 and 2 from
// the grade, which makes 27. The grade's 2 also join the one-point tiles, hence 4 of them.
TEST_F(DailyBattleTest, EmeraldsFollowTheRecordAndTheGradesBonusComesOnlyWithOnePointEmeralds) {
    Load({{"nbr_bonus_1", 2}, {"nbr_bonus_3", 1}, {"nbr_bonus_10", 1}, {"objectif", 1},
          {"Dailyrun_grade_bonusRubis", 2}});
    engine_.Step(0.01);
    EXPECT_EQ(script_->Dailyrun_total_emeraudes_dispo, 27);
    EXPECT_EQ(script_->Tiles_Points_1.size(), 4u);
    EXPECT_EQ(script_->Tiles_Points_3.size(), 1u);
    ASSERT_TRUE(script_->Tile_a_prendre);
    EXPECT_EQ(script_->Tiles_Points_10.size(), 2u) << "the record's and the flag's";
    // A tile drawn twice would carry two looks, so this also checks that the four tiles are
    // distinct.
    for (const auto& t : script_->Tiles_Points_1) EXPECT_EQ(Looks(t.get()), 1);

    // The three counts are written as zeros because the first Load left its values in the store.
    // The expected total is the grade's 2 alone, while no one-point tile exists to carry them.
    Load({{"nbr_bonus_1", 0}, {"nbr_bonus_3", 0}, {"nbr_bonus_10", 0}, {"objectif", 2},
          {"Dailyrun_grade_bonusRubis", 2}});
    engine_.Step(0.01);
    EXPECT_EQ(script_->Dailyrun_total_emeraudes_dispo, 2);
    EXPECT_TRUE(script_->Tiles_Points_1.empty());
    EXPECT_FALSE(script_->Tile_a_prendre);
}

TEST_F(DailyBattleTest, AnEmeraldIsPickedUpInPassingOnceAndOnlyByThePlayersSide) {
    Load({{"nbr_bonus_3", 1}});
    Play();
    std::vector<std::string> floating;
    TextOverlay::onTextOverlayE.Add(probe_.Get(), [&](const TextOverlay& t) { floating.push_back(t.msg); });
    Tile* gem = script_->Tiles_Points_3.at(0).get();
    // The computer's unit passes first: if it took the emerald, nothing would be left for the
    // player's unit and the next check would fail as well.
    Unit* enemy = UnitsOf(1).front();
    Unit::onUnitTileMVTE.Raise(enemy, gem);
    EXPECT_EQ(script_->Dailyrun_Point_Emeraudes, 0);
    Unit* mine = UnitsOf(0).front();
    Unit::onUnitTileMVTE.Raise(mine, gem);
    EXPECT_EQ(script_->Dailyrun_Point_Emeraudes, 3);
    EXPECT_EQ(floating, std::vector<std::string>{"+3 " + Localisation::Ltxt[TextSlots::kPrestige]});
    // The points change within the event itself, but the look and the counter's text are checked
    // only after a frame.
    engine_.Step(0.01);
    EXPECT_EQ(Looks(gem), 0);
    EXPECT_EQ(script_->Text_Dailyrun_Point->text, "3");
    Unit::onUnitTileMVTE.Raise(mine, gem);
    EXPECT_EQ(script_->Dailyrun_Point_Emeraudes, 3);
}

TEST_F(DailyBattleTest, EndingAMoveOnTheFlagWinsOnceAfterItsEmerald) {
    Load({{"objectif", 1}});
    Play();
    Tile* flag = script_->Tile_a_prendre.get();
    ASSERT_TRUE(flag);
    Unit* mine = UnitsOf(0).front();
    // The end-of-move event carries just the unit, so its tile has to be set before the event is
    // raised.
    mine->tile = flag;
    Unit::onUnitFinDeMVTE.Raise(mine);
    // The second event stands for a repeated arrival; it must add neither a second winner, nor
    // another 10 points, nor another analytics event.
    Unit::onUnitFinDeMVTE.Raise(mine);
    Seconds(0.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(script_->Dailyrun_Point_Emeraudes, 10);
    EXPECT_EQ(engine::Analytics::Sent().size(), 1u);
}

TEST_F(DailyBattleTest, TheTargetAndTheProtectedUnitEndTheBattleOnce) {
    Load({{"objectif", 3}});
    Play();
    ASSERT_TRUE(script_->Unite_a_tuer);
    // The target is the first unit of the computer's list, so a change in the order of that list
    // changes who has to be killed.
    EXPECT_EQ(script_->Unite_a_tuer.get(), UnitsOf(1).front());
    Kill(script_->Unite_a_tuer.get());
    Seconds(0.5);
    EXPECT_EQ(winners_, std::vector<int>{0}) << "other computer units remain";
    EXPECT_EQ(engine::Analytics::Sent().size(), 1u);

    Load({{"objectif", 4}});
    Play();
    Unit* engineer = script_->Unite_a_defendre.get();
    ASSERT_TRUE(engineer);
    EXPECT_EQ(engineer->prefabID, TemplateIds::kEngineer);
    Kill(engineer);
    Seconds(0.5);
    EXPECT_EQ(winners_, std::vector<int>{1});
    // Load does not clear the analytics, so the one event counted here is still that of the first
    // battle's victory.
    EXPECT_EQ(engine::Analytics::Sent().size(), 1u) << "a defeat sends nothing";
}

TEST_F(DailyBattleTest, UnderTheRespawnRuleAComputerUnitComesBackAndScoresAgainButNotAfterTheEnd) {
    Load({{"regle_sp", 3}});
    Play();
    std::vector<Unit*> inserted;
    FactionManager::onInsertUnitE.Add(probe_.Get(), [&](Unit* u) { inserted.push_back(u); });
    Unit* victim = nullptr;
    // Keeps the last computer unit that is not a summoner.
    for (Unit* u : UnitsOf(1))
        if (u->prefabID != TemplateIds::kElementalSummoner) victim = u;
    ASSERT_TRUE(victim);
    const int value = victim->value;
    // No frame is stepped between the death and the check: the copy is inserted while the event is
    // being raised.
    Kill(victim);
    ASSERT_EQ(inserted.size(), 1u);
    Unit* copy = inserted[0];
    EXPECT_EQ(copy->factionID, 1);
    EXPECT_EQ(copy->prefab.path, victim->prefab.path);
    EXPECT_FLOAT_EQ(copy->HP, copy->GetFullHP());
    EXPECT_TRUE(std::any_of(script_->TilesRenforts.begin(), script_->TilesRenforts.end(),
                            [&](const auto& t) { return t.get() == copy->tile.get(); }));
    Kill(copy);
    // The original and its copy each pay their full value.
    EXPECT_EQ(script_->Dailyrun_Point_Kills, 2 * value);
    ASSERT_EQ(inserted.size(), 2u) << "the copy comes back too";

    Unit* again = inserted[1];
    inserted.clear();
    // Only the identifier is changed, not the prefab, which shows that the exception for
    // elementals goes by prefabID.
    again->prefabID = TemplateIds::kElemental;
    Kill(again);
    EXPECT_TRUE(inserted.empty()) << "an elemental stays dead";

    // Ends the battle for side 0 directly, with computer units still alive, so that the next death
    // falls after the end.
    script_->onFIN(0);
    Kill(UnitsOf(1).back());
    EXPECT_TRUE(inserted.empty()) << "nothing returns once the battle is won";
}

TEST_F(DailyBattleTest, UnderTheRespawnRuleTheLastComputerUnitsDeathStillWins) {
    // With the rule off, the deaths in the loop are final; it is switched on later, when a single
    // computer unit is left.
    Load({{"regle_sp", 0}});
    Play();
    // A copy of the list, since the deaths below change the faction's own.
    std::vector<Unit*> units = UnitsOf(1);
    ASSERT_GE(units.size(), 2u);
    // Written as i + 1 < size so that the last unit is spared.
    for (std::size_t i = 0; i + 1 < units.size(); ++i) Kill(units[i]);
    std::vector<Unit*> inserted;
    FactionManager::onInsertUnitE.Add(probe_.Get(), [&](Unit* u) { inserted.push_back(u); });
    SolidPlayerPrefs::SetInt("regle_sp", 3);
    // The faction manager hears the death first and ends the battle before the copy would come back.
    Kill(units.back());
    Seconds(0.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_TRUE(inserted.empty());
    EXPECT_EQ(engine::Analytics::Sent().size(), 1u);
}

TEST_F(DailyBattleTest, AVictimOfALesserSpiritRisesForTheKillersSideButNotAfterTheEnd) {
    Load();
    Play();
    std::vector<Unit*> inserted;
    FactionManager::onInsertUnitE.Add(probe_.Get(), [&](Unit* u) { inserted.push_back(u); });
    Unit* spirit = nullptr;
    for (Unit* u : UnitsOf(1))
        if (u->prefabID == TemplateIds::kLesserSpiritMelee) spirit = u;
    ASSERT_TRUE(spirit);
    Unit* victim = UnitsOf(0).front();
    Tile* tile = victim->tile.get();
    Kill(victim, spirit);
    // Kill leaves the victim on its tile; it is emptied by hand so that the risen unit can stand
    // there.
    tile->unit = nullptr;
    // The two waits bracket the delay: nothing after 3.4 seconds, one unit after 3.6.
    Seconds(3.4);
    EXPECT_TRUE(inserted.empty());
    Seconds(0.2);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0]->factionID, 1);
    EXPECT_EQ(inserted[0]->tile.get(), tile);

    inserted.clear();
    Kill(UnitsOf(0).front(), spirit);
    // The battle ends while the second victim is still waiting to rise. The 4 seconds that follow
    // exceed the delay, so an empty list means the return was dropped and not merely late.
    script_->onFIN(1);
    Seconds(4);
    EXPECT_TRUE(inserted.empty());
}

TEST_F(DailyBattleTest, ReinforcementsComeOnTheirTurnOnSeededTilesAndTheSourceThenLeavesTheSeed) {
    Load();
    // Set after the scene is loaded and before play starts, so that the wave is due on turn 2
    // whatever the scene holds.
    script_->TourRenforts = 2;
    Play();
    std::vector<Unit*> inserted;
    FactionManager::onInsertUnitE.Add(probe_.Get(), [&](Unit* u) { inserted.push_back(u); });
    EXPECT_TRUE(inserted.empty()) << "nothing on turn 1";
    GameControl::EndTurn();
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn(); }));
    Seconds(1);
    ASSERT_EQ(inserted.size(), script_->UnitesRenforts.size());
    for (Unit* u : inserted) {
        EXPECT_EQ(u->factionID, 1);
        EXPECT_TRUE(std::any_of(script_->TilesRenforts.begin(), script_->TilesRenforts.end(),
                                [&](const auto& t) { return t.get() == u->tile.get(); }));
    }
    // Each seeded tile choice is followed by the clock: two waves at other moments leave other states.
    script_->UnitesRenforts.resize(1);
    script_->StartRoutine(script_->EvenementRenforts());
    // The state is read straight after the routine is started, with no frame in between. If the
    // source stayed on the seed, the second wave would leave this same state.
    const auto first = engine::Random::GetState();
    // Moves the clock on, without which the two waves would fall at the same moment.
    Seconds(0.5);
    script_->StartRoutine(script_->EvenementRenforts());
    EXPECT_FALSE(first == engine::Random::GetState());
}

// The first two loads differ only in the random seed, 3 and 99, and must agree; the third changes
// only the id and must differ. Any change to how the battlefield is built from the id alters the
// pinned value, and with it the field that players get for a given challenge.
TEST_F(DailyBattleTest, TheBattlefieldDigestIsPinnedForOneIdAndIndependentOfTheRandomSource) {
    // Opened before Load so that the battlefield line written during the start is caught.
    engine::LogCapture log;
    Load({}, 1, 3);
    engine_.Step(0.01);
    const std::uint64_t first = script_->Digest();
    EXPECT_TRUE(log.ContainsPart("Battlefield BatailleDailyrun_1 id 5150 obstacles "));
    EXPECT_TRUE(log.ContainsPart(" digest 694566033c0250db"));
    EXPECT_EQ(first, 0x694566033c0250dbull) << std::hex << first;
    Load({}, 1, 99);
    engine_.Step(0.01);
    EXPECT_EQ(script_->Digest(), first);
    Load({{"id", 5151}}, 1, 3);
    engine_.Step(0.01);
    EXPECT_NE(script_->Digest(), first);
}

// The first group of numbers is put into the script before the results run, the texts are what the
// victory panel must show, and the last line is what the store must hold. gainsRubis is the rise
// over the previous best, not the score.
struct ScoreRow {
    const char* what;
    Keys keys;  // besides kRecord
    int kills, emeralds, turn, lost, crownHeld;
    int score;
    std::string killsText, multText, objText, crownText, crownMultText, crownTotalText;
    int best, season, gainsRubis, gainsCrowns, crowns;
};

// The score is (kills, at most 300, + emeralds + objective bonus) x multiplier. In the first row
// (120 + 13 + 4) x 2 = 274; in the second 450 kills count as 300. The objective bonus is 4 or
// nothing: objective 2 earns it in turn 4 but not in turn 6, objective 0 earns it with 3 units
// lost, and objective 4 misses it with 5 lost.
TEST_F(DailyBattleTest, AVictoryTurnsPointsIntoTheScoreTheBestTheSeasonAndTheCrowns) {
    const std::string kMax = Localisation::Ltxt[TextSlots::kMax];
    // The season total grows by the improvement alone: 244 against a best of 200 adds 44, so 260
    // becomes 304, while 100 adds nothing. Crowns are multiplied apart from the points: 1 x 3 = 3,
    // added to the 2 already owned, makes 5. A dash stands where no multiplier or crown applies,
    // as when defi_du_jour is 11 and the battle is number 12, or when the crown is already held.
    const ScoreRow rows[] = {
        {"today, multiplier 2, objective 2 in turn 4", {{"multiplicateur_points", 2}}, 120, 13, 4, 0, 0, 274,
         "120 (300 " + kMax + ")", "X2", "4", "1", "X1", "1", 274, 274, 274, 1, 1},
        {"kills capped, objective 3, an earlier challenge", {{"objectif", 3}, {"defi_du_jour", 11}}, 450, 0, 2, 0, 0,
         300, "450 (300 " + kMax + ")", "-", "0", "-", "-", "-", 300, 300, 300, 0, 0},
        {"objective 0 with 3 lost", {{"objectif", 0}}, 10, 0, 3, 3, 0, 14, "10 (300 " + kMax + ")", "X1", "4", "1",
         "X1", "1", 14, 14, 14, 1, 1},
        {"objective 4 with 5 lost", {{"objectif", 4}}, 10, 0, 3, 5, 0, 10, "10 (300 " + kMax + ")", "X1", "0", "1",
         "X1", "1", 10, 10, 10, 1, 1},
        {"objective 1 in turn 7, crown held", {{"objectif", 1}}, 10, 0, 7, 0, 1, 10, "10 (300 " + kMax + ")", "X1",
         "0", "-", "-", "-", 10, 10, 10, 0, 0},
        {"a second victory that beats the best",
         {{"Dailyrun_pointsP1_12", 200}, {"Dailyrun_points_saisonP1", 260}}, 244, 0, 6, 0, 1, 244,
         "244 (300 " + kMax + ")", "X1", "0", "-", "-", "-", 244, 304, 44, 0, 0},
        {"a second victory below the best", {{"Dailyrun_pointsP1_12", 200}, {"Dailyrun_points_saisonP1", 260}}, 100,
         0, 6, 0, 1, 100, "100 (300 " + kMax + ")", "X1", "0", "-", "-", "-", 200, 260, 0, 0, 0},
        {"crowns with a multiplier", {{"multiplicateur_grades", 3}, {"Dailyrun_medaillesP1", 2}}, 6, 0, 6, 0, 0, 6,
         "6 (300 " + kMax + ")", "X1", "0", "1", "X3", "3", 6, 6, 6, 3, 5},
    };
    for (const ScoreRow& row : rows) {
        SCOPED_TRACE(row.what);
        SolidPlayerPrefs::DeleteAll();
        // DeleteAll has just removed the identifier too, and it must be back before the scene
        // loads, since the result keys are built with it.
        SolidPlayerPrefs::SetString("PlayerUniqueID", "P1");
        engine::Analytics::Clear();
        Load(row.keys);
        engine_.Step(0.01);
        // The values are set after the start step has run, so that it cannot overwrite them.
        script_->Dailyrun_Point_Kills = row.kills;
        script_->Dailyrun_Point_Emeraudes = row.emeralds;
        script_->TourCourant = row.turn;
        script_->couronne_recupuree = row.crownHeld;
        sb_->unitesPerdues = row.lost;
        engine::LogCapture log;
        script_->StartRoutine(script_->ResultatsDefi());
        const Dailyrun_GameOver* g = script_->MonDailyrun_GameOver.get();
        ASSERT_TRUE(g);
        EXPECT_FALSE(g->Text_valeur_total_rubis->object()->activeSelf()) << "hidden for one frame";
        engine_.Step(0.01);
        engine_.Step(0.01);
        EXPECT_TRUE(g->Text_valeur_total_rubis->object()->activeSelf());
        EXPECT_EQ(g->Text_valeur_total_rubis->text, std::to_string(row.score));
        EXPECT_EQ(g->Text_valeur_prestige_kills->text, row.killsText);
        EXPECT_EQ(g->Text_valeur_multiplicateur_rubis->text, row.multText);
        EXPECT_EQ(g->Text_valeur_prestige_Objectif->text, row.objText);
        EXPECT_EQ(g->Text_valeur_medaille->text, row.crownText);
        EXPECT_EQ(g->Text_valeur_multiplicateur_medaille->text, row.crownMultText);
        EXPECT_EQ(g->Text_valeur_total_medaille->text, row.crownTotalText);
        // The key ends in the battle number, 12 in kRecord, so each daily battle keeps its own
        // best.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_12", 0), row.best);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points_saisonP1", 0), row.season);
        // The default of -1 tells a gain written as 0 from a key never written: a victory below
        // the best must still store its 0.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_gains_rubisP1", -1), row.gainsRubis);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_gains_medaillesP1", -1), row.gainsCrowns);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_medaillesP1", 0), row.crowns);
        // The crown counts as collected in the store only when this battle gave one. In the rows
        // with a crown held, the flag was set on the script alone, so the store still reads 0.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_couronne_recupureeP1_12", 0), row.gainsCrowns > 0 ? 1 : 0);
        EXPECT_TRUE(log.Contains("Post_Battle_Score OK"));
        // The season total goes to the board only when the battle gained points (the test's service is closed).
        EXPECT_EQ(log.ContainsPart("/dailyrun/AddScore.php"), row.gainsRubis > 0);
        ASSERT_EQ(engine::Analytics::Sent().size(), 1u);
        const auto& e = engine::Analytics::Sent()[0];
        EXPECT_EQ(e.name, "Dailyrun_Victoire");
        EXPECT_EQ(e.values, (engine::Analytics::Values{{"Saison", 0},
                                                       {"ID", 5150},
                                                       {"Tour_defi", row.turn},
                                                       {"Prestige_defi", row.score},
                                                       {"Couronne_defi", row.gainsCrowns},
                                                       {"Prestige_saison", row.season},
                                                       {"Grade_saison", 0}}));
    }
}

TEST_F(DailyBattleTest, ADefeatLeavesTheStoreAsItWas) {
    Load();
    Play();
    SolidPlayerPrefs::SetInt("Dailyrun_pointsP1_12", 50);
    const char* keys[] = {"Dailyrun_pointsP1_12", "Dailyrun_points_saisonP1", "Dailyrun_gains_rubisP1",
                          "Dailyrun_gains_medaillesP1", "Dailyrun_medaillesP1", "Dailyrun_couronne_recupureeP1_12"};
    std::vector<bool> before;
    // Presence is recorded as well as value, because a key written as 0 would read the same as a
    // missing one. The snapshot comes after Play, so keys written while the battle starts are not
    // blamed on the defeat.
    for (const char* k : keys) before.push_back(SolidPlayerPrefs::HasKey(k));
    script_->onFIN(1);
    Seconds(4);
    EXPECT_EQ(winners_, std::vector<int>{1});
    for (std::size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(SolidPlayerPrefs::HasKey(keys[i]), before[i]) << keys[i];
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_12", 0), 50);
    EXPECT_TRUE(engine::Analytics::Sent().empty());
}

// -4 and 9 are the two bad values. An exact count of 2 also means that the other record keys pass
// without a warning and that neither bad key is reported twice.
TEST_F(DailyBattleTest, RecordKeysOutOfRangeAreBroughtInWithOneWarningEach) {
    engine::LogCapture log;
    Load({{"nbr_obs_max", -4}, {"objectif", 9}});
    engine_.Step(0.01);
    std::size_t warnings = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("is out of range") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2u);
}

TEST_F(DailyBattleTest, FromTheDeploymentToTheVictoryAndBackToTheChallengeScreen) {
    // The armies are handed over by faction index before the scene loads: 0 is the player's, 1 the
    // computer's.
    Data::SetLoadData(0, Army({"Militiaman", "Bowman", "Horseman", "Engineer"}));
    Data::SetLoadData(1, Army({"SkirmisherOrc", "LancerOrc", "GoblinSniper"}));
    Load({{"id", 777}, {"objectif", 0}, {"duree_bataille_gagnee", 1}, {"nbr_bonus_3", 2}, {"numero_bataille", 4},
          {"defi_du_jour", 4}, {"multiplicateur_points", 2}},
         2);
    const std::vector<int>& winners = winners_;

    ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::UnitDeployment; }, 5));
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "UnitDeployment/Terminer"); }, 5));
    // The panel's button places the rest, then closes the step.
    ASSERT_TRUE(Click(kCanvas + "UnitDeployment/Terminer"));
    engine_.Step(0.01);
    // The second click depends on whether the panel is still open after the first, so the test
    // holds in both cases.
    if (Shown(kCanvas + "UnitDeployment/Terminer")) {
        ASSERT_TRUE(Click(kCanvas + "UnitDeployment/Terminer"));
    }
    ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 10));
    EXPECT_EQ(FactionManager::GetAllUnitsOfFaction(1).size(), 3u) << "the records' army on its marked area";
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn() && TurnControl::ClearToProceed(); }));
    EXPECT_EQ(TextOf(kCanvas + "Dailyrun_HUD/Score/Valeur"), "0");
    EXPECT_TRUE(Shown(kCanvas + "Dailyrun_HUD/Icon_Jour"));
    EXPECT_FALSE(Shown(kCanvas + "Dailyrun_HUD/Icon_Nuit"));

    // A unit is selected first, then the test waits for the end-turn button to appear before
    // clicking it.
    GameControl::SelectUnit(FactionManager::GetAllUnitsOfFaction(0).front().get());
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "HUD/HUDbuttons/BoutonFinTour"); }, 2));
    ASSERT_TRUE(Click(kCanvas + "HUD/HUDbuttons/BoutonFinTour"));
    // With duree_bataille_gagnee at 1, ending the first turn is enough for side 0 to win, though
    // computer units are still standing.
    ASSERT_TRUE(Until([&] { return !winners.empty(); }, 60));
    EXPECT_EQ(winners, std::vector<int>{0}) << "one turn held";

    const std::string block = kCanvas + "GameOver/Victoire/Dailyrun/";
    ASSERT_TRUE(Until([this] { return Shown(kCanvas + "GameOver/Victoire"); }, 10));
    EXPECT_TRUE(Shown(block + "TotalRubis"));
    EXPECT_EQ(TextOf(block + "MultiplicateurRubis"), "X2");
    EXPECT_EQ(TextOf(block + "Medaille"), "1");
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_4", 0), std::stoi(TextOf(block + "TotalRubis")));
    // Guards the comparison above against passing with zero on both sides.
    EXPECT_GT(SolidPlayerPrefs::GetInt("Dailyrun_pointsP1_4", 0), 0);

    ASSERT_TRUE(Click(kCanvas + "GameOver/Victoire/Continuer"));
    EXPECT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "Dailyrun_Parametres"; }, 15));
}

}  // namespace
