/*
 * Checks the achievements overlay against progress reported while a local player was signed in and
 * read after signing out. The same saved progress is listed twice, each time in a new engine, and
 * the overlay is closed once by the Escape key and once by a mouse press. Input is fed in first
 * and takes effect when the engine steps, after which the callback must have run and the overlay's
 * object must be gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/SceneObject.h"
#include "platform/services/AchievementsOverlay.h"
#include "platform/services/GameServices.h"
#include "support/ScopedUserData.h"

namespace engine {
namespace {

TEST(AchievementsOverlayTest, ListsEveryAchievementWithItsProgressAndClosesByEscapeOrAClick) {
    testing_support::ScopedUserData data;
    GameServices::SignInLocal();
    GameServices::ReportProgress("NORVANE_ACHIEVEMENT_33", 40.0);
    GameServices::ReportAchievement("NORVANE_ACHIEVEMENT_7");
    GameServices::SignOutLocal();
    for (const bool byKey : {true, false}) {
        Engine engine;
        InputFeed::Reset();
        // Empty until the callback runs, which tells "not closed yet" from "closed with an empty
        // string".
        std::optional<std::string> closed;
        AchievementsOverlay* o = AchievementsOverlay::Open([&](const std::string& e) { closed = e; });
        for (const std::string& id : GameServices::AchievementIds())
            EXPECT_NE(o->Listing().find(id + " "), std::string::npos) << id;
        // This number is not among the listed ids. The space after it keeps a short id from
        // matching the start of a longer one, as 3 would in 33.
        EXPECT_EQ(o->Listing().find("NORVANE_ACHIEVEMENT_17 "), std::string::npos);
        EXPECT_TRUE(std::regex_search(o->Listing(), std::regex("NORVANE_ACHIEVEMENT_33 +40\\.0 %")));
        EXPECT_TRUE(std::regex_search(o->Listing(), std::regex("NORVANE_ACHIEVEMENT_7 +100\\.0 %")));
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        EXPECT_FALSE(closed);
        if (byKey)
            InputFeed::PressKey(KeyCode::Escape);
        else
            InputFeed::MouseButton(0, true);
        engine.Step(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
        ASSERT_TRUE(closed);
        EXPECT_EQ(*closed, "");
        EXPECT_EQ(SceneObject::Find("AchievementsOverlay"), nullptr);
        // The fed input is shared state, so the key or button still held must not reach the next
        // round.
        InputFeed::Reset();
    }
}

}  // namespace
}  // namespace engine
