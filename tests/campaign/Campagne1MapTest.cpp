// The campaign map "Campagne1" loaded from its scene file: the battle it opens on, the presentation of a
// battle (selector, counter, board), the arrows and the battle buttons.
#include <gtest/gtest.h>

#include <string>

#include "campaign/COUNTER_script.h"
#include "campaign/Campagne1_Script.h"
#include "campaign/CampaignScreenFixture.h"
#include "campaign/UICampagne1_TableauBataille.h"
#include "foundation/ScenesDuJeu.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"

namespace campaign_test {
namespace {

// Runs the real map scene on the test engine and reads back what it shows. The usual path is to
// store progress and stars, load the scene, let engine time run, then look at the board, selector,
// counter and buttons. Battles are changed in three ways: by starting the map's own routine, by
// calling the arrow handler, or by a pointer click on a button. A change takes a moment, during
// which the board is hidden, so the helpers wait before a test reads the result.
class Campagne1MapTest : public ScreenTest {
  protected:
    void SetUp() override { NewCampaign(); }
    Campagne1_Script* Map() { return Get<Campagne1_Script>("CarteScript"); }
    UICampagne1_TableauBataille* Board() { return Get<UICampagne1_TableauBataille>("Canvas/Tableau"); }
    // Opens the map and lets the first presentation end.
    bool Open() {
        // The battle to open on is chosen from stored values while the scene loads, so a test
        // stores its progress before calling this.
        if (!Load("Campagne1")) return false;
        Seconds(0.2);
        return Map() != nullptr;
    }
    // No battle has the number -999, so a missing board fails the comparison instead of crashing
    // the test.
    int Presented() { return Board() ? Board()->MonNumeroBataille : -999; }
    void Present(int n) {
        // A fatal assertion in a helper leaves only that helper; the calling test goes on with its
        // next line.
        ASSERT_NE(Map(), nullptr);
        // Starting the routine directly bypasses the buttons, so a test can ask for numbers that
        // have no button, such as -3 or 150.
        Map()->StartRoutine(Map()->GotoBataille(n));
        Seconds(0.2);
    }
    void Arrow(int suivante) {
        ASSERT_NE(Map(), nullptr);
        Map()->BoutonBatailleSuivantePrecedente(suivante);
        Seconds(0.2);
    }
    static engine::Vector2 PivotOf(const std::string& path) {
        const auto* rt = Get<engine::RectTransform>(path);
        // The pivot is a fraction of the rectangle, so its canvas position is the corner plus size
        // times pivot: x 100, width 40 and pivot 0.5 give 120. This lets objects of different
        // sizes be compared by where they are anchored. The path must exist, as the pointer is
        // used unchecked.
        const engine::Rect r = rt->canvasRect();
        return {r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    }
    static bool Shown(const std::string& path) {
        const engine::SceneObject* o = engine::SceneObject::Find(path);
        return o && o->activeInHierarchy();
    }
    // Adds stars without removing others; a test that needs a star gone has to store 0 itself.
    static void Stars(std::initializer_list<int> battles) {
        for (int n : battles)
            SolidPlayerPrefs::SetInt("Campagne1_Bataille_" + std::to_string(n) + "_Etoile", 1);
    }
};

TEST_F(Campagne1MapTest, TheMapOpensOnTheNewestOrTheLastPlayedBattleAndForgetsTheLastPlayed) {
    struct Case {
        // Here l is the last battle played, c the stored progress and balance the hero's
        // development points. Progress 7 with last played 4 returns to battle 4, but progress 5
        // with last played 4 moves on to 5. A last played battle beyond the progress, 20 against
        // 6, gives way to the newest one.
        int l, c, balance;
        int presented;  // 0: the hero sheet opens instead
    } cases[] = {{0, 7, 0, 7}, {4, 7, 0, 4},  {4, 5, 0, 5},  {0, 14, 0, 13}, {13, 14, 0, 13}, {0, 0, 0, 1},
                 {3, 7, 2, 0}, {3, 7, -1, 0}, {20, 6, 0, 6}, {0, 40, 0, 13}, {0, -5, 0, 1},   {2, -5, 0, 2}};
    for (const Case& c : cases) {
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", c.l);
        SolidPlayerPrefs::SetInt("Campagne1", c.c);
        // The hero is stored again for each row, so the balance is the row's own. A balance other
        // than zero, 2 as well as -1, sends the player to the hero sheet.
        StoreHero(Gestion_Personnage::kPremierNiveau, [&](Gestion_Personnage& h) {
            h.Reset_Pts_Dev();
            h.Set_Pts_Dev(c.balance);
        });
        // Open cannot be used here: it demands a map, and the rows that end on the hero sheet have
        // none.
        ASSERT_TRUE(Load("Campagne1"));
        Seconds(0.2);
        if (c.presented == 0) {
            EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Personnage1") << c.l << " " << c.c;
            EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", -1), c.l)
                << "nothing else done";
            continue;
        }
        EXPECT_EQ(Presented(), c.presented) << c.l << " " << c.c;
        // The default of -1 tells a stored 0 from a missing key. Once the value has been used it
        // is cleared, so it cannot decide a later opening.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", -1), 0) << c.l << " " << c.c;
    }
}

TEST_F(Campagne1MapTest, NumbersOutsideTheBattlesAreClamped) {
    SolidPlayerPrefs::SetInt("Campagne1", 14);
    ASSERT_TRUE(Open());
    // Two ranges exist, story battles 1 to 13 and bonus battles 101 to 113. Anything up to 100 is
    // pulled into the first range, so 99 and 100 give 13, while 150 is pulled back to 113.
    const int cases[][2] = {{-3, 1},  {0, 1},    {1, 1},     {13, 13},   {14, 13},
                            {99, 13}, {100, 13}, {101, 101}, {113, 113}, {150, 113}};
    for (const auto& [n, want] : cases) {
        Present(n);
        EXPECT_EQ(Presented(), want) << n;
    }
}

TEST_F(Campagne1MapTest, TheArrowsStopAtTheEndsAndPreviousSkipsBonusBattlesWithoutTheirStar) {
    SolidPlayerPrefs::SetInt("Campagne1", 5);
    // Battle 3 is left without its star, which makes a gap in the bonus battles at 103.
    Stars({1, 2, 4});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Presented(), 5);
    Arrow(1);
    EXPECT_EQ(Presented(), 5) << "next on the newest battle";
    Arrow(0);
    EXPECT_EQ(Presented(), 4);
    Arrow(7);
    EXPECT_EQ(Presented(), 3) << "any value but 1 is previous";
    Present(1);
    Arrow(0);
    EXPECT_EQ(Presented(), 1);
    // Bonus boards: next does nothing; previous goes to the nearest lower one whose star is owned.
    Present(104);
    Arrow(1);
    EXPECT_EQ(Presented(), 104);
    Arrow(0);
    EXPECT_EQ(Presented(), 102) << "103's star is not owned";
    Arrow(0);
    EXPECT_EQ(Presented(), 101);
    Arrow(0);
    EXPECT_EQ(Presented(), 101);
    // The star is withdrawn while the map stays open, so the previous arrow has to respect the new
    // value without a reload.
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_1_Etoile", 0);
    Present(102);
    Arrow(0);
    EXPECT_EQ(Presented(), 102) << "no lower bonus battle on the map";
    // Progress 14 lies past battle 13, so a further step would still be within the progress; the
    // arrow stays because 13 is the last story battle.
    SolidPlayerPrefs::SetInt("Campagne1", 14);
    Present(13);
    Arrow(1);
    EXPECT_EQ(Presented(), 13);
}

TEST_F(Campagne1MapTest, ButtonsAreHiddenStarredAndCyanByTheStoredProgress) {
    SolidPlayerPrefs::SetInt("Campagne1", 4);
    Stars({2});
    // Battle 102 has no recorded kills and battle 101 has six. Only 102 can be seen, since the
    // bonus panel of a battle appears with that battle's star.
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_102_unitesTuees", 0);
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_101_unitesTuees", 6);
    ASSERT_TRUE(Open());
    const engine::Color cyan{0, 1, 1, 1};
    for (int n = 1; n <= 13; ++n) {
        const std::string b = "Canvas/Carte/Bataille_" + std::to_string(n);
        EXPECT_EQ(Shown(b), n <= 4) << n;
        if (n > 4) continue;
        EXPECT_TRUE(Get<engine::Button>(b)->interactable()) << n;
        EXPECT_EQ(Shown(b + "/EtoilePleine"), n == 2) << n;
        EXPECT_EQ(Shown(b + "/PanelBatailleBonus"), n == 2) << n;
        // Comparing two truth values checks both directions: battle 4, the newest, must be cyan,
        // and battles 1 to 3 must not be.
        EXPECT_EQ(Get<engine::Button>(b)->colors.normalColor == cyan, n == 4) << n;
    }
    const std::string bonus = "Canvas/Carte/Bataille_2/PanelBatailleBonus/BatailleBonus_102";
    EXPECT_TRUE(Get<engine::Button>(bonus)->colors.normalColor == cyan);
    // With kills on record the bonus battle no longer counts as new, and the next load of the map
    // draws it without the cyan.
    SolidPlayerPrefs::SetInt("Campagne1_Bataille_102_unitesTuees", 3);
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Get<engine::Button>(bonus)->colors.normalColor == cyan);
}

TEST_F(Campagne1MapTest, TheSelectorSitsOnTheBattleAndTheCounterFollowsItsX) {
    SolidPlayerPrefs::SetInt("Campagne1", 14);
    Stars({6});
    ASSERT_TRUE(Open());
    // Taken once before any move, because the counter may slide sideways but has to keep this
    // height for all rows.
    const float counterY = PivotOf("Canvas/CompteurCalendrier").y;
    struct Case {
        int battle;
        std::string button;
        const char* upper;
    } cases[] = {{6, "Canvas/Carte/Bataille_6", "11 days"},
                 {106, "Canvas/Carte/Bataille_6/PanelBatailleBonus/BatailleBonus_106", "11 days"},
                 {12, "Canvas/Carte/Bataille_12", "2 days"}};
    for (const Case& c : cases) {
        Present(c.battle);
        // Added to the wait inside Present, this gives the counter half a second to reach its
        // place and finish changing its text.
        Seconds(0.3);
        const engine::Vector2 selector = PivotOf("Canvas/Carte/Selectron");
        const engine::Vector2 button = PivotOf(c.button);
        EXPECT_NEAR(selector.x, button.x, 0.01f) << c.battle;
        EXPECT_NEAR(selector.y, button.y, 0.01f) << c.battle;
        EXPECT_NEAR(PivotOf("Canvas/CompteurCalendrier").x, selector.x, 0.01f) << c.battle;
        EXPECT_NEAR(PivotOf("Canvas/CompteurCalendrier").y, counterY, 0.01f) << c.battle;
        EXPECT_TRUE(Shown("Canvas/CompteurCalendrier")) << c.battle;
        EXPECT_EQ(Get<engine::Text>("Canvas/CompteurCalendrier/TexteHaut")->text, c.upper) << c.battle;
    }
    // The bonus battle's place is 64.5 canvas units above its story battle's.
    EXPECT_NEAR(PivotOf("Canvas/Carte/Bataille_6/PanelBatailleBonus/BatailleBonus_106").y -
                    PivotOf("Canvas/Carte/Bataille_6").y,
                Campagne1_Script::kHauteurBonus, 0.01f);
}

TEST_F(Campagne1MapTest, AButtonDuringTheSwitchIsIgnoredAndHidingTheCounterKeepsItsAnimation) {
    SolidPlayerPrefs::SetInt("Campagne1", 9);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/Carte/Bataille_3"));
    Step();
    EXPECT_FALSE(Shown("Canvas/Tableau")) << "the switch hides the board";
    EXPECT_FALSE(Shown("Canvas/Carte/Selectron"));
    EXPECT_FALSE(Shown("Canvas/CompteurCalendrier"));
    // This call arrives in the middle of the switch to battle 3 and must be dropped, not queued.
    Map()->BoutonBataille(7);
    Seconds(0.15);
    EXPECT_TRUE(Shown("Canvas/Tableau"));
    EXPECT_EQ(Presented(), 3);
    // A queued call would have had time to replace battle 3 by now.
    Seconds(0.3);
    EXPECT_EQ(Presented(), 3) << "the call during the switch was ignored";
    EXPECT_EQ(Get<engine::Text>("Canvas/CompteurCalendrier/TexteHaut")->text, "15 days");

    // The counter's change runs on the map: hidden and shown again, it still ends.
    Present(5);
    engine::SceneObject* counter = engine::SceneObject::Find("Canvas/CompteurCalendrier");
    counter->SetActive(false);
    Seconds(0.3);
    // The script is reached through the map's own reference, because its object has just been made
    // inactive.
    const COUNTER_script* script = Map()->MonCOUNTER_script.get();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->Texte_haut->text, "12 days");
    // activeSelf is asked because the inactive parent would make activeInHierarchy false whatever
    // the change had done.
    EXPECT_FALSE(script->ObjetFlou->activeSelf());
}

TEST_F(Campagne1MapTest, StoredProgressOutsideItsRangeReadsAsTheNearerEndWithOneWarning) {
    struct Case {
        int c, l, presented;
    } cases[] = {{-4, 0, 1}, {25, 0, 13}, {6, -2, 6}, {6, 40, 6}};
    // Each row has one value out of range, hence one warning. Progress 25 is read as its upper end
    // and presents 13; last played -2 is read as 0, so the newest battle 6 is shown.
    for (const Case& k : cases) {
        SolidPlayerPrefs::SetInt("Campagne1", k.c);
        SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", k.l);
        engine::LogCapture log;
        ASSERT_TRUE(engine_.scenes().LoadNow("Campagne1"));
        Step();
        Seconds(0.2);
        EXPECT_EQ(Presented(), k.presented) << k.c << " " << k.l;
        std::size_t warnings = 0;
        for (const auto& line : log.Lines())
            if (line.text.find("is outside") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1u) << k.c << " " << k.l;
    }
}

// With the campaign at its end every button presents its battle, and Play is usable exactly for the battles
// that are scenes of the game.
TEST_F(Campagne1MapTest, AtTheCampaignsEndEveryButtonPresentsItsBattle) {
    SolidPlayerPrefs::SetInt("Campagne1", 14);
    // A star on each story battle brings up its bonus panel, without which the bonus buttons could
    // not be clicked.
    for (int n = 1; n <= 13; ++n) Stars({n});
    ASSERT_TRUE(Open());
    for (int n = 1; n <= 13; ++n) {
        const std::string story = "Canvas/Carte/Bataille_" + std::to_string(n);
        for (const auto& [battle, path] :
             {std::pair{n, story},
              {100 + n, story + "/PanelBatailleBonus/BatailleBonus_" + std::to_string(100 + n)}}) {
            ASSERT_TRUE(engine::UiTest::ClickPath(engine_, path)) << battle;
            Seconds(0.2);
            EXPECT_EQ(Presented(), battle);
            // The expected state is asked of the game's scene list, so the test keeps working when
            // battles are added to it.
            const bool exists = SceneDuJeu("Campagne1_Bataille_" + std::to_string(battle));
            EXPECT_EQ(Get<engine::Button>("Canvas/Tableau/BoutonJouer")->interactable(), exists) << battle;
            EXPECT_EQ(Shown("Canvas/Tableau/BoutonJouer/PasEncore"), !exists) << battle;
        }
    }
    // Makes sure at least one battle is in the list; otherwise the loop could pass with Play
    // disabled everywhere.
    EXPECT_TRUE(SceneDuJeu("Campagne1_Bataille_12"));
}

}  // namespace
}  // namespace campaign_test
