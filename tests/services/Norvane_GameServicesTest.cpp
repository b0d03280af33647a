#include <gtest/gtest.h>

#include "battle/flow/Support_Scenes.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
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

}  // namespace
}  // namespace norvane
