/*
 * Checks the options panel's preference reset and the pause menu's reopening, each with an engine
 * built inside the test. The tests call the panels' handlers directly, then read back what these
 * leave in the preference store, the time scale and the objects' active flags.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/ScopedUserData.h"
#include "ui/panels/UIOptions.h"
#include "ui/panels/UIPauseMenu.h"

namespace {

using namespace norvane;

TEST(UIOptionsReset, KeepsExactlyThePresentStandingKeysWithTheirValuesAndSavesThem) {
    testing_support::ScopedUserData user;
    RegisterGameComponents();
    engine::Engine engine;
    SolidPlayerPrefs::SetString("PlayerUniqueID", "p1");
    SolidPlayerPrefs::SetInt("numero_bataille", 42);
    SolidPlayerPrefs::SetInt("Dailyrun_gradep1", 3);
    // The key ends in the player id and battle number stored above, p1 and 42, so these values
    // have to change together.
    SolidPlayerPrefs::SetFloat("Dailyrun_pointsp1_42", 12.5f);
    SolidPlayerPrefs::SetInt("Campagne1", 7);
    // Time is stopped first, so that the later check for 1 proves the reset sets it running again.
    engine::Time::SetTimeScale(0.0f);
    UIOptions* o = engine::CreateObject("Options")->AddComponent<UIOptions>();
    o->ResetPrefs();
    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), "p1");
    EXPECT_EQ(SolidPlayerPrefs::GetInt("numero_bataille", 0), 42);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_gradep1", 0), 3);
    EXPECT_EQ(SolidPlayerPrefs::GetFloat("Dailyrun_pointsp1_42", 0.0f), 12.5f);
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Campagne1"));
    // These two were not written above: the reset must not create a missing standing key with a
    // default value.
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Dailyrun_Rangp1"));
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Dailyrun_plateforme"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // Saved: a fresh open of the store still has the standing.
    engine::PrefStore::ResetDefault();
    EXPECT_EQ(SolidPlayerPrefs::GetInt("numero_bataille", 0), 42);
}

TEST(UIPauseMenuReopen, ReopensOnItsButtonsAfterTheOptionsHidThem) {
    engine::Engine engine;
    engine::SceneObject* menu = engine::CreateObject("PauseMenu");
    auto* pause = menu->AddComponent<UIPauseMenu>();
    pause->pauseMenuObj = engine::CreateObject("Boutons", &menu->transform());
    pause->optionMenuObj = engine::CreateObject("Options", &menu->transform());
    engine.Step(1.0 / 60.0);
    pause->OnPauseButton();
    pause->OnOptionButton();
    EXPECT_FALSE(pause->pauseMenuObj->activeSelf());
    // This press closes the menu while the options are showing; the next must bring the buttons
    // back and hide the options.
    pause->OnPauseButton();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    pause->OnPauseButton();
    EXPECT_TRUE(pause->pauseMenuObj->activeSelf());
    EXPECT_FALSE(pause->optionMenuObj->activeSelf());
}

}  // namespace
