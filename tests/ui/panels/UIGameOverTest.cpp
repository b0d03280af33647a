/*
 * Checks what the end of a battle stores, shows and leads to, on a small scene built by hand.
 * UIGameOver::Show takes the winner, reads the battle's counters from SupportBatailles, writes
 * attempts and results to the preferences under the scene's name and opens the panels. Two
 * parameter tables cover the stored results and the rewind animation's countdown; single tests
 * cover the continue button, the write to disk and the next scene of campaign battles. The
 * counters must be set before Show is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "support/ScopedUserData.h"
#include "ui/panels/UIGameOver.h"
#include "ui/panels/UI_ScriptAnimationFinBataille.h"

namespace {

using namespace norvane;
using engine::SceneObject;

// Holds a panel with four child objects in place of its artwork. parts_ keeps them in the order
// that the mask from Shown uses, so the list of names and the four assignments must stay in step.
class UIGameOverTest : public ::testing::Test {
  protected:
    UIGameOverTest() {
        RegisterGameComponents();
        SceneObject* grid = engine::CreateObject("Vyrn_HexGrid");
        // The grid is made inactive before the component is added, so it serves as a plain holder
        // of counters that the tests fill themselves.
        grid->SetActive(false);
        sb_ = grid->AddComponent<SupportBatailles>();
        panel_ = engine::CreateObject("GameOver");
        go_ = panel_->AddComponent<UIGameOver>();
        for (const char* n : {"Victoire", "Conclusion", "Defaite", "ConclusionDefaite"})
            parts_.push_back(engine::CreateObject(n, &panel_->transform()));
        for (SceneObject* o : parts_) o->SetActive(false);
        go_->PanelVictoire = parts_[0];
        go_->PanelConclusion = parts_[1];
        go_->PanelDefaite = parts_[2];
        go_->PanelConclusionDefaite = parts_[3];
        engine_.Step(1.0 / 60.0);
        // Set after the first frame, so that the tests' own counters are the ones in use whatever
        // that frame did to the field.
        go_->support = sb_;
    }
    // Shown panels as a mask: victory, conclusion, defeat, defeat conclusion.
    std::string Shown() const {
        std::string s;
        for (SceneObject* o : parts_) s += o->activeSelf() ? '1' : '0';
        return s;
    }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
    SupportBatailles* sb_ = nullptr;
    SceneObject* panel_ = nullptr;
    UIGameOver* go_ = nullptr;
    std::vector<SceneObject*> parts_;
};

// One row of the result table. The timer is rounded to whole seconds, with halves going to the
// even number: 90.5 is stored as 90 and 91.5 as 92.
struct Case {
    const char* name;
    int tentativesBefore;  // -1: missing
    int winner;
    bool defence;
    float timer;
    int tentatives, gagnees;
    bool recorded;
    float tps;
};

class UIGameOverCases : public UIGameOverTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UIGameOverCases, CountsTheAttemptAndStoresAWonResult) {
    const Case& c = GetParam();
    const std::string scene = engine::SceneManager::ActiveSceneName();
    // With -1 the key is left out, so the first attempt must count up from a missing entry to 1.
    if (c.tentativesBefore >= 0) SolidPlayerPrefs::SetInt(scene + "_Nbr_Tentatives", c.tentativesBefore);
    // In mode 3 a battle won by side 1 still counts as a success: the "defenceLost" row expects
    // the stored win, the full record and the victory panels.
    if (c.defence)
        engine::CreateObject("ParametresModeFree")->AddComponent<Script_ParametresModeFree>()->mode = 3;
    sb_->unitesTuees = 7;
    sb_->unitesPerdues = 2;
    sb_->GameTimer = c.timer;
    UIGameOver::Show(c.winner);
    EXPECT_TRUE(UIGameOver::isOn);
    EXPECT_EQ(SolidPlayerPrefs::GetInt(scene + "_Nbr_Tentatives", -1), c.tentatives);
    // The default of -1 tells a missing key from a stored 0: a first defeat must write the 0.
    EXPECT_EQ(SolidPlayerPrefs::GetInt(scene + "_BatailleGagnee", -1), c.gagnees);
    EXPECT_EQ(SolidPlayerPrefs::HasKey("DerniereBatailleC1"), c.recorded);
    if (c.recorded) {
        EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereC1BatailleUT", -1), 7);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("DerniereC1BatailleUP", -1), 2);
        EXPECT_EQ(SolidPlayerPrefs::GetFloat("DerniereC1BatailleTPS", -1.0f), c.tps);
        EXPECT_EQ(Shown(), "0100");
        // The conclusion comes first and the victory panel joins it after one second: still absent
        // at 0.99, present at 1.01. After a defeat both panels are there at once.
        engine_.Step(0.99);
        EXPECT_EQ(Shown(), "0100");
        engine_.Step(0.02);
        EXPECT_EQ(Shown(), "1100");
    } else {
        EXPECT_EQ(Shown(), "0011");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, UIGameOverCases,
                         ::testing::Values(Case{"firstDefeat", -1, 1, false, 30, 1, 0, false, 0},
                                           Case{"firstVictory", -1, 0, false, 90.5f, 1, 1, true, 90},
                                           Case{"thirdTry", 2, 0, false, 91.5f, 3, 1, true, 92},
                                           Case{"defenceLost", -1, 1, true, 12.4f, 1, 1, true, 12}),
                         [](const auto& p) { return std::string(p.param.name); });

// One step per animation event; the label, the trigger and the speed after each.
struct Rewind {
    // The labels hold 15 entries, the one shown on activation and one after each of the 14 steps.
    // Starting from 12, the action fires at step 9, with 3 on the label; starting from 5, it fires
    // at step 4, when the label reaches 1. With no stored turn the label stays at 0 and step 9
    // applies again.
    int from;  // -1: no "dernierTour"
    std::string labels;
    int firstAction;  // step at which "Action" first fires
};

class RewindTest : public UIGameOverTest, public ::testing::WithParamInterface<Rewind> {};

TEST_P(RewindTest, CountsDownToOneFasterAtEachStep) {
    const Rewind& r = GetParam();
    if (r.from >= 0) SolidPlayerPrefs::SetInt("dernierTour", r.from);
    SceneObject* o = engine::CreateObject("Rewind");
    // The object stays inactive until the label and the foreground are wired, because activation
    // already writes the first number, which is read below before any step.
    o->SetActive(false);
    auto* anim = o->AddComponent<engine::Animator>();
    auto* label = engine::CreateObject("Label", &o->transform())->AddComponent<engine::Text>();
    SceneObject* fore = engine::CreateObject("Foreground", &o->transform());
    fore->SetActive(false);
    auto* count = o->AddComponent<UI_ScriptAnimationFinBataille>();
    count->MonTourText = label;
    count->Foreground = fore;
    o->SetActive(true);
    std::string seen = label->text;
    int firstAction = 0;
    for (int step = 1; step <= 14; ++step) {
        count->StepMonTour();
        seen += "," + label->text;
        // The foreground turning active is the visible sign of the action; 0 means it has not been
        // seen yet, so just the first step is kept.
        if (!firstAction && fore->activeSelf()) firstAction = step;
        EXPECT_FLOAT_EQ(anim->speed, 1.0f + 0.5f * step);
    }
    EXPECT_EQ(seen, r.labels);
    EXPECT_EQ(firstAction, r.firstAction);
}

INSTANTIATE_TEST_SUITE_P(Table, RewindTest,
                         ::testing::Values(Rewind{12, "12,11,10,9,8,7,6,5,4,3,2,1,1,1,1", 9},
                                           Rewind{5, "5,4,3,2,1,1,1,1,1,1,1,1,1,1,1", 4},
                                           Rewind{-1, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 9}));

TEST_F(UIGameOverTest, TheContinueButtonsLeadOnTheDefeatsAfterItsDelay) {
    go_->MonLevelSuivantDefaite = "BoardTest";
    UIGameOver::Show(1);
    go_->ClickDefaite();
    // The change of scene waits for a delay that ends between 0.4 and 0.42 seconds after the
    // click.
    engine_.Step(0.4);
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "BoardTest");
    engine_.Step(0.02);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "BoardTest");
}

}  // namespace

namespace {

TEST_F(UIGameOverTest, AVictoryIsOnDiskAtOnce) {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    sb_->GameTimer = 40.0f;
    UIGameOver::Show(0);
    // A second reader of the same file sees what a crash right now would leave.
    engine::PrefStore disk;
    // Opens the file through a separate store, so values held just in the game's memory would be
    // missed.
    ASSERT_TRUE(disk.Open(engine::PrefStore::Default().FilePath()));
    EXPECT_EQ(disk.GetInt(scene + "_BatailleGagnee", -1), 1);
    EXPECT_EQ(disk.GetInt(scene + "_Nbr_Tentatives", -1), 1);
    EXPECT_EQ(disk.GetString("DerniereBatailleC1", ""), scene);
}

}  // namespace

// Campaign battles carry their continuation in their scene name; other scenes keep their own.
TEST_F(UIGameOverTest, CampaignBattlesContinueToTheVictoryScreenOrTheMap) {
    // The rewind has a destination of its own, which must be kept equal to the panel's victory
    // destination.
    SceneObject* rewind = engine::CreateObject("Rewind", &panel_->transform());
    auto* back = rewind->AddComponent<UI_ScriptAnimationFinBatailleBack>();
    go_->MonEffetRewind = rewind;
    // Battles 1 to 13 lead to the victory screen and 101 to 113 back to the map. The rows take the
    // edges of both ranges and the first number past each; "07" shows that a leading zero does not
    // match.
    struct Row {
        const char* scene;
        const char* victory;
        const char* defeat;
    } rows[] = {{"Campagne1_Bataille_1", "Campagne1_Victoire", "Campagne1"},
                {"Campagne1_Bataille_12", "Campagne1_Victoire", "Campagne1"},
                {"Campagne1_Bataille_13", "Campagne1_Victoire", "Campagne1"},
                {"Campagne1_Bataille_101", "Campagne1", "Campagne1"},
                {"Campagne1_Bataille_113", "Campagne1", "Campagne1"},
                {"Campagne1_Bataille_14", "Suite", "Menu"},
                {"Campagne1_Bataille_07", "Suite", "Menu"},
                {"Campagne1_Bataille_114", "Suite", "Menu"},
                {"Tutorial", "Suite", "Menu"}};
    for (const Row& r : rows) {
        // Each row starts from known destinations, because the call overwrites them and a name
        // that does not match must leave them alone.
        go_->MonLevelSuivant = back->MonLevelSuivant = "Suite";
        go_->MonLevelSuivantDefaite = "Menu";
        go_->SuiteCampagne(r.scene);
        EXPECT_EQ(go_->MonLevelSuivant, r.victory) << r.scene;
        EXPECT_EQ(back->MonLevelSuivant, r.victory) << "the rewind ends where the victory leads: " << r.scene;
        EXPECT_EQ(go_->MonLevelSuivantDefaite, r.defeat) << r.scene;
    }
}
