// The demo menus driven through the pointer: the chooser's selection, the scenes asked for, the earlier
// menu's fade-outs with their sound, the locked battle and the yes/no test.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "ui/ModalPanel.h"
#include "ui/menus/UISceneSelect.h"

namespace {

using namespace norvane;
using engine::UiTest;

// audio_ is declared before engine_ and so is destroyed after it, which keeps the backend alive
// while the engine shuts down. The destructor body unregisters the backend before either goes, so
// the static pointer isn't left on a dead object.
class DemoMenusTest : public ::testing::Test {
  protected:
    DemoMenusTest() {
        RegisterGameComponents();
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
        // The chosen entry is static and would carry over from an earlier test, yet the chooser
        // test expects entry 0 to be highlighted on load.
        UISceneSelect::selectedID = 0;
    }
    ~DemoMenusTest() override { engine::AudioBackend::SetCurrent(nullptr); }

    // Runs two frames after the load so that the scene's objects have started before a test looks
    // them up or clicks them. A false result is meant for ASSERT_TRUE, since later lookups would
    // find nothing.
    bool Load(const char* scene) {
        if (!engine_.scenes().LoadNow(scene)) return false;
        UiTest::Frames(engine_, 2);
        return true;
    }
    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

TEST_F(DemoMenusTest, TheChooserTintsAndEnlargesTheSelectionAndPlaysIt) {
    ASSERT_TRUE(Load("Vyrn_Menu_StandAlone"));
    auto* chooser = engine::FindObjectOfType<UISceneSelect>();
    // Looks the button up by path on each call, with the index as the last character of the name,
    // so 1 gives "Canvas/Choix/Bouton1".
    auto button = [](int i) { return engine::SceneObject::Find(("Canvas/Choix/Bouton" + std::to_string(i)).c_str()); };
    EXPECT_EQ(button(0)->GetComponent<engine::Button>()->colors.normalColor, chooser->colorSelected);
    EXPECT_EQ(button(0)->transform().localScale().x, 1.05f);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Choix/Bouton1"));
    // Choosing another entry must also undo the old one: button 0 goes back to white and from
    // scale 1.05 to 1.0.
    EXPECT_EQ(button(0)->GetComponent<engine::Button>()->colors.normalColor, engine::Color::white);
    EXPECT_EQ(button(0)->transform().localScale().x, 1.0f);
    EXPECT_EQ(button(1)->GetComponent<engine::Button>()->colors.normalColor, chooser->colorSelected);
    EXPECT_EQ(engine::SceneObject::Find("Canvas/Choix/Description")->GetComponent<engine::Text>()->text,
              "A rather simple grid with Fog-of-war and flanking thrown into the mix. The enemies are randomly generated");
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Choix/Bouton3"));
    // Capture starts after the entry is picked, so the scene name has to come from the play
    // button's click and not from the selection.
    engine::LogCapture log;
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Choix/BoutonJouer"));
    EXPECT_TRUE(log.ContainsPart("Vyrn_StandAlone_JRPG"));
}

TEST_F(DemoMenusTest, TheDemoMenuShowsItsNotesOnHoverAndOpensItsScenes) {
    ASSERT_TRUE(Load("Vyrn_Menu_Demo"));
    const auto at = UiTest::CenterOf("Canvas/Menu/BoutonCampaign");
    ASSERT_TRUE(at);
    UiTest::MoveTo(engine_, *at);
    // The note is judged by whether Find returns it, so the test relies on a hidden note not being
    // found.
    EXPECT_TRUE(engine::SceneObject::Find("Canvas/Menu/NoteCampaign"));
    // A point near the screen corner, off the button, ends the hover.
    UiTest::MoveTo(engine_, engine::Vector2(1, 1));
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/Menu/NoteCampaign"));
    engine::LogCapture log;
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Menu/BoutonStandAlone"));
    // The scene change is given two frames to complete before the active scene is read.
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine_.scenes().active(), "Vyrn_Menu_StandAlone");
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Choix/BoutonRetour"));
    UiTest::Frames(engine_, 2);
    // This path belongs to the first menu, so a successful click also confirms that the return
    // button led back there.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Menu/BoutonCampaign"));
    UiTest::Frames(engine_, 2);
    EXPECT_EQ(engine_.scenes().active(), "Vyrn_Menu_Campaign");
}

TEST_F(DemoMenusTest, TheEarlierMenuFadesWithItsSoundLocksBattleTwoAndRunsTheYesNoTest) {
    // Stored before the scene loads, so the menu finds this progress when it sets up its battle
    // buttons. At the value 1 the second battle must still refuse clicks.
    SolidPlayerPrefs::SetInt("Campagne1", 1);
    ASSERT_TRUE(Load("Vyrn_Menu_Ancien"));
    // Drops whatever was played during loading, so the counts below cover only the clicks that
    // follow.
    audio_.Clear();
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/Boutons/BoutonCampagne"));
    // Gives the fade time to finish, since the old buttons are expected to be gone afterwards and
    // the next click needs the new submenu in place.
    UiTest::Frames(engine_, 30);
    EXPECT_EQ(audio_.PlaysOf("UI_21_Transition").size(), 1u);
    EXPECT_FALSE(engine::SceneObject::Find("Canvas/MenuPrincipal/Boutons"));
    auto* bataille2 = engine::SceneObject::Find("Canvas/MenuPrincipal/MenuCampagne1/Bataille2");
    ASSERT_TRUE(bataille2);
    EXPECT_FALSE(bataille2->GetComponent<engine::Button>()->interactable());
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/MenuCampagne1/BoutonRetour"));
    UiTest::Frames(engine_, 30);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/Boutons/BoutonDefis"));
    UiTest::Frames(engine_, 30);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/MenuDefis/BoutonRetour"));
    UiTest::Frames(engine_, 30);
    // One sound for each change of menu: into the campaign, back, into the challenges and back
    // make four.
    EXPECT_EQ(audio_.PlaysOf("UI_21_Transition").size(), 4u);

    engine::LogCapture log;
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/Boutons/BoutonTestYNC"));
    ModalPanel* panel = ModalPanel::Instance();
    ASSERT_TRUE(panel);
    // The answer is given on the panel that the test button opened. The panel must close and open
    // again properly, because the same button is pressed once more for the other answer.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/Yes"));
    EXPECT_TRUE(log.Contains("Heck yeah! Yup!"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/Boutons/BoutonTestYNC"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/No"));
    EXPECT_TRUE(log.Contains("No way, José!"));
    // No panel button is clicked this time: the message must come from this one click.
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/MenuPrincipal/Boutons/BoutonTestAnnuler"));
    EXPECT_TRUE(log.Contains("I give up!"));
}

}  // namespace
