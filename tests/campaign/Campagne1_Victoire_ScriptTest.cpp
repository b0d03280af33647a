// The campaign victory screen "Campagne1_Victoire" loaded from its scene and played on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "campaign/Campagne1_Victoire_Script.h"
#include "campaign/CampaignScreenFixture.h"
#include "platform/Animator.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "text/TextSlots.h"
#include "ui/widgets/UIsons.h"

namespace campaign_test {
namespace {

using V = Campagne1_Victoire_Script;

// One won battle as the game-over screen and the battle script leave it.
struct Result {
    // The name and the number are separate keys, so a row can make them disagree: one stores
    // battle 2 by name with number 0 and still expects the campaign to advance, but no star.
    const char* battle;  // "DerniereBatailleC1"
    int numero;          // "NumeroDerniereBatailleJouee"
    int kills, losses, turns;
    float time;
};

// Stores the result of a won battle, loads the victory screen and steps it frame by frame until
// the exit button appears. The screen takes its input from the store and writes progress, stars
// and records back to it, so the tests compare stored keys as well as what is visible. Store
// therefore has to run before the load. The fixture also keeps a local game-services profile
// signed in, from which unlocked achievements can be read.
class VictoireTest : public ScreenTest {
  protected:
    VictoireTest() {
        NewCampaign();
        engine::GameServices::SignInLocal();
    }
    // Pairs with the sign-in of the constructor, so no signed-in profile is carried over into the
    // next test.
    ~VictoireTest() override { engine::GameServices::SignOutLocal(); }

    // The hero at `hero` with `best` as the best level reached, and the result stored.
    static void Store(const Result& r, int hero, int best) {
        // The hero's level and the best level reached are stored apart, because the screen decides
        // by both the battle and the hero whether this was the newest battle or a replay.
        StoreHero(hero);
        SolidPlayerPrefs::SetInt(kPref + "_MeilleurNiveau", best);
        SolidPlayerPrefs::SetString("DerniereBatailleC1", r.battle);
        SolidPlayerPrefs::SetInt("NumeroDerniereBatailleJouee", r.numero);
        SolidPlayerPrefs::SetInt("DerniereC1BatailleUT", r.kills);
        SolidPlayerPrefs::SetInt("DerniereC1BatailleUP", r.losses);
        SolidPlayerPrefs::SetInt("dernierTour", r.turns);
        SolidPlayerPrefs::SetFloat("DerniereC1BatailleTPS", r.time);
    }
    // Plays the presentation to its end; the time since the load at which the continue button showed.
    double PlayToTheEnd() {
        // Twelve seconds at 60 frames a second are the limit. The longest presentation expected
        // here takes 9.25 seconds, so a screen that hangs ends the loop instead of blocking the
        // run.
        for (int frame = 0; frame < 60 * 12; ++frame) {
            if (engine::SceneObject::Find("Canvas/BoutonSortie")) return engine::Time::timeSinceLevelLoad();
            Step();
        }
        // A negative time fails the callers that demand a value above 0, so an exit button that
        // never appeared is not mistaken for an early one.
        return -1;
    }
    V* Screen() { return Get<V>("Podium"); }
    // A found object counts as shown here, the same reading PlayToTheEnd uses for the exit button.
    static bool Shown(const std::string& path) { return engine::SceneObject::Find(path) != nullptr; }
    static std::string TextOf(const std::string& path) { return Get<engine::Text>(path)->text; }
    static bool Achieved(int n) {
        return engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n));
    }
    static std::string Key(int n, const std::string& suffix) {
        return "Campagne1_Bataille_" + std::to_string(n) + suffix;
    }
};

TEST_F(VictoireTest, StoredResultsGiveTheStarsRecordsDurationAndTheTimeTheExitShows) {
    struct Case {
        const char* what;
        Result r;
        int hero, best;
        // Changes the store after the result is written and before the scene loads, for rows that
        // need older records or stars.
        void (*before)();
        bool star;                      // "_Etoile" of the battle afterwards
        // A newly won star of battle n unlocks achievement n. The thirteenth star unlocks 16 as
        // well, so that row expects both 13 and 16.
        std::vector<int> achievements;  // unlocked afterwards
        // A panel appears when the older record is better than the new result and therefore stays.
        // A new record or an equal value leaves it hidden.
        const char* recordPanels;       // losses, kills, turns: '1' shown
        std::vector<int> records;       // stored losses, kills, turns
        const char* duration;
        // Three lengths occur: 5.5 seconds for a replay or bonus battle, 8.25 for a newest battle
        // whose hero model stays, and 9.25 when the model is exchanged too.
        double exitAt;
        int campagne, derniere;
        // A newest battle leads to the hero sheet, a replay or bonus battle back to the map, and
        // battle 13 to the credits.
        const char* next;
    } cases[] = {
        {"newest battle 5, the model changes", {"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9, nullptr,
         true, {5}, "000", {1, 9, 11}, "Battle duration : 2 min 5 sec", 9.25, 6, 5, "Personnage1"},
        {"newest battle 4, the model stays; records stand or fall", {"Campagne1_Bataille_4", 4, 12, 5, 12, 59.0f}, 10, 10,
         [] {
             // The objective is 11 turns and the battle took 12, so no star is given. The
             // following records cover the three outcomes: 4 losses beat the new 5 and stay, 12
             // kills replace 10, and 12 turns equal the old 12.
             SolidPlayerPrefs::SetInt(Key(4, "_ObjEtoile"), 11);
             SolidPlayerPrefs::SetInt(Key(4, "_unitesPerdues"), 4);
             SolidPlayerPrefs::SetInt(Key(4, "_unitesTuees"), 10);
             SolidPlayerPrefs::SetInt(Key(4, "_tours"), 12);
         },
         false, {}, "100", {4, 12, 12}, "Battle duration : 0 min 59 sec", 8.25, 5, 4, "Personnage1"},
        {"replay of battle 3 with its star owned", {"Campagne1_Bataille_3", 3, 3, 0, 40, 600.0f}, 6, 6,
         [] { SolidPlayerPrefs::SetInt(Key(3, "_Etoile"), 1); },
         true, {}, "000", {0, 3, 40}, "Battle duration : 10 min 0 sec", 5.5, 9, 3, "Campagne1"},
        {"newest battle 13, the thirteenth star", {"Campagne1_Bataille_13", 13, 20, 2, 13, 3599.0f}, 1, 1,
         [] {
             // Twelve stars are already owned, so the one won in battle 13 completes the set.
             for (int n = 1; n <= 12; ++n) SolidPlayerPrefs::SetInt(Key(n, "_Etoile"), 1);
         },
         true, {13, 16}, "000", {2, 20, 13}, "Battle duration : 59 min 59 sec", 8.25, 14, 13, "Credits"},
        {"bonus battle 105 without losses", {"Campagne1_Bataille_105", 105, 6, 0, 9, 30.0f}, 9, 9, nullptr,
         false, {}, "000", {0, 6, 9}, "Battle duration : 0 min 30 sec", 5.5, 6, 5, "Campagne1"},
        {"newest battle 2 without its number", {"Campagne1_Bataille_2", 0, 4, 0, 3, 61.0f}, 12, 12, nullptr,
         false, {}, "000", {0, 4, 3}, "Battle duration : 1 min 1 sec", 8.25, 3, 2, "Personnage1"},
        {"battle 1, objective 0, one loss", {"Campagne1_Bataille_1", 1, 4, 1, 3, 61.0f}, 13, 13, nullptr,
         false, {}, "000", {1, 4, 3}, "Battle duration : 1 min 1 sec", 8.25, 2, 1, "Personnage1"},
        {"battle 1, objective 0, no loss", {"Campagne1_Bataille_1", 1, 4, 0, 3, 61.0f}, 13, 13, nullptr,
         true, {1}, "000", {0, 4, 3}, "Battle duration : 1 min 1 sec", 8.25, 2, 1, "Personnage1"},
        {"battle 2 in 14 turns", {"Campagne1_Bataille_2", 2, 4, 0, 14, 61.0f}, 12, 12, nullptr,
         false, {}, "000", {0, 4, 14}, "Battle duration : 1 min 1 sec", 8.25, 3, 2, "Personnage1"},
    };
    for (const Case& c : cases) {
        // A store and a local game-services profile of its own.
        testing_support::ScopedUserData own;
        // The new user data starts without a campaign, so the one made by the constructor has to
        // be set up again for this row.
        NewCampaign();
        // Progress and last played battle are derived from the best level. Level 9 gives 6 and 5;
        // level 6 gives 9 and 8, so the replay of battle 3 has to change the last played battle
        // from 8 to 3 and leave 9 alone.
        SolidPlayerPrefs::SetInt("Campagne1", 15 - c.best);
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", 14 - c.best);
        Store(c.r, c.hero, c.best);
        if (c.before) c.before();
        ASSERT_TRUE(Load("Campagne1_Victoire")) << c.what;
        const double exitAt = PlayToTheEnd();
        // The tolerance is one and a half frames, because the button can only be noticed on a
        // whole frame.
        EXPECT_NEAR(exitAt, c.exitAt, 1.5 / 60.0) << c.what;

        // The number is taken from the battle's name, not from the stored number, so the row with
        // number 0 is checked under battle 2.
        const int n = V::NumeroBataille(c.r.battle);
        EXPECT_EQ(n > 0 && SolidPlayerPrefs::GetInt(Key(n, "_Etoile"), 0) == 1, c.star) << c.what;
        // Bonus battles have no star of their own, so finishing one must not create the key.
        EXPECT_FALSE(SolidPlayerPrefs::HasKey(Key(105, "_Etoile"))) << c.what;
        EXPECT_EQ(Shown("Canvas/EtoileAllumee"), c.star) << c.what;
        std::vector<int> achieved;
        // 105 is in the list to show that a bonus battle unlocks nothing under its own number.
        for (int a : {1, 2, 3, 4, 5, 13, 16, 105}) if (Achieved(a)) achieved.push_back(a);
        EXPECT_EQ(achieved, c.achievements) << c.what;
        std::string panels;
        for (const char* p : {"PanelRecordUnitesPerdues", "PanelRecordUnitesTuees", "PanelRecordTours"})
            panels += Shown(std::string("Canvas/") + p) ? '1' : '0';
        EXPECT_EQ(panels, c.recordPanels) << c.what;
        // One row shows this panel, and it must display the old record of 4, not the 5 losses just
        // suffered.
        if (panels[0] == '1') {
            EXPECT_EQ(TextOf("Canvas/PanelRecordUnitesPerdues/Valeur"), "4") << c.what;
        }
        const std::string battle = c.r.battle;
        const std::vector<int> records = {SolidPlayerPrefs::GetInt(battle + "_unitesPerdues", -1),
                                          SolidPlayerPrefs::GetInt(battle + "_unitesTuees", -1),
                                          SolidPlayerPrefs::GetInt(battle + "_tours", -1)};
        EXPECT_EQ(records, c.records) << c.what;
        EXPECT_EQ(TextOf("Canvas/PanelDuree/Valeur"), c.duration) << c.what;
        EXPECT_EQ(TextOf("Canvas/PanelUnitesTuees/Valeur"), std::to_string(c.r.kills)) << c.what;
        EXPECT_EQ(TextOf("Canvas/PanelUnitesPerdues/Valeur"), std::to_string(c.r.losses)) << c.what;
        EXPECT_EQ(TextOf("Canvas/PanelTours/Valeur"), std::to_string(c.r.turns)) << c.what;
        // Only the newest battle is validated; a replay notes its battle; a bonus battle writes neither.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), c.campagne) << c.what;
        EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", 0), c.derniere) << c.what;
        // The flag marks a star won in this battle. The replay of battle 3 ends with a star but
        // unlocks nothing, as it was owned before, so its flag is 0.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Nouvelle_Etoile", -1), c.star && c.achievements.size() > 0 ? 1 : 0)
            << c.what;

        engine::LogCapture log;
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/BoutonSortie")) << c.what;
        Step();
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), std::string(c.next)) << c.what;
    }
}

TEST_F(VictoireTest, TheNewestBattleTakesTheHeroDownWithItsModelPriestessBarAndSounds) {
    Store({"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9);
    ASSERT_TRUE(Load("Campagne1_Victoire"));
    V* v = Screen();
    EXPECT_FLOAT_EQ(v->MesXPcpc, 300.0f);
    const auto bar = [] { return Get<engine::RectTransform>("Canvas/PanelNiveau/CadreXP/MesXP")->sizeDelta.x; };
    // The bar is the level's share of 13 levels: level 9 gives about 207.7 of 300 units, and after
    // the step down level 8 gives about 184.6.
    EXPECT_FLOAT_EQ(bar(), 300.0f * 9 / 13);
    EXPECT_EQ(TextOf("Canvas/PanelNiveau/Valeur"), "9");
    EXPECT_TRUE(Shown("Podium/Cendor_Adulte"));
    EXPECT_TRUE(Shown("Podium/PretresseNV3"));
    EXPECT_FALSE(Shown("Canvas/Titre"));
    ASSERT_GT(PlayToTheEnd(), 0);
    EXPECT_EQ(TextOf("Canvas/Titre"), Localisation::Ltxt[922]);
    EXPECT_EQ(TextOf("Canvas/PanelNiveau/Valeur"), "8");
    EXPECT_FLOAT_EQ(bar(), 300.0f * 8 / 13);
    // Level 9 is the lowest that uses the adult model, so going down to 8 swaps both the hero and
    // the priestess.
    EXPECT_FALSE(Shown("Podium/Cendor_Adulte"));
    EXPECT_TRUE(Shown("Podium/Cendor_Jeune"));
    EXPECT_FALSE(Shown("Podium/PretresseNV3"));
    EXPECT_TRUE(Shown("Podium/PretresseNV2"));
    EXPECT_TRUE(Shown("Canvas/TexteBlabla1"));
    EXPECT_EQ(Get<engine::Animator>("Canvas/TexteLevelDown")->currentStateName(), "Visible");
    // The sheet's level has to follow the hero down, since it decides which snapshot is loaded
    // next.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 8);
    // Both clips on the screen's own source, and interface sounds 2 and 3.
    ASSERT_EQ(audio_.PlaysOf("Campagne_Victoire").size(), 1u);
    EXPECT_EQ(audio_.PlaysOf("Campagne_Victoire")[0].source, "Podium");
    ASSERT_EQ(audio_.PlaysOf("Campagne_Platine").size(), 1u);
    EXPECT_EQ(audio_.PlaysOf("Campagne_Platine")[0].source, "Podium");
    EXPECT_EQ(Plays("UI_02_Frappe"), 1u);
    EXPECT_EQ(Plays("UI_03_Apparition"), 1u);
    EXPECT_EQ(Plays("Campagne_BoisQuiCraque"), 1u);
    EXPECT_EQ(Plays("Campagne_NouvelleEtoile"), 1u);
}

TEST_F(VictoireTest, TheHeroTheStageAndTheLevelDownTextTakeTheirTriggers) {
    struct Case {
        Result r;
        int hero, best;
        bool levelDown;
    } cases[] = {{{"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9, true},
                 {{"Campagne1_Bataille_3", 3, 3, 0, 9, 30.0f}, 6, 6, false},
                 {{"Campagne1_Bataille_13", 13, 3, 0, 9, 30.0f}, 1, 1, false}};
    for (const Case& c : cases) {
        Store(c.r, c.hero, c.best);
        ASSERT_TRUE(Load("Campagne1_Victoire"));
        // The model of the level the battle belongs to.
        const int lvl = 14 - c.r.numero;
        const std::string model = lvl >= 9 ? "Podium/Cendor_Adulte" : lvl <= 3 ? "Podium/Cendor_Enfant" : "Podium/Cendor_Jeune";
        // Fetched before the presentation runs. In the first row the hero changes model on the
        // way, and the states wanted are those of the model shown at the start.
        auto* hero = Get<engine::Animator>(model);
        auto* stage = Get<engine::Animator>("Podium/Estrade");
        auto* text = Get<engine::Animator>("Canvas/TexteLevelDown");
        ASSERT_TRUE(hero && stage && text) << c.r.battle;
        // States are collected on each frame, because a triggered one may be over before the exit
        // button appears and would be missed by a single look at the end.
        std::set<std::string> heroStates, stageStates, textStates;
        while (!engine::SceneObject::Find("Canvas/BoutonSortie") && engine::Time::timeSinceLevelLoad() < 12.0f) {
            Step();
            heroStates.insert(hero->currentStateName());
            stageStates.insert(stage->currentStateName());
            textStates.insert(text->currentStateName());
        }
        EXPECT_TRUE(heroStates.count("Victory") && heroStates.count("Hit")) << c.r.battle;
        EXPECT_TRUE(stageStates.count("Boom")) << c.r.battle;
        // The level-down text may fire for battle 5 alone: the second row is a replay, and the
        // third is battle 13, below which no level is left.
        EXPECT_EQ(textStates.count("Boom") == 1, c.levelDown) << c.r.battle;
    }
}

TEST_F(VictoireTest, AReplayAndBattle13KeepTheHeroAndNeverPlayTheLevelDown) {
    struct Case {
        Result r;
        int hero, best;
        const char* model;
    } cases[] = {{{"Campagne1_Bataille_3", 3, 3, 0, 9, 30.0f}, 6, 6, "Podium/Cendor_Adulte"},
                 {{"Campagne1_Bataille_13", 13, 3, 0, 9, 30.0f}, 1, 1, "Podium/Cendor_Enfant"}};
    for (const Case& c : cases) {
        Store(c.r, c.hero, c.best);
        ASSERT_TRUE(Load("Campagne1_Victoire"));
        ASSERT_GT(PlayToTheEnd(), 0);
        EXPECT_TRUE(Shown(c.model)) << c.r.battle;
        EXPECT_EQ(Get<engine::Animator>("Canvas/TexteLevelDown")->currentStateName(), "Cache") << c.r.battle;
        // Battle 13 keeps its hero yet still plays interface sound 3 once, as battle 5 does; a
        // replay does not play it.
        EXPECT_EQ(Plays("UI_03_Apparition"), c.r.numero == 13 ? 1u : 0u) << c.r.battle;
    }
}

TEST_F(VictoireTest, ALevelWithoutHeroKeepsTheModelAndTheSheetsLevelWithAWarning) {
    // The sheet's level points at a level that has no snapshot: the hero loads as level 0.
    Store({"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9);
    // Written after Store, which saved the hero at level 9, so the sheet now refers to a snapshot
    // that does not exist.
    SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", 7);
    engine::LogCapture log;
    ASSERT_TRUE(Load("Campagne1_Victoire"));
    ASSERT_GT(PlayToTheEnd(), 0);
    EXPECT_TRUE(log.Contains("Campagne1_Victoire_Script: no hero model for level 0, the model of level 9 stays"));
    EXPECT_TRUE(Shown("Podium/Cendor_Adulte"));
    EXPECT_FALSE(Shown("Podium/Cendor_Jeune"));
    // The level must not be lowered to 6 or replaced by 0 when no hero could be loaded.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0), 7);
    // The next battle still opens.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 6);
}

TEST_F(VictoireTest, ABattleTimeThatIsNoBattlesLengthShowsAsZeroWithOneWarning) {
    // NaN needs its own row because comparisons with it are false, so a check for too small or too
    // large would let it through. 86401 is one second above the longest time accepted.
    for (float t : {-5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e9f,
                    86401.0f}) {
        // A capture for each value makes the count belong to one call, so a second warning for the
        // same time would show.
        engine::LogCapture log;
        EXPECT_EQ(V::TexteDuree(t), Localisation::Ltxt[TextSlots::kBattleDuration] + " : 0 min 0 sec") << t;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << t;
    }
    engine::LogCapture log;
    // The upper bound itself is accepted: 86400 seconds divided by 60 are 1440 minutes with
    // nothing left over.
    EXPECT_EQ(V::TexteDuree(86400.0f), "Battle duration : 1440 min 0 sec");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(VictoireTest, WithoutTheSoundBankTheScreenPlaysOnWithOneErrorLine) {
    Store({"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9);
    ASSERT_TRUE(engine_.scenes().LoadNow("Campagne1_Victoire"));
    // Removed at once, after the scene has loaded but before the presentation is played, so the
    // screen meets the missing bank when its first sound is due.
    engine::DestroyImmediate(Get<UIsons>("Main Camera"));
    engine::LogCapture log;
    ASSERT_GT(PlayToTheEnd(), 0);
    // Battle 5 calls for interface sounds 2 and 3, yet the missing bank may be reported just once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart("no UIsons on the main camera"));
    EXPECT_EQ(Plays("UI_02_Frappe"), 0u);
    // The result is still saved: a missing sound must not cost the player the next battle.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1", 0), 6);
}

TEST_F(VictoireTest, TheShakeEndsAndTheStageStaysWhereItsLastFrameLeftIt) {
    // A replay reaches its exit after 5.5 seconds, so the shake is caught shortly before the end.
    Store({"Campagne1_Bataille_3", 3, 3, 0, 9, 30.0f}, 6, 6);
    ASSERT_TRUE(Load("Campagne1_Victoire"));
    engine::SceneObject* podium = engine::SceneObject::Find("Podium");
    const engine::Vector3 start = podium->transform().localPosition();
    // By this time the shake has begun and not yet run out, which the following assertion
    // confirms.
    Seconds(4.5);
    V* v = Screen();
    ASSERT_GT(v->shake, 0.0f);
    bool moved = false;
    while (v->shake > 0.0f) {
        // The value before the step bounds that frame's offset to half of it. With 0.4 left the
        // podium may be at most 0.2 from its start. The distance is measured from the start, so
        // offsets must not add up from frame to frame.
        const float before = v->shake;
        Step();
        const engine::Vector3 off = podium->transform().localPosition() - start;
        EXPECT_LE(std::sqrt(off.x * off.x + off.y * off.y + off.z * off.z), before / 2 + 1e-5f);
        moved = moved || off.x != 0.0f || off.y != 0.0f || off.z != 0.0f;
    }
    EXPECT_TRUE(moved);
    const engine::Vector3 last = podium->transform().localPosition();
    Seconds(1.0);
    const engine::Vector3 after = podium->transform().localPosition();
    // Exact equality is intended. When the shake is over nothing moves the podium, neither further
    // away nor back to its start.
    EXPECT_EQ(after.x, last.x);
    EXPECT_EQ(after.y, last.y);
    EXPECT_EQ(after.z, last.z);
}

TEST_F(VictoireTest, SharingPassesSlot1298FilledWithWhatTheScreenShows) {
    Store({"Campagne1_Bataille_5", 5, 9, 1, 11, 125.0f}, 9, 9);
    ASSERT_TRUE(Load("Campagne1_Victoire"));
    ASSERT_GT(PlayToTheEnd(), 0);
    // The expected sentence holds the localized name of battle 5, then turns 11, kills 9 and
    // losses 1, which is a different order from the one in which Store takes them.
    const std::string text = "I’ve just won the battle " + Localisation::Ltxt[922] +
                             " of the Norvane campaign in 11 turns, killing 9 enemies and losing 1 soldiers!";
    engine::LogCapture log;
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/BoutonFacebook"));
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/BoutonTwitter"));
    EXPECT_TRUE(log.Contains("ShareOnFacebook: " + text));
    EXPECT_TRUE(log.Contains("ShareOnTwitter: " + text));
}

}  // namespace
}  // namespace campaign_test

namespace campaign_test {
namespace {

TEST_F(VictoireTest, TheCreditsShowTheirHeadingsAndLeadBackToTheMainMenu) {
    ASSERT_TRUE(Load("Credits"));
    EXPECT_EQ(TextOf("Canvas/Titre"), Localisation::Ltxt[13]);
    // Each heading object carries the number of its text slot in its name, so Titre14 must show
    // slot 14.
    for (int slot : {14, 16, 17, 19, 27})
        EXPECT_EQ(TextOf("Canvas/Titre" + std::to_string(slot)), Localisation::Ltxt[slot]) << slot;
    EXPECT_EQ(TextOf("Canvas/BoutonMenu/Text"), Localisation::Ltxt[26]);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/BoutonMenu"));
    Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainMenu");
}

}  // namespace
}  // namespace campaign_test
