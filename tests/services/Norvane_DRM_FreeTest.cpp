/*
 * Checks that adding Norvane_DRM_Free marks the edition as store-free, turns automatic sign-in off
 * and settles the player's name, both alone and through its launch scene. Results are read from
 * static fields and stored preferences, which the fixture isolates or puts back.
 */
#include <gtest/gtest.h>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "services/Norvane_DRM_Free.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

// Stands in for the English loader and fills only the entry the name comes from.
void EnglishWithPlayerName() {
    Localisation::Ltxt.Set(1260, "Anonymous");
}

class Norvane_DRM_FreeTest : public ::testing::Test {
  protected:
    Norvane_DRM_FreeTest() { RegisterGameComponents(); }
    ~Norvane_DRM_FreeTest() override {
        Support_Scenes::DRM_Free = false;
        Support_Scenes::PlayerName.clear();
        Localisation::Ltxt.Set(1260, "");
    }

    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

TEST_F(Norvane_DRM_FreeTest, SwitchesTheServicesOffAndNamesThePlayerFromTheTextList) {
    const struct {
        const char* storedName;
        // A null deletes the key. A stored empty name is treated like a missing one, while "Zoe"
        // is kept.
        const char* name;
    } cases[] = {{nullptr, "Anonymous"}, {"", "Anonymous"}, {"Zoe", "Zoe"}};
    Localisation::Ltxt.Set(1260, "Anonymous");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedName ? c.storedName : "<missing>");
        Support_Scenes::DRM_Free = false;
        // Starts at 1 so that the 0 expected below must have been written.
        SolidPlayerPrefs::SetInt("AutoConnectGameServices", 1);
        if (c.storedName)
            SolidPlayerPrefs::SetString("PlayerNameDRMFree", c.storedName);
        else
            SolidPlayerPrefs::DeleteKey("PlayerNameDRMFree");

        // No frame is stepped before the checks, so the work has to be done while the component is
        // being added.
        engine::CreateObject("DRM_Free")->AddComponent<Norvane_DRM_Free>();
        EXPECT_TRUE(Support_Scenes::DRM_Free);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("AutoConnectGameServices", -1), 0);
        EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerNameDRMFree", "<none>"), c.name);
        EXPECT_EQ(Support_Scenes::PlayerName, c.name);
    }
}

TEST_F(Norvane_DRM_FreeTest, LaunchSceneFillsTheTextsBeforeTheSwitchReadsThem) {
    // SetLoader hands back the previous loader, and the destructor reinstates it even when an
    // ASSERT leaves the test early.
    struct Restore {
        Localisation::Loader english;
        ~Restore() {
            Localisation::SetLoader("english", english);
            engine::Device::SetSystemLanguageOverride(std::nullopt);
        }
    } restore{Localisation::SetLoader("english", &EnglishWithPlayerName)};
    engine::Device::SetSystemLanguageOverride(engine::SystemLanguage::English);
    // Nothing here fills entry 1260 beforehand, so the name is right only if the scene loads the
    // texts first.
    ASSERT_TRUE(engine_.scenes().LoadNow("_SplashDRMfree"));

    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerNameDRMFree", ""), "Anonymous");
    EXPECT_EQ(Support_Scenes::PlayerName, "Anonymous");
    EXPECT_EQ(SolidPlayerPrefs::GetString("FirstTime", ""), "done");
    EXPECT_EQ(engine_.scenes().pending(), "MainMenu");
}

}  // namespace
}  // namespace norvane
