// The Classic and Defence skirmish battles on their real scenes, headless, with a settings object as the
// settings screen leaves it: the start step, the computer's deployment area, the records and badges of a
// result, the series, the ends, the returns of fallen computer units, reinforcements and the spirits' scene
// (a copy of a skirmish scene under that name).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "modes/skirmish/Mode_Death_script.h"
#include "modes/skirmish/Mode_Free_script.h"
#include "platform/InputFeed.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "scripted/SupportBatailles.h"
#include "modes/ModeBattleFixture.h"
#include "support/EventProbe.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/TestAssets.h"
#include "units/Machines_De_Guerre.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace {

using namespace norvane;
using P = Script_ParametresModeFree;
using Prefs = SolidPlayerPrefs;

// Asks the profile signed in at the moment of the call, so a test that swaps the user data per row
// reads just that row's unlocks. 52 gives "NORVANE_ACHIEVEMENT_52".
bool Unlocked(int n) {
    return engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n));
}

// The defaults make a single Classic battle without a war machine, and a test names just the
// fields it cares about. The rows use designated initialisers, which must follow the order of
// declaration, so moving a field here breaks their compilation.
struct Settings {
    int mode = P::kClassic;
    // difficulte starts at -1, not 0. The record keys write it as difficulte + 2, so easy (-1)
    // becomes the digit 1 and medium (0) the digit 2. A machine of -1 means none.
    int difficulte = 0, niveau = 1, budget = 2, visibilite = 1, race = 1, ennemi = 2, machine = -1;
    int nbr = 1, numero = 1;
};

// The settings object and several statics outlive a scene, so the fixture replaces or resets them
// itself. The usual order in a test is stored keys, then Parametres, then Load, then a step or
// Play, because the start step reads what the first two left.
class SkirmishBattleTest : public mode_test::ModeBattleTest {
  protected:
    // The spirits' scene played on a Classic skirmish board.
    SkirmishBattleTest() : ModeBattleTest({{Mode_Free_script::kSceneEsprits, "BatailleMode_212"}}, {}) {
        engine::GameServices::SignInLocal();
    }
    ~SkirmishBattleTest() override {
        // The object is kept across scenes, so no scene load removes it. Left behind, it would
        // hand settings to a later test that expects to find none.
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
        engine::GameServices::SignOutLocal();
        // A static flag. A failed ASSERT in the deployment test leaves the body before its own
        // reset, so it is restored here as well.
        AIManager::playsEverySide = false;
    }

    // The settings object as the settings screen and the shop leave it, across scene loads.
    P* Parametres(const Settings& s) {
        // Tests with several rows call this once per row. The old object goes at once, so a lookup
        // by name cannot find the previous row's settings; pointers from an earlier call are dead
        // from here on.
        if (auto* o = engine::SceneObject::Find("ParametresModeFree")) engine::DestroyImmediate(o);
        engine::SceneObject* o = engine::CreateObject("ParametresModeFree");
        P* p = o->AddComponent<P>();
        engine::KeepAcrossScenes(o);
        // The step comes before the fields are written, so whatever the component does in its
        // first frame cannot overwrite the test's values.
        engine_.Step(0.01);
        p->mode = s.mode;
        p->difficulte = s.difficulte;
        p->niveau = s.niveau;
        p->budget = s.budget;
        p->visibilite = s.visibilite;
        p->race = s.race;
        p->ennemi = s.ennemi;
        p->TypeMachineDeGuerre = s.machine;
        p->nbr = s.nbr;
        p->numero = s.numero;
        return p;
    }

    template <class S = Mode_Free_script>
    S* Load(const std::string& scene, int seed = 3) {
        // Cleared so that a name left by the previous row cannot satisfy this row's check.
        lastAtGameOver_.clear();
        EXPECT_TRUE(LoadScene(scene, seed));
        // What the game over finds already written.
        GameControl::onGameOverE.Add(probe_.Get(),
                                     [this](int) { lastAtGameOver_ = Prefs::GetString("MaLastBatailleMode", ""); });
        // The start step has not run yet when this returns. Tests rely on that to look at the
        // random state or to change a field such as TourRenforts before the battle reads it.
        S* script = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<S>();
        EXPECT_TRUE(script);
        return script;
    }
    static void Kill(Unit* u) {
        // The tile is freed before the event is raised, so listeners already find it empty. The
        // comparison leaves the tile alone if another unit has taken it.
        if (Tile* t = u->tile.get(); t && t->unit.get() == u) t->unit.reset();
        Unit::onUnitDestroyedE.Raise(u);
    }
    static bool On(const TileList& tiles, const Unit* u) {
        return std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) { return t.get() == u->tile.get(); });
    }
    // From now on, the units that join the battle.
    void Inserted() {
        // Each call makes a new list, shared with its own listener. A second call in one test
        // therefore counts from zero, while the earlier listener can still write to the list it
        // holds.
        auto list = std::make_shared<std::vector<Unit*>>();
        FactionManager::onInsertUnitE.Add(probe_.Get(), [list](Unit* u) { list->push_back(u); });
        inserted_ = list;
    }
    const std::vector<Unit*>& Joined() const { return *inserted_; }

    std::string lastAtGameOver_;
    // Starts as an empty list rather than null, so Joined can be read before the first call to
    // Inserted.
    std::shared_ptr<std::vector<Unit*>> inserted_ = std::make_shared<std::vector<Unit*>>();
};

// settings and storedNbr are what the battle finds; the remaining fields are what must hold after
// the start step. nbrKey is the stored series length at that point.
struct StartRow {
    const char* what;
    Settings settings;
    int storedNbr;
    bool fog;
    int machine;
    int securite, nbrKey;
};

TEST_F(SkirmishBattleTest, TheStartStepAppliesWeatherFogAndMachineAndKeepsTheSeriesAside) {
    const StartRow rows[] = {
        {"clear, no machine, one battle", {.visibilite = 1, .machine = -1}, 0, false, -1, 0, 0},
        {"fog and a catapult, a series of 3", {.visibilite = 2, .machine = 1, .nbr = 3}, 3, true, 1, 3, 0},
        {"a ballista, Defence keeps no series", {.mode = P::kDefence, .machine = 0}, 2, false, 0, 0, 2},
    };
    for (const StartRow& row : rows) {
        SCOPED_TRACE(row.what);
        Prefs::SetInt("BattleMode_Classic_Nbr", row.storedNbr);
        P* p = Parametres(row.settings);
        Mode_Free_script* script = row.settings.mode == P::kDefence ? Load<Mode_Death_script>("BatailleMode_312")
                                                                    : Load("BatailleMode_212");
        ASSERT_TRUE(script);
        // The start step's first draw decides the weather.
        const auto state = engine::Random::GetState();
        const bool rain = engine::Random::Range(0, 2) == 0;
        // Putting the state back lets the start step draw the same number as the line above.
        // Another draw in between would make the prediction worthless.
        engine::Random::SetState(state);
        engine_.Step(0.01);
        EXPECT_EQ(script->MonScript_ParametresModeFree.get(), p);
        EXPECT_EQ(script->meteo->activeSelf(), rain);
        EXPECT_EQ(GameControl::EnableFogOfWar(), row.fog);
        EXPECT_EQ(script->MaMachines_De_Guerre->TypeMachine, row.machine);
        // Securite keeps the series length while the battle runs. In the second row the stored 3
        // moves here and the key drops to 0; a Defence battle leaves its stored 2 in place and
        // Securite at 0.
        EXPECT_EQ(script->Securite, row.securite);
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), row.nbrKey);
        // Classic also zeroes the count in the settings object, even for a single battle, where it
        // was 1.
        if (row.settings.mode == P::kClassic) {
            EXPECT_EQ(p->nbr, 0);
        }
    }
}

TEST_F(SkirmishBattleTest, WithoutASettingsObjectTheBattleStillPlaysAndWritesNothing) {
    // A stored series with no settings object: the 3 must survive both the start step and the
    // victory, either of which would change it in a normal Classic battle.
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Mode_Free_script* script = Load("BatailleMode_211");
    Play();
    EXPECT_FALSE(script->MonScript_ParametresModeFree);
    script->onFIN(0);
    Seconds(2.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_FALSE(Prefs::HasKey("MaLastBatailleMode"));
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 3) << "no series is touched";
}

// records lists the army handed over by the shop; without a value nothing is handed over and the
// scene fields its own. army is the number of computer units expected in either case.
struct AreaRow {
    const char* what;
    std::optional<std::vector<const char*>> records;
    bool everySide;
    std::size_t army;
};

TEST_F(SkirmishBattleTest, TheComputersAreaIsSizedByItsArmyAndTheComputerDeploysInsideIt) {
    const AreaRow rows[] = {
        {"the shop's army of 4", std::vector<const char*>{"SkirmisherOrc", "LancerOrc", "GoblinSniper", "Troll"},
         false, 4},
        {"the scene's default army of 9", std::nullopt, false, 9},
        {"the default army with the computer on both sides", std::nullopt, true, 9},
    };
    for (const AreaRow& row : rows) {
        SCOPED_TRACE(row.what);
        // The load data is static and outlives the scene, so without this the first row's four
        // units would also be fielded in the second row.
        Data::ClearLoadData();
        if (row.records) {
            auto army = std::make_shared<Data::Records>();
            for (const char* u : *row.records) {
                DataUnit d;
                d.unit = engine::TemplateRef{std::string("Units/") + u};
                army->push_back(d);
            }
            Data::SetLoadData(1, army);
        }
        AIManager::playsEverySide = row.everySide;
        Parametres({});
        Mode_Free_script* script = Load("BatailleMode_211");
        // With the computer on both sides there is no deployment for the test to make, so it just
        // waits for the play phase, up to 20 seconds.
        if (row.everySide) {
            ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 20));
        } else {
            Deploy();
        }
        const std::vector<Tile*>& zone = script->ZoneAI();
        // A centre, then d = 1 and further on both sides until twice the army is counted.
        EXPECT_GE(zone.size(), row.army);
        // A centre plus pairs gives odd counts. For an army of 4 they run 1, 3, 5, 7, 9, and 9 is
        // the first to reach 8, hence at most 2 * 4 + 1; an army of 9 stops at 19.
        EXPECT_LE(zone.size(), 2 * row.army + 1);
        std::size_t marked = 0;
        // Equal counts mean that candidate tiles left out of the zone do not keep the computer's
        // deployment mark. The list may hold empty entries, hence the null test.
        for (const auto& t : script->TilesDeployAI) marked += t && t->deployAreaID == 1;
        EXPECT_EQ(marked, zone.size());
        const std::vector<Unit*> computer = UnitsOf(1);
        ASSERT_EQ(computer.size(), row.army);
        for (const Unit* u : computer)
            EXPECT_NE(std::find(zone.begin(), zone.end(), u->tile.get()), zone.end()) << u->object()->name();
        AIManager::playsEverySide = false;
    }
}

// kills, lost and turns are the new result; the last five fields are the values expected in the
// store. More kills and fewer losses are better in both modes, but turns differ: against a stored
// 5, 4 turns win in Classic and 7 win in Defence.
struct RecordRow {
    const char* what;
    int mode;
    std::optional<int> stored;  // in every record key
    int kills, lost, turns;
    int tuees, perdues, tours, stat1, stat2;
};

TEST_F(SkirmishBattleTest, AResultReplacesEachRecordOnlyWhenBetterInItsDirection) {
    // A stored -1 counts as no result. Compared as a number it would beat any count of losses or
    // turns, since lower is better there in Classic.
    const RecordRow rows[] = {
        {"Classic, first result", P::kClassic, std::nullopt, 4, 2, 6, 4, 2, 6, 2, 6},
        {"Classic, stored -1", P::kClassic, -1, 4, 2, 6, 4, 2, 6, 2, 6},
        {"Classic, better", P::kClassic, 5, 6, 3, 4, 6, 3, 4, 3, 4},
        {"Classic, equal", P::kClassic, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {"Classic, worse", P::kClassic, 5, 4, 6, 6, 5, 5, 5, 5, 5},
        {"Defence, first result", P::kDefence, std::nullopt, 4, 2, 6, 4, 2, 6, 4, 6},
        {"Defence, better", P::kDefence, 5, 6, 3, 7, 6, 3, 7, 6, 7},
        {"Defence, equal", P::kDefence, 5, 5, 5, 5, 5, 5, 5, 5, 5},
        {"Defence, worse", P::kDefence, 5, 4, 6, 4, 5, 5, 5, 5, 5},
    };
    for (const RecordRow& row : rows) {
        SCOPED_TRACE(row.what);
        Prefs::DeleteAll();
        const bool classic = row.mode == P::kClassic;
        // Difficulty -1, level 1, budget 2: the digits 1, 1, 2.
        const std::string base = classic ? "BatailleModeFree_112" : "BatailleModeDeath_112";
        // Here the budget follows the mode directly, while the record key above ends with it.
        // Statistic 1 holds the losses in Classic and the kills in Defence; statistic 2 holds the
        // turns in both.
        const std::string stat = "StatMode_" + std::to_string(row.mode) + "21_";
        if (row.stored)
            for (const std::string& k : {base + "_unitesTuees", base + "_unitesPerdues", base + "_tours", stat + "1",
                                         stat + "2"})
                Prefs::SetInt(k, *row.stored);
        Parametres({.mode = row.mode, .difficulte = -1, .niveau = 1, .budget = 2});
        Mode_Free_script* script =
            classic ? Load("BatailleMode_212") : Load<Mode_Death_script>("BatailleMode_312");
        engine_.Step(0.01);
        // No battle is fought. The counters are written by hand after the start step, so the
        // result is made of exactly the row's three numbers.
        sb_->unitesTuees = row.kills;
        sb_->unitesPerdues = row.lost;
        Prefs::SetInt("dernierTour", row.turns);
        // Defence is ended here as won by the computer, yet the check below still expects winner
        // 0: holding out counts as the player's victory in that mode.
        script->onFIN(classic ? 0 : 1);
        Seconds(2.1);
        EXPECT_EQ(winners_, std::vector<int>{0});
        EXPECT_EQ(lastAtGameOver_, base) << "the results come before the game over";
        // The fallback is -9 because -1 is a value one of the rows really stores; a missing key
        // thus cannot pass for a stored one.
        EXPECT_EQ(Prefs::GetInt(base + "_unitesTuees", -9), row.tuees);
        EXPECT_EQ(Prefs::GetInt(base + "_unitesPerdues", -9), row.perdues);
        EXPECT_EQ(Prefs::GetInt(base + "_tours", -9), row.tours);
        EXPECT_EQ(Prefs::GetInt(stat + "1", -9), row.stat1);
        EXPECT_EQ(Prefs::GetInt(stat + "2", -9), row.stat2);
    }
}

// badgeDebloque is the best badge newly won, or -1 when there is none. badges lists what the store
// holds at the end, including one held beforehand.
struct BadgeRow {
    const char* what;
    int mode, difficulte, budget, numero, turns;
    std::vector<int> badges;  // the ranks set afterwards
    int badgeDebloque;
    int achievement;  // unlocked, or 0
    bool heldBefore = false;  // badge 1 already won
};

TEST_F(SkirmishBattleTest, BadgesRewardTheHighestBudgetByDifficulty) {
    // Hard earns ranks 1 to 3, medium 2 and 3, easy just 3. Budget 3 is required, with the third
    // battle in Classic or turn 8 in Defence: turn 7 gives nothing. With badge 1 already held,
    // ranks 2 and 3 are not filled in afterwards.
    const BadgeRow rows[] = {
        {"Classic, hard, third battle", P::kClassic, 1, 3, 3, 5, {1, 2, 3}, 1, 52},
        {"Classic, medium, third battle", P::kClassic, 0, 3, 3, 5, {2, 3}, 2, 0},
        {"Classic, easy, third battle", P::kClassic, -1, 3, 3, 5, {3}, 3, 0},
        {"Classic, hard, second battle", P::kClassic, 1, 3, 2, 5, {}, -1, 0},
        {"Classic, hard, budget 2", P::kClassic, 1, 2, 3, 5, {}, -1, 0},
        {"Classic, hard, badge 1 held", P::kClassic, 1, 3, 3, 5, {1}, -1, 0, true},
        {"Defence, hard, turn 8", P::kDefence, 1, 3, 1, 8, {1, 2, 3}, 1, 51},
        {"Defence, hard, turn 7", P::kDefence, 1, 3, 1, 7, {}, -1, 0},
        {"Defence, medium, turn 8", P::kDefence, 0, 3, 1, 8, {2, 3}, 2, 0},
        {"Defence, easy, turn 8", P::kDefence, -1, 3, 1, 8, {3}, 3, 0},
        {"Defence, hard, budget 1", P::kDefence, 1, 1, 1, 8, {}, -1, 0},
    };
    for (const BadgeRow& row : rows) {
        SCOPED_TRACE(row.what);
        // A store and a game-services profile of the row's own.
        testing_support::ScopedUserData fresh;
        const std::string prefix = "StatMode_" + std::to_string(row.mode) + "_Badge";
        if (row.heldBefore) Prefs::SetInt(prefix + "1", 1);
        // numero alone marks the third battle here; nbr stays at its default of 1.
        P* p = Parametres({.mode = row.mode, .difficulte = row.difficulte, .budget = row.budget, .numero = row.numero});
        Mode_Free_script* script =
            row.mode == P::kClassic ? Load("BatailleMode_212") : Load<Mode_Death_script>("BatailleMode_312");
        engine_.Step(0.01);
        Prefs::SetInt("dernierTour", row.turns);
        script->onFIN(0);
        Seconds(2.1);
        std::vector<int> set;
        for (int k = 1; k <= 3; ++k)
            if (Prefs::GetInt(prefix + std::to_string(k), 0) == 1) set.push_back(k);
        EXPECT_EQ(set, row.badges);
        EXPECT_EQ(p->BadgeDebloque, row.badgeDebloque);
        // Both numbers are checked in every row, so a Defence badge that also unlocked the Classic
        // achievement would show.
        for (int a : {51, 52}) EXPECT_EQ(Unlocked(a), a == row.achievement) << a;
    }
}

TEST_F(SkirmishBattleTest, TheArmysRaceAndTheEnemysRaceUnlockTheirAchievements) {
    struct Row {
        int mode, race, ennemi, winner;
        bool fifty, fiftyThree;
    };
    // Achievement 50 comes with an army of race 2 even after a defeat or in Defence. With the same
    // two races, 53 is refused in both of those cases, so it takes a Classic victory.
    const Row rows[] = {{P::kClassic, 2, 1, 0, true, true},  {P::kClassic, 1, 2, 0, false, false},
                        {P::kClassic, 2, 1, 1, true, false}, {P::kDefence, 2, 1, 0, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + "/" + std::to_string(row.race) + "/" + std::to_string(row.winner));
        testing_support::ScopedUserData fresh;
        Parametres({.mode = row.mode, .race = row.race, .ennemi = row.ennemi});
        Mode_Free_script* script =
            row.mode == P::kClassic ? Load("BatailleMode_211") : Load<Mode_Death_script>("BatailleMode_312");
        Play();
        script->onFIN(row.winner);
        Seconds(2.1);
        EXPECT_EQ(Unlocked(50), row.fifty);
        EXPECT_EQ(Unlocked(53), row.fiftyThree);
    }
}

TEST_F(SkirmishBattleTest, AVictoryAdvancesTheSeriesAndTheLastOneCarriesNothing) {
    struct Row {
        int numero;
        bool carries;
    };
    // Battle 2 of 3 hands its survivors on. Battle 3 of 3 still moves the number on to 4, past the
    // series length, but stores an army of 0.
    for (const Row row : {Row{2, true}, Row{3, false}}) {
        SCOPED_TRACE(row.numero);
        Prefs::DeleteAll();
        Prefs::SetInt("BattleMode_Classic_Nbr", 3);
        Prefs::SetInt("BattleMode_Classic_Numero", row.numero);
        P* p = Parametres({.machine = 1, .nbr = 3, .numero = row.numero});
        Mode_Free_script* script = Load("BatailleMode_212");
        Play();
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 0) << "while the battle runs";
        // One loss makes the surviving army differ from the deployed one, so carrying the full
        // army over would fail the count below.
        Kill(UnitsOf(0).front());
        const std::vector<Unit*> survivors = UnitsOf(0);
        script->onFIN(0);
        Seconds(2.1);
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 3);
        EXPECT_EQ(p->nbr, 3);
        EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -1), row.numero + 1);
        EXPECT_EQ(p->numero, row.numero + 1);
        // The catapult set up above was for this battle alone; the next one starts without a
        // machine.
        EXPECT_EQ(p->TypeMachineDeGuerre, -1);
        if (row.carries) {
            // The count must match before the references are compared. They are numbered from 0 in
            // the order of the faction's unit list.
            ASSERT_EQ(Prefs::GetInt("BattleMode_Nbr_Unite", -1), static_cast<int>(survivors.size()));
            for (std::size_t i = 0; i < survivors.size(); ++i)
                EXPECT_EQ(Prefs::GetInt("BattleMode_RefUnite_" + std::to_string(i), -1), survivors[i]->prefabID);
        } else {
            EXPECT_EQ(Prefs::GetInt("BattleMode_Nbr_Unite", -1), 0);
        }
    }
}

TEST_F(SkirmishBattleTest, ADefeatClosesTheSeriesAndABattleEndsOnce) {
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    P* p = Parametres({.nbr = 3, .numero = 2});
    Mode_Free_script* script = Load("BatailleMode_211");
    Play();
    script->onFIN(1);
    // This second call falls inside the two-second wait before the game over. It must neither add
    // a winner nor turn the defeat into an advance.
    script->onFIN(0);
    Seconds(2.5);
    EXPECT_EQ(winners_, std::vector<int>{1});
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 0);
    EXPECT_EQ(p->nbr, 0);
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -1), 2) << "no advance after a defeat";
    EXPECT_FALSE(Prefs::HasKey("MaLastBatailleMode"));

    // A victory followed by the loss of the last unit: still one victory, its results and its advance.
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    // The stored battle number is still 2, since the defeat did not move it, so the victory below
    // brings it to 3. The earlier settings object is destroyed by this call, which is why p is
    // assigned again.
    p = Parametres({.nbr = 3, .numero = 2});
    script = Load("BatailleMode_211");
    Play();
    script->onFIN(0);
    script->onFIN(1);
    Seconds(2.5);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 3);
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Numero", -1), 3);
}

TEST_F(SkirmishBattleTest, ABattleLeftHalfWayLeavesNoOpenSeries) {
    Prefs::SetInt("BattleMode_Classic_Nbr", 3);
    Prefs::SetInt("BattleMode_Classic_Numero", 2);
    Parametres({.nbr = 3, .numero = 2});
    Load("BatailleMode_211");
    Play();
    // The player quits: the scene goes away without an end.
    ASSERT_TRUE(engine_.scenes().LoadNow("SampleScene"));
    // The start step had already set the key to 0, and a victory is what puts the length back.
    // Quitting needs no clean-up of its own for the series to stay closed.
    EXPECT_EQ(Prefs::GetInt("BattleMode_Classic_Nbr", -1), 0);
}

TEST_F(SkirmishBattleTest, DefenceBringsFallenComputerUnitsBackButNotElementalsNorAfterTheEnd) {
    Parametres({.mode = P::kDefence});
    auto* script = Load<Mode_Death_script>("BatailleMode_312");
    Play();
    Inserted();
    Unit* victim = nullptr;
    // A summoner is passed over because its return follows a rule of its own, tested further down.
    for (Unit* u : UnitsOf(1))
        if (u->prefabID != TemplateIds::kElementalSummoner) victim = u;
    ASSERT_TRUE(victim);
    // Copied before the kill, so the comparison does not depend on the dead unit still being
    // there.
    const std::string path = victim->prefab.path;
    // Three returns of one unit: each copy comes back in turn, whole, on a return tile.
    Unit* current = victim;
    for (int i = 0; i < 3; ++i) {
        // No time passes between this and the next check: the copy joins while the death event is
        // being raised.
        Kill(current);
        ASSERT_EQ(Joined().size(), static_cast<std::size_t>(i + 1));
        current = Joined().back();
        EXPECT_EQ(current->factionID, 1);
        EXPECT_EQ(current->prefab.path, path);
        EXPECT_FLOAT_EQ(current->HP, current->GetFullHP());
        EXPECT_TRUE(On(script->TilesDeployRenfortsAI, current));
    }

    // A returning summoner starts with its summon used while the computer's elemental lives.
    Tile* free = nullptr;
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t && t->walkable && !t->unit) free = t.get();
    ASSERT_TRUE(free);
    Unit* summoner = sb_->SpawnUnite(engine::TemplateRef{"Units/Invocateur"}, free, 1, 180.0f);
    ASSERT_TRUE(summoner && summoner->prefabID == TemplateIds::kElementalSummoner);
    // Searched again after the first spawn, because the summoner now stands on the tile found
    // earlier.
    Tile* other = nullptr;
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t && t->walkable && !t->unit) other = t.get();
    Unit* elemental = sb_->SpawnUnite(engine::TemplateRef{"Units/Elemental"}, other, 1, 180.0f);
    ASSERT_TRUE(elemental && elemental->prefabID == TemplateIds::kElemental);
    // Read after both spawns, so it does not matter whether spawning by hand is counted as
    // joining.
    const std::size_t before = Joined().size();
    Kill(summoner);
    ASSERT_EQ(Joined().size(), before + 1);
    Unit* back = Joined().back();
    // -1 tells a missing ability apart from an unused one, which would read 0.
    int uses = -1;
    for (const auto& ab : back->GetAbilityList())
        if (ab.prefabID == TemplateIds::kElementalSummoningAbility) uses = ab.useCount;
    EXPECT_EQ(uses, 1);

    // The elemental and a transformed monster stay dead.
    Kill(elemental);
    EXPECT_EQ(Joined().size(), before + 1);
    Unit* monster = UnitsOf(1).front();
    // Changing the id is enough to make an ordinary unit count as a transformed monster, as the
    // return is decided by prefabID.
    monster->prefabID = TemplateIds::kBigMonster;
    Kill(monster);
    EXPECT_EQ(Joined().size(), before + 1);

    // No free return tile: nothing comes back.
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t) t->walkable = false;
    Kill(UnitsOf(1).front());
    EXPECT_EQ(Joined().size(), before + 1);
    // The tiles are opened again so that the last check has free ones to offer; otherwise the lack
    // of room, not the end of the battle, would explain why nothing returns.
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t && !t->unit) t->walkable = true;

    script->onFIN(1);
    Kill(UnitsOf(1).front());
    EXPECT_EQ(Joined().size(), before + 1) << "nothing returns once the battle has ended";
}

TEST_F(SkirmishBattleTest, TheLastComputerUnitsDeathEndsTheDefenceEvenWithAFreeReturnTile) {
    Parametres({.mode = P::kDefence});
    auto* script = Load<Mode_Death_script>("BatailleMode_312");
    Play();
    // With every return tile closed the army can be worn down. Otherwise each kill would bring a
    // copy and the last unit would never be reached.
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t) t->walkable = false;
    std::vector<Unit*> units = UnitsOf(1);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) Kill(units[i]);
    // Reopened before the final kill, so a free tile is available and the order in which the death
    // is heard is what decides.
    for (const auto& t : script->TilesDeployRenfortsAI)
        if (t && !t->unit) t->walkable = true;
    Inserted();
    // The faction manager hears the death first and ends the battle before the copy would come back.
    Kill(units.back());
    Seconds(2.1);
    EXPECT_TRUE(Joined().empty());
    EXPECT_EQ(winners_, std::vector<int>{0});
}

TEST_F(SkirmishBattleTest, BothDefenceEndsWriteTheResultsTwoSecondsLaterAndThenEndAsAVictory) {
    // The first pass ends with the computer as winner, the second with the player; both must
    // report winner 0.
    for (const int winner : {1, 0}) {
        SCOPED_TRACE(winner);
        Prefs::DeleteAll();
        Parametres({.mode = P::kDefence, .difficulte = 0, .niveau = 2, .budget = 1});
        auto* script = Load<Mode_Death_script>("BatailleMode_312");
        Play();
        sb_->unitesTuees = 7;
        script->onFIN(winner);
        // 1.9 and then 0.2 seconds bracket the two-second delay from both sides.
        Seconds(1.9);
        EXPECT_TRUE(winners_.empty()) << "no game over before the results";
        Seconds(0.2);
        EXPECT_EQ(winners_, std::vector<int>{0});
        // Difficulty 0, level 2 and budget 1 give the digits 2, 2, 1.
        EXPECT_EQ(lastAtGameOver_, "BatailleModeDeath_221");
        EXPECT_EQ(Prefs::GetInt("StatMode_312_1", -1), 7);
        EXPECT_FALSE(Prefs::HasKey("BattleMode_Classic_Numero")) << "Defence keeps no series";
    }
}

TEST_F(SkirmishBattleTest, ReinforcementsComeAtTheirTurnAndNoneWaitingComesAfterTheEnd) {
    Parametres({});
    Mode_Free_script* script = Load("BatailleMode_222");
    ASSERT_FALSE(script->UnitesRenforts.empty());
    // Set before the start step. Ending the first turn once and waiting for the player's next one
    // reaches turn 2.
    script->TourRenforts = 2;
    Play();
    Inserted();
    GameControl::EndTurn();
    ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn(); }));
    // From the turn's start, 0.25 s apart.
    EXPECT_EQ(Joined().size(), 1u);
    // The first unit is there at once, so the last of n comes after 0.25 * (n - 1) seconds. With 4
    // units that is 0.75, and the wait is 1.1.
    Seconds(0.1 + 0.25 * static_cast<double>(script->UnitesRenforts.size()));
    ASSERT_EQ(Joined().size(), script->UnitesRenforts.size());
    for (const Unit* u : Joined()) {
        EXPECT_EQ(u->factionID, 1);
        EXPECT_TRUE(On(script->TilesRenforts, u));
    }

    const std::size_t before = Joined().size();
    // The wave is started a second time by hand. Its first unit arrives before the routine's first
    // pause, which leaves the others waiting when the battle ends.
    script->StartRoutine(script->EvenementRenforts());
    EXPECT_EQ(Joined().size(), before + 1);
    script->onFIN(0);
    Seconds(1);
    EXPECT_EQ(Joined().size(), before + 1) << "the rest of the wave stays away";
}

TEST_F(SkirmishBattleTest, ATurnStartWithoutPlayerUnitsOnlyGivesTheGateBackAfterTwoSeconds) {
    Parametres({});
    Mode_Free_script* script = Load("BatailleMode_211");
    Play();
    // The faction emptied behind the faction manager's back: no turn-start routine has a unit to frame.
    FactionManager::GetFaction(0)->allUnitList.clear();
    // The hold is passed into the routine, which keeps the turn gate closed until it lets go of
    // it. The waits below place that moment between 1.9 and 2.05 seconds.
    script->StartRoutine(script->EvenementPassagedeTour(GateHold::Take()));
    Seconds(1.9);
    EXPECT_FALSE(TurnControl::ClearToProceed());
    Seconds(0.15);
    EXPECT_TRUE(TurnControl::ClearToProceed()) << "at once, without the toolbox's camera move";
    EXPECT_TRUE(winners_.empty()) << "the wipe, not the turn start, ends a skirmish battle";
}

TEST_F(SkirmishBattleTest, InTheSpiritsSceneTheFallenOfThePlayerRiseForTheComputer) {
    Parametres({});
    Mode_Free_script* script = Load(Mode_Free_script::kSceneEsprits);
    Play();
    for (const Unit* u : UnitsOf(0)) EXPECT_EQ(u->destroyEffectObj.path, script->EspritDeathEffect.path);
    Inserted();
    Unit* victim = UnitsOf(0).front();
    // Remembered before the kill, as the spirit must rise on the very tile where the unit fell.
    Tile* tile = victim->tile.get();
    Kill(victim);
    Kill(UnitsOf(1).front());
    // The spirit is due between 3.4 and 3.7 seconds after the death; these two waits check both
    // sides of it.
    Seconds(3.4);
    EXPECT_TRUE(Joined().empty());
    Seconds(0.3);
    ASSERT_EQ(Joined().size(), 1u) << "only the player's fallen rise";
    EXPECT_EQ(Joined()[0]->factionID, 1);
    EXPECT_EQ(Joined()[0]->prefab.path, script->EspritCC.path);
    EXPECT_EQ(Joined()[0]->tile.get(), tile);

    // A spirit is already pending when the end comes, so this shows that the end cancels it. The 4
    // seconds exceed the delay measured above.
    Kill(UnitsOf(0).front());
    script->onFIN(0);
    Seconds(4);
    EXPECT_EQ(Joined().size(), 1u) << "no spirit after the end";

    // Anywhere else the fallen stay down.
    Parametres({});
    Load("BatailleMode_212");
    Play();
    // Starts a new list, so the spirit that rose in the first scene is not counted here.
    Inserted();
    EXPECT_NE(UnitsOf(0).front()->destroyEffectObj.path, "Effects/EspritDeath");
    Kill(UnitsOf(0).front());
    Seconds(4);
    EXPECT_TRUE(Joined().empty());
}

// Runs the whole game as a separate process instead of using the fixture, so the exit code and the
// log are all it can judge by. The fixed seed makes the run repeatable.
TEST(SkirmishBattleRun, ADefenceBattlePlayedByTheComputerEndsAsTheComputersLossAfterReturns) {
    testing_support::TempDir dir;
    testing_support::SameDevice(dir.path());
    ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", "7", "--scene", "BatailleMode_312",
                                        "--data-dir", dir.path().string()}),
              0);
    const std::string log = testing_support::GameLog(dir.path());
    EXPECT_NE(log.find("[info] Winner: 0"), std::string::npos);
    // More of the army's six skirmishers and footsoldiers fell than it brought: the fallen came back.
    std::size_t fallen = 0;
    // Each matching line adds 1. The match is on the end of the line, so whatever the log puts in
    // front does not matter, and the faction number keeps the player's own losses out.
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        fallen += line.ends_with("Fallen: Skirmisher Orc of faction 1") ||
                  line.ends_with("Fallen: Goblin Footsoldier of faction 1");
    EXPECT_GT(fallen, 6u);
}

}  // namespace
