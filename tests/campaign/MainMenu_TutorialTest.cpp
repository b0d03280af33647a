// The main menu's Tutorial button, clicked as a player clicks it: it asks for the tutorial's lead-in.
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"

namespace {

using namespace norvane;

TEST(MainMenu_TutorialTest, TheButtonLoadsTheLeadIn) {
    testing_support::ScopedUserData user;
    engine::Engine engine;
    RegisterGameComponents();
    SolidPlayerPrefs::SetString("Langue", "english");
    Localisation::ChargementLangue();
    ASSERT_TRUE(engine.scenes().LoadNow("MainMenu"));
    engine::UiTest::Frames(engine, 2);

    const engine::SceneObject* text = engine::SceneObject::Find("Canvas/Button_Tutorial/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text, Localisation::Ltxt[1]);
    const engine::SceneObject* button = engine::SceneObject::Find("Canvas/Button_Tutorial");
    ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
    EXPECT_TRUE(button->GetComponent<engine::Button>()->IsInteractable());

    engine::LogCapture log;
    ASSERT_TRUE(engine::UiTest::ClickPath(engine, "Canvas/Button_Tutorial"));
    engine::UiTest::Frames(engine, 2);
    // The lead-in is a scene of its own.
    EXPECT_FALSE(log.ContainsPart("failed to load"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Tutorial_Cinematique");
}

}  // namespace
