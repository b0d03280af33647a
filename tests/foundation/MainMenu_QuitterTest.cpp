/*
 * Drives the main menu's quit button through its confirmation dialog and checks both answers, then
 * the case where no dialog exists. Saving is judged from the preference file and not from memory:
 * a second store is opened on the same path, so a value that was set but not saved doesn't count.
 * The quit request is a flag on the device that outlives a test, so the fixture clears it before
 * and after.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/MainMenu_Quitter.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"
#include "ui/ModalPanel.h"

namespace norvane {
namespace {

using engine::UiTest;

class MainMenu_QuitterTest : public ::testing::Test {
  protected:
    MainMenu_QuitterTest() {
        engine::InputFeed::Reset();
        RegisterGameComponents();
        engine::Device::ClearQuit();
        // Members are constructed before this body, so data_ is already in place when the language
        // is written. The write comes before the load that follows it.
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    ~MainMenu_QuitterTest() override {
        engine::Device::ClearQuit();
        engine::InputFeed::Reset();
    }

    bool DialogShown() const {
        engine::SceneObject* panel = engine::SceneObject::Find("Canvas/ModalPanel/Panel");
        // A missing panel and a hidden one both count as not shown; activeInHierarchy also takes
        // inactive parents into account.
        return panel && panel->activeInHierarchy();
    }
    int StoredOnDisk(const char* key) const {
        engine::PrefStore disk;
        // -1 means the file could not be opened and 0 that it lacks the key, so a test expecting 0
        // still fails on an unreadable file.
        if (!disk.Open(engine::PrefStore::Default().FilePath())) return -1;
        return disk.GetInt(key, 0);
    }

    testing_support::ScopedScreen screen_;
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

TEST_F(MainMenu_QuitterTest, QuitAsksFirstNoChangesNothingAndYesSavesAndQuits) {
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    UiTest::Frames(engine_);
    // The argument true makes the search include inactive objects; the quitter is inactive here,
    // as the check below confirms.
    auto* quitter = engine::FindObjectOfType<MainMenu_Quitter>(true);
    ASSERT_NE(quitter, nullptr);
    EXPECT_FALSE(quitter->object()->activeSelf());
    SolidPlayerPrefs::SetInt("Campagne1", 5);

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button_Quitter"));
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(
        engine::SceneObject::Find("Canvas/ModalPanel/Panel/Question")->GetComponent<engine::Text>()->text,
        Localisation::Ltxt[105]);
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/No"));
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(engine::Device::QuitRequested());
    // The 5 set above is still just in memory: answering No must not write it.
    EXPECT_EQ(StoredOnDisk("Campagne1"), 0);
    EXPECT_EQ(engine_.scenes().active(), "MainMenu");

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button_Quitter"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/ModalPanel/Panel/Yes"));
    EXPECT_TRUE(engine::Device::QuitRequested());
    EXPECT_EQ(StoredOnDisk("Campagne1"), 5);
}

TEST_F(MainMenu_QuitterTest, WithoutADialogQuitDoesNothingButTheWarning) {
    engine::LogCapture cap;
    auto* quitter = engine::CreateObject("Quitter")->AddComponent<MainMenu_Quitter>();
    EXPECT_TRUE(cap.Contains("ModalPanel: the scene needs one active ModalPanel"));
    EXPECT_FALSE(quitter->object()->activeSelf());
    // Creating the component has already logged the warning, so the capture is emptied to show
    // that the click itself adds no line.
    cap.Clear();
    quitter->BoutonQuitter();
    UiTest::Frames(engine_);
    EXPECT_FALSE(engine::Device::QuitRequested());
    EXPECT_TRUE(cap.Lines().empty());
}

}  // namespace
}  // namespace norvane
