#include <gtest/gtest.h>

#include "battle/flow/Support_Scenes.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/GameServices.h"
#include "services/Norvane_GameServices.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

class Norvane_GameServicesTest : public ::testing::Test {
  protected:
    ~Norvane_GameServicesTest() override { Support_Scenes::DRM_Free = false; }

    // The facade's start-up runs when its object starts, at the next frame.
    void StartFacade() {
        engine::CreateObject("GameServices")->AddComponent<Norvane_GameServices>();
        engine_.Step(1.0 / 60.0);
    }

    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

TEST_F(Norvane_GameServicesTest, StoreFreeEditionStoresTheDeviceIdentifierAndPlatformCode) {
    Support_Scenes::DRM_Free = true;
    engine::LogCapture cap;
    StartFacade();
    const std::string id = engine::Device::DeviceUniqueIdentifier();
    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), id);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_plateforme", -1), 3);
    EXPECT_TRUE(cap.Contains("Norvane_GameServices Start"));
    EXPECT_TRUE(cap.Contains("MON ID " + id));
    EXPECT_FALSE(cap.Contains("Initialisation du Game Service Mobile"));
}

TEST_F(Norvane_GameServicesTest, WithoutPlatformServicesTheStartUpStopsAndWritesNothing) {
    SolidPlayerPrefs::SetString("PlayerUniqueID", "earlier");
    engine::LogCapture cap;
    StartFacade();
    EXPECT_TRUE(cap.Contains("Game Service not available"));
    EXPECT_FALSE(Norvane_GameServices::MobileServices_isAvailable);
    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), "earlier");
    EXPECT_FALSE(SolidPlayerPrefs::HasKey("Dailyrun_plateforme"));
}

TEST_F(Norvane_GameServicesTest, AchievementsAreKeptForASignedInPlayerOnlyAndOutsideTheStoreFreeEdition) {
    struct Case {
        bool signedIn;
        bool drmFree;
        bool unlocked;
    };
    const Case cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    int n = 30;
    for (const Case& c : cases) {
        c.signedIn ? engine::GameServices::SignInLocal() : engine::GameServices::SignOutLocal();
        Support_Scenes::DRM_Free = c.drmFree;
        Norvane_GameServices::Unlock_Simple_Achievement(n);
        EXPECT_EQ(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_" + std::to_string(n)), c.unlocked)
            << n;
        ++n;
    }
    // Kept in the local profile: a signed-out player still reads them.
    engine::GameServices::SignOutLocal();
    EXPECT_TRUE(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_32"));
    EXPECT_FALSE(engine::GameServices::IncrementAchievement("steps", 2));
    engine::GameServices::SignInLocal();
    EXPECT_TRUE(engine::GameServices::IncrementAchievement("steps", 2));
    EXPECT_TRUE(engine::GameServices::IncrementAchievement("steps", 3));
    EXPECT_EQ(engine::GameServices::GetAchievementSteps("steps"), 5);
    engine::GameServices::SignOutLocal();
}

}  // namespace
}  // namespace norvane
