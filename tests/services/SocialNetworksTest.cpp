/*
 * Checks what sharing opens and logs, with the opening of addresses replaced by a handler that
 * records them. Sharing through SocialNetworks depends on the engine mode: headless it opens
 * nothing, with a window it opens a page and reports the close one frame later. The web buttons
 * open their pages even headless. Expected addresses are built from the current settings, so a
 * changed share page does not break the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "services/OnlineSettings.h"
#include "services/ShareButtons.h"
#include "services/SocialNetworks.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

class SharingTest : public ::testing::Test {
  protected:
    explicit SharingTest(bool headless = true) : engine_(engine::Engine::Config{headless}) {
        engine::Device::SetOpenUrlHandler([this](std::string_view url) { opened_.emplace_back(url); });
    }
    // The handler holds a pointer to this fixture, so it must be removed before opened_ is
    // destroyed.
    ~SharingTest() override { engine::Device::SetOpenUrlHandler({}); }

    // Declared before engine_, so it is set up before the engine starts and outlives it.
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
    std::vector<std::string> opened_;
};

TEST_F(SharingTest, HeadlessNoNetworkIsAvailableAndNothingIsShown) {
    engine::LogCapture cap;
    SocialNetworks::ShareOnTwitter("Won!");
    SocialNetworks::ShareOnFacebook("Won!");
    // A composer reports its close on the frame after it opens, so one step is needed before its
    // absence from the log means anything.
    engine_.Step(1.0 / 60.0);
    EXPECT_TRUE(cap.Contains("Twitter Dispo ? False"));
    EXPECT_TRUE(cap.Contains("Facebook Dispo ? False"));
    EXPECT_FALSE(cap.ContainsPart("sharing terminé"));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(SocialNetworks::Composed("Won!"), "Won! #Norvane " + OnlineSettings::Current().store_page);
}

class WindowSharingTest : public SharingTest {
  protected:
    // TEST_F builds a fixture without arguments, so the windowed mode needs a class of its own.
    WindowSharingTest() : SharingTest(false) {}
};

TEST_F(WindowSharingTest, TheComposerOpensTheSharePageWithTheComposedTextAndClosesOnTheNextFrame) {
    engine::LogCapture cap;
    SocialNetworks::ShareOnTwitter("I won & more");
    EXPECT_TRUE(cap.Contains("Twitter Dispo ? True"));
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], OnlineSettings::Current().twitter_share_page +
                              engine::QueryString({{"text", SocialNetworks::Composed("I won & more")}}));
    EXPECT_FALSE(cap.Contains("sharing terminé"));
    engine_.Step(1.0 / 60.0);
    EXPECT_TRUE(cap.Contains("sharing terminé"));
    EXPECT_TRUE(cap.Contains("résultat : closed"));
}

TEST_F(SharingTest, TheWebSharePagesCarryTheirKeysInOrderWithEveryValueEscaped) {
    const std::string t = OnlineSettings::Current().twitter_share_page;
    // Spaces become %20 and not a plus sign, and the slashes, question mark and equals sign inside
    // the url value are escaped too. The empty related value still keeps its key.
    EXPECT_EQ(TwitterButton::Address("a b&c", "https://x.example/?q=1", "", "en"),
              t + "?text=a%20b%26c&url=https%3A%2F%2Fx.example%2F%3Fq%3D1&related=&lang=en");
    engine::LogCapture cap;
    engine::SceneObject* o = engine::CreateObject("Share");
    o->AddComponent<TwitterButton>()->Clickmoi();
    o->AddComponent<FacebookButton>()->Clickmoi();
    ASSERT_EQ(opened_.size(), 2u);
    const OnlineSettings& s = OnlineSettings::Current();
    EXPECT_EQ(opened_[0], t + engine::QueryString({{"text", "I'm playing Norvane"}, {"url", s.web_service},
                                                   {"related", ""}, {"lang", "en"}}));
    EXPECT_EQ(opened_[1], s.facebook_share_page +
                              engine::QueryString({{"app_id", s.facebook_app_id}, {"link", s.web_service},
                                                   {"name", "Norvane"}, {"caption", "a turn based-strategy game"},
                                                   {"description", "I'm playing Norvane"}, {"picture", ""},
                                                   {"redirect_uri", s.facebook_home_page}}));
    EXPECT_TRUE(cap.Contains("Twitter Button Pressed..."));
    EXPECT_TRUE(cap.Contains("Facebook Button Pressed..."));
}

}  // namespace
}  // namespace norvane
