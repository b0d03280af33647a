/*
 * Plays the story dialogue, the advisor panel and the phase banner of a loaded battle scene
 * through SupportBatailles and checks what ends up on screen. A story sequence starts with
 * LancementStoryTelling, shows lines from pointeurStoryTelling up to the given last line, and
 * moves on by a click on the panel's button. Its state shows in the count
 * TurnControl::actionInProgress, the flag CameraControl::CameraOccupe and the end event, whose
 * values gather in ends_. Delays are checked by stepping the engine to just before and just after
 * them.
 */
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTest.h"
#include "scripted/KitBattleFixture.h"

namespace kit_test {
namespace {

// Click paths start at the scene root, while Obj() and Text() search below the grid object that
// carries SupportBatailles, so their paths leave out Vyrn_HexGrid.
const char* kPanel = "Vyrn_HexGrid/UIObject/MainCanvas/PanelStoryTelling";
const char* kAdvisor = "Vyrn_HexGrid/UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor/";

class DialogueTest : public KitBattleTest {
  protected:
    DialogueTest() {
        SupportBatailles::onFinStoryTellingE.Add(Probe(), [this](int ref) { ends_.push_back(ref); });
    }
    engine::SceneObject* Panel() const { return Obj("UIObject/MainCanvas/PanelStoryTelling"); }
    bool Next() { return engine::UiTest::ClickPath(engine_, std::string(kPanel) + "/BoutonSuite"); }
    std::string Text(const std::string& path) const { return Obj(path)->GetComponent<engine::Text>()->text; }
    std::vector<int> ends_;
};

TEST_F(DialogueTest, AnOpeningBelowThePointerStartsTheBattleAtOnce) {
    // The second argument is the last line to show; -1 lies below the pointer's 0, so no line is
    // shown. The opening, first argument 0, raises no end event, which is why ends_ holds a single
    // entry after the second call.
    sb_->LancementStoryTelling(0, -1);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_FALSE(Panel()->activeSelf());
    Seconds(1.0);
    EXPECT_EQ(GameControl::GetGamePhase(), _GamePhase::Play);
    // An event sequence below the pointer tells the script within the call.
    sb_->LancementStoryTelling(1, -1);
    EXPECT_EQ(ends_, std::vector<int>{0});
}

TEST_F(DialogueTest, ASequenceFromATurnEventHoldsTheGateUntilItsLastLineAndFreesBoth) {
    TurnControl::ActionCommenced();  // the turn event's own hold
    sb_->LancementStoryTelling(1, 2);
    // One hold from the turn event and one from the sequence make 2. The count stays there between
    // lines and drops to 0 at the last click, so the sequence also releases the hold its caller
    // took.
    EXPECT_EQ(TurnControl::actionInProgress, 2);
    for (int line = 0; line < 3; ++line) {
        Seconds(1.05);
        ASSERT_TRUE(Panel()->activeSelf()) << "line " << line;
        EXPECT_TRUE(CameraControl::CameraOccupe);
        EXPECT_EQ(Text("UIObject/MainCanvas/PanelStoryTelling/Texte"), Localisation::Ltxt[400 + line]);
        EXPECT_EQ(TurnControl::actionInProgress, 2);
        ASSERT_TRUE(Next());
    }
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
    EXPECT_EQ(ends_, std::vector<int>{3});
    EXPECT_EQ(sb_->pointeurStoryTelling, 3);
}

TEST_F(DialogueTest, ALineWithATileWaitsASecondWithoutOneHalfASecond) {
    CameraControl* cam = sb_->MonCameraControl.get();
    sb_->LancementStoryTelling(1, 1);
    // Line 0: camera travel, portrait, and marker 0 on its tile.
    EXPECT_TRUE(cam->CameraenMvt);
    engine::SceneObject* vignette = Obj("UIObject/MainCanvas/PanelStoryTelling/Vignette");
    EXPECT_TRUE(vignette->activeSelf());
    EXPECT_EQ(vignette->GetComponent<engine::Image>()->sprite, "Circle");
    // Stepping 0.98 s and then 0.04 s puts the two checks at 0.98 and 1.02 s, on either side of
    // the one-second delay.
    Seconds(0.98);
    EXPECT_FALSE(Panel()->activeSelf());
    Seconds(0.04);
    EXPECT_TRUE(Panel()->activeSelf());
    engine::SceneObject* marker = Obj("Selectron_0");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_NEAR(marker->transform().position().x, T(2, 2)->GetPos().x, 1e-5f);
    cam->CameraenMvt = false;
    ASSERT_TRUE(Next());
    EXPECT_FALSE(marker->activeSelf());
    // Line 1: no tile, no portrait, the camera stays.
    EXPECT_FALSE(cam->CameraenMvt);
    EXPECT_FALSE(vignette->activeSelf());
    Seconds(0.47);
    EXPECT_FALSE(Panel()->activeSelf());
    Seconds(0.04);
    EXPECT_TRUE(Panel()->activeSelf());
    ASSERT_TRUE(Next());
    EXPECT_EQ(ends_, std::vector<int>{2});
}

TEST_F(DialogueTest, AMarkerFlagOnALineWithoutTileShowsNoMarker) {
    sb_->pointeurStoryTelling = 3;
    sb_->LancementStoryTelling(1, 3);
    Seconds(0.6);
    ASSERT_TRUE(Panel()->activeSelf());
    EXPECT_FALSE(Obj("Selectron_0")->activeSelf());
    ASSERT_TRUE(Next());
    EXPECT_EQ(ends_, std::vector<int>{4});
}

TEST_F(DialogueTest, ALineIndexPastTheListsEndsTheSequenceThereWithOneWarning) {
    sb_->pointeurStoryTelling = 3;
    sb_->LancementStoryTelling(1, 10);
    Seconds(0.6);
    engine::LogCapture log;
    ASSERT_TRUE(Next());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(ends_, std::vector<int>{4});
    EXPECT_EQ(sb_->pointeurStoryTelling, 4);
    EXPECT_EQ(TurnControl::actionInProgress, 0);
    EXPECT_FALSE(CameraControl::CameraOccupe);
}

TEST_F(DialogueTest, AVictorySequenceEndsTheBattleOnce) {
    int overs = 0;
    GameControl::onGameOverE.Add(Probe(), [&overs](int winner) { overs += winner == 0; });
    sb_->LancementStoryTelling(2, -1);
    EXPECT_EQ(overs, 1);
    sb_->LancementStoryTelling(2, -1);
    EXPECT_EQ(overs, 1);
}

TEST_F(DialogueTest, AdvisorPagesWithWrapAroundAndItsCounter) {
    SolidPlayerPrefs::SetInt("Advisor", 1);
    sb_->InitialisePanelAdvisor();
    const std::string p = "UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor/";
    EXPECT_TRUE(Obj(p.substr(0, p.size() - 1))->activeSelf());
    EXPECT_TRUE(Obj(p + "Toggle")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(Text(p + "Texte"), Localisation::Ltxt[500]);
    EXPECT_EQ(Text(p + "Compteur"), "1/3");
    EXPECT_TRUE(Obj(p + "Image")->activeSelf());

    const std::string prev = std::string(kAdvisor) + "Precedent";
    const std::string next = std::string(kAdvisor) + "Suivant";
    // Back from hint 1 of 3 wraps to 3, and on from 3 wraps to 1.
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, prev));
    EXPECT_EQ(Text(p + "Compteur"), "3/3");
    EXPECT_EQ(Text(p + "Texte"), Localisation::Ltxt[502]);
    EXPECT_FALSE(Obj(p + "Image")->activeSelf());  // beyond the picture list
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, next));
    EXPECT_EQ(Text(p + "Compteur"), "1/3");
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, next));
    EXPECT_EQ(Text(p + "Compteur"), "2/3");
    EXPECT_FALSE(Obj(p + "Image")->activeSelf());  // no picture set

    // The first-hint button shows hint 1's text and leaves the counter.
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, std::string(kAdvisor) + "Relancer"));
    EXPECT_EQ(Text(p + "Texte"), Localisation::Ltxt[500]);
    EXPECT_EQ(Text(p + "Compteur"), "2/3");

    // The entrance animation is stopped a second after opening.
    Seconds(1.05);
    EXPECT_FALSE(Obj("UIObject/MainCanvas/PanelAdvisorGlobal")->GetComponent<engine::Animator>()->enabled());
}

TEST_F(DialogueTest, TheAdvisorToggleStoresItsPreferenceAtOnce) {
    SolidPlayerPrefs::SetInt("Advisor", 1);
    sb_->InitialisePanelAdvisor();
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, std::string(kAdvisor) + "Toggle"));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Advisor", -1), 0);
    // Read back from the file by a second store: closing the first would save it and hide a missing save.
    {
        engine::PrefStore disk;
        ASSERT_TRUE(disk.Open(engine::PrefStore::Default().FilePath()));
        EXPECT_EQ(disk.GetInt("Advisor", -1), 0);
    }
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, std::string(kAdvisor) + "Fermer"));
    EXPECT_FALSE(Obj("UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor")->activeSelf());
    // Opened again, the toggle reads the store; without "Advisor" the panel stays closed at start.
    sb_->AffichePanelAdvisor();
    EXPECT_FALSE(Obj("UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor/Toggle")
                     ->GetComponent<engine::Toggle>()
                     ->isOn());
    SolidPlayerPrefs::DeleteKey("Advisor");
    sb_->InitialisePanelAdvisor();
    EXPECT_FALSE(Obj("UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor")->activeSelf());
}

TEST_F(DialogueTest, WithoutHintsPagingAndTheFirstHintChangeNothing) {
    sb_->TextAdvisor.clear();
    const std::string p = "UIObject/MainCanvas/PanelAdvisorGlobal/PanelAdvisor/";
    sb_->InitialisePanelAdvisor();
    EXPECT_FALSE(Obj("UIObject/MainCanvas/PanelAdvisorGlobal")->activeSelf());
    // An empty list leaves nothing to wrap around in, so both directions must leave the pointer at
    // 0 and the texts empty.
    sb_->ChangeTextAdvisor(1);
    sb_->ChangeTextAdvisor(-1);
    sb_->LancementPanelAdvisor();
    EXPECT_EQ(Text(p + "Texte"), "");
    EXPECT_EQ(Text(p + "Compteur"), "");
    EXPECT_EQ(sb_->pointeurTextAdvisor, 0);
    EXPECT_FALSE(Obj(p.substr(0, p.size() - 1))->activeSelf());
}

TEST_F(DialogueTest, TheBannerShowsItsTextAfterTheDelayNeverWithinTheCall) {
    engine::SceneObject* banner = Obj("UIObject/MainCanvas/MaPhase");
    sb_->NouveauTextedePhase("Hold the bridge", 0.0f);
    // Even a delay of 0 waits for the next frame: the text is set at once, but the object turns
    // active only after a step. A new call hides the banner again until its own delay has run.
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(banner->GetComponent<engine::Text>()->text, "Hold the bridge");
    Step(1);
    EXPECT_TRUE(banner->activeSelf());
    sb_->NouveauTextedePhase("Next", 0.5f);
    EXPECT_FALSE(banner->activeSelf());
    Seconds(0.48);
    EXPECT_FALSE(banner->activeSelf());
    Seconds(0.04);
    EXPECT_TRUE(banner->activeSelf());
}

}  // namespace
}  // namespace kit_test
