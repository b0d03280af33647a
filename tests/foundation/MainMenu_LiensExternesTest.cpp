/*
 * Loads the main menu, clicks its link buttons and compares the addresses that reach the device
 * with the configured ones. The fixture replaces the device's open-URL handler with one that
 * appends to opened_, so clicks leave a record in order. A second case builds the component
 * outside the menu scene to see what a missing address does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/MainMenu_LiensExternes.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/UiTest.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"

namespace norvane {
namespace {

using engine::UiTest;

class MainMenu_LiensExternesTest : public ::testing::Test {
  protected:
    MainMenu_LiensExternesTest() {
        engine::InputFeed::Reset();
        RegisterGameComponents();
        engine::Device::SetOpenUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }
    ~MainMenu_LiensExternesTest() override {
        // The handler captures this and is held outside the fixture, so leaving it set would let a
        // later open write to a destroyed vector.
        engine::Device::SetOpenUrlHandler({});
        engine::InputFeed::Reset();
    }

    testing_support::ScopedScreen screen_;
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
    std::vector<std::string> opened_;
};

TEST_F(MainMenu_LiensExternesTest, EachLinkButtonOpensItsConfiguredAddress) {
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    UiTest::Frames(engine_);
    auto* liens = engine::FindObjectOfType<MainMenu_LiensExternes>();
    ASSERT_NE(liens, nullptr);
    EXPECT_EQ(liens->LienDiscord, "https://chat.example.org/invite/norvane");
    EXPECT_EQ(liens->LienTouchArcade, "https://forum.example.org/threads/norvane");

    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button_Discord"));
    ASSERT_TRUE(UiTest::ClickPath(engine_, "Canvas/Button_TouchArcade"));
    // Comparing whole vectors also checks the order and catches an address opened twice.
    EXPECT_EQ(opened_, (std::vector<std::string>{liens->LienDiscord, liens->LienTouchArcade}));
}

TEST_F(MainMenu_LiensExternesTest, ALinkWithoutAnAddressOpensNothing) {
    auto* liens = engine::CreateObject("Liens")->AddComponent<MainMenu_LiensExternes>();
    engine::LogCapture cap;
    liens->Click_Bouton_Discord();
    EXPECT_TRUE(opened_.empty());
    // The missing address costs exactly one log line.
    EXPECT_EQ(cap.Lines().size(), 1u);
}

}  // namespace
}  // namespace norvane
