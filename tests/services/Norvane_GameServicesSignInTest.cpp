/*
 * Exercises Norvane_GameServices from start-up through sign-in, sign-out and achievement counters,
 * against the engine's local profile. Calls start the work and stepped frames let it finish, after
 * which the tests compare events, log lines, preferences and the player's name. Availability,
 * sign-in state, counters and the player's name are static, so each test sets what it relies on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/GameServices.h"
#include "services/MyGameServicesSingleton.h"
#include "services/Norvane_GameServices.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

class SignInTest : public ::testing::Test {
  protected:
    SignInTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        // Loads the texts for the language stored just above, since later checks compare the
        // player's name with entry 1260.
        Localisation::ChargementLangue();
        Support_Scenes::PlayerName.clear();
        engine::GameServices::SignOutLocal();
    }
    ~SignInTest() override {
        Support_Scenes::DRM_Free = false;
        // The case table switches the services off, and that would otherwise carry over into the
        // next test.
        engine::GameServices::SetAvailable(true);
        engine::GameServices::SignOutLocal();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60.0);
    }
    std::vector<std::string> events;
    // The listener writes to events through this. The probes are declared last and so destroyed
    // first, while events still exists.
    void Listen() {
        Norvane_GameServices::GameServiceUpdateE.Add(probes_.Get(), [this](std::string m) { events.push_back(m); });
    }

    testing_support::ScopedUserData data_;
    engine::Engine engine_;
    testing_support::EventProbes probes_;
};

// What the local profile offers as a name. Unwritable has no names either, but differs in that its
// data folder cannot be used.
enum class Profile { Named, AliasOnly, Neither, Unwritable };

TEST_F(SignInTest, TheStartUpAndTheSignInGiveTheirKeysEventsLinesAndName) {
    struct Case {
        const char* what;
        bool drmFree;
        bool available;
        int autoConnect;
        Profile profile;
        // What results.
        bool signedIn;
        std::vector<std::string> events;
        const char* name;  // "" leaves it; "~" is slot 1260
        std::vector<const char*> lines;
    };
    // In the first three rows nobody is signed in, for three separate reasons, and only the third
    // raises an event. A profile with neither name nor alias still signs in, but "connected" then
    // comes twice.
    const Case cases[] = {
        {"store-free edition", true, true, 1, Profile::Named, false, {}, "", {"MON ID "}},
        {"unavailable", false, false, 1, Profile::Named, false, {}, "", {"Game Service not available"}},
        {"no automatic sign-in", false, true, 0, Profile::Named, false, {"disconnected"}, "", {"Game Service available", "MON ID "}},
        {"named profile", false, true, 1, Profile::Named, true, {"connected"}, "Aldric",
         {"Autoconnect", "Local user authentication finished.", "Sign-In Successfully", "Local User Details : "}},
        {"alias only", false, true, 1, Profile::AliasOnly, true, {"connected"}, "Brave-7", {"Sign-In Successfully"}},
        {"neither name nor alias", false, true, 1, Profile::Neither, true, {"connected", "connected"}, "",
         {"Sign-In Successfully"}},
        {"profile cannot be written", false, true, 1, Profile::Unwritable, false, {"The local profile"}, "",
         {"Sign-In Failed with error The local profile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A data folder that is a plain file: nothing can be opened or written in it.
        testing_support::TempDir plain;
        // A path that names a file cannot serve as a folder, so writing fails without any need to
        // change permissions.
        const auto notAFolder = plain.path() / "file";
        std::ofstream(notAFolder) << "x";
        testing_support::ScopedUserData data = c.profile == Profile::Unwritable
                                                   ? testing_support::ScopedUserData(notAFolder)
                                                   : testing_support::ScopedUserData();
        // A fresh engine and fresh probes for each case keep components and listeners of the
        // previous row out of this one. They are built after the data folder, and so are gone
        // before it.
        engine::Engine engine;
        testing_support::EventProbes probes;
        events.clear();
        Support_Scenes::DRM_Free = c.drmFree;
        Support_Scenes::PlayerName = "";
        engine::GameServices::SignOutLocal();
        engine::GameServices::SetAvailable(c.available);
        SolidPlayerPrefs::SetInt("AutoConnectGameServices", c.autoConnect);
        // A marker for the name known from before. It tells a provisional name apart from one the
        // profile supplied.
        SolidPlayerPrefs::SetString("PlayerMobileName", "Earlier");
        if (c.profile == Profile::Named)
            engine::GameServices::SetProfileName("Aldric", "Brave-7");
        else if (c.profile == Profile::AliasOnly)
            engine::GameServices::SetProfileName("", "Brave-7");
        else
            engine::GameServices::SetProfileName("", "");
        // Added before the component is created, so that events raised during start-up are not
        // missed.
        Norvane_GameServices::GameServiceUpdateE.Add(probes.Get(), [this](std::string m) { events.push_back(m); });
        engine::LogCapture cap;
        engine::CreateObject("GameServices")->AddComponent<Norvane_GameServices>();
        for (int i = 0; i < 6; ++i) engine.Step(1.0 / 60.0);

        EXPECT_EQ(engine::GameServices::IsAuthenticated(), c.signedIn);
        // The loop below indexes both lists by the same position, so a difference in length has to
        // end the test here.
        ASSERT_EQ(events.size(), c.events.size());
        // A search from position 0 backwards can match only at the start, so this is a prefix
        // test: "The local profile" accepts a longer error message that begins with it.
        for (std::size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].rfind(c.events[i], 0), 0u) << events[i];
        for (const char* l : c.lines) EXPECT_TRUE(cap.ContainsPart(l)) << l;
        const std::string device = engine::Device::DeviceUniqueIdentifier();
        const std::string id = SolidPlayerPrefs::GetString("PlayerUniqueID", "");
        // The stored identifier follows the sign-in: the profile's own 32 characters when it
        // succeeds, the device's when it does not.
        if (c.signedIn) {
            EXPECT_EQ(id, engine::GameServices::Local().id);
            EXPECT_EQ(id.size(), 32u);
            EXPECT_NE(id, device);
            EXPECT_EQ(SolidPlayerPrefs::GetInt("AutoConnectGameServices", -1), 1);
        } else {
            EXPECT_EQ(id, device);
        }
        if (std::string(c.name) == "~") {
            EXPECT_EQ(Support_Scenes::PlayerName, Localisation::Ltxt[1260]);
        } else if (*c.name) {
            // The name goes both into the running game and into the preferences, where it replaces
            // "Earlier". For the alias-only row that is "Brave-7", as an empty name falls back to
            // the alias.
            EXPECT_EQ(Support_Scenes::PlayerName, c.name);
            EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerMobileName", ""), c.name);
        } else if (c.autoConnect == 1 && !c.drmFree && c.available) {
            // The provisional name of an automatic sign-in.
            EXPECT_EQ(Support_Scenes::PlayerName, "Earlier");
        }
        engine::GameServices::SignOutLocal();
    }
}

TEST_F(SignInTest, ASignOutPutsTheDeviceIdentifierBackAndTheAnonymousName) {
    Listen();
    Norvane_GameServices::Norvane_GameServices_Connexion();
    Frames(2);
    ASSERT_TRUE(engine::GameServices::IsAuthenticated());
    // Capturing starts after the sign-in, so the line looked for belongs to the sign-out.
    engine::LogCapture cap;
    Norvane_GameServices::Norvane_GameServices_Deconnexion();
    Frames(2);
    EXPECT_FALSE(engine::GameServices::IsAuthenticated());
    EXPECT_TRUE(cap.Contains("Local user is signed out successfully!"));
    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), engine::Device::DeviceUniqueIdentifier());
    // A sign-out also turns automatic sign-in off, and with 0 stored the next start-up does not
    // connect by itself.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("AutoConnectGameServices", -1), 0);
    EXPECT_EQ(Support_Scenes::PlayerName, Localisation::Ltxt[1260]);
    EXPECT_EQ(events, (std::vector<std::string>{"connected", "disconnected"}));
}

TEST_F(SignInTest, TheCountersComeBackWholeFromTheProfileAfterASignIn) {
    // Progress is put straight into the profile, past the counters of Norvane_GameServices, and it
    // has to survive the sign-out that follows.
    engine::GameServices::SignInLocal();
    engine::GameServices::ReportProgress("NORVANE_ACHIEVEMENT_33", 50.0);
    // The profile stores percentages while the counters hold whole numbers: 7 of 50 is kept as 14%
    // and must come back as exactly 7. For achievement 33, 50% comes back as 5, so its goal is 10.
    engine::GameServices::ReportProgress("NORVANE_ACHIEVEMENT_18", 100.0 * 7 / 50);
    engine::GameServices::SignOutLocal();
    Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33 = 0;
    Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18 = 0;
    // Starts away from 0, so that reading back 0 proves the sign-in overwrote it.
    Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_19 = 4;
    Norvane_GameServices::Norvane_GameServices_Connexion();
    Frames(3);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33, 5.0);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18, 7.0);
    // A counter the profile holds nothing for reads back 0 from its list.
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_19, 0.0);
    engine::LogCapture cap;
    // One more battle takes the restored 5 to 6 out of 10, hence 60%. Had the counter stayed at 0,
    // this would have reported 10% over the better value.
    Norvane_GameServices::Update_Achievement_NbrBatailles(1);
    Frames(1);
    EXPECT_TRUE(cap.Contains("Percentage completed= 60%."));
    EXPECT_DOUBLE_EQ(engine::GameServices::GetProgress("NORVANE_ACHIEVEMENT_33"), 60.0);
}

TEST_F(SignInTest, TheMainMenuLoadedTwiceRunsTheStartUpOnceAndKeepsTheCounters) {
    // Forgets an instance an earlier test may have left, so the first load of the menu is a true
    // first start.
    MyGameServicesSingleton::instance = {};
    engine::LogCapture cap;
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    Frames(2);
    // Set between the two loads, as a value that a second start-up or a replaced component could
    // lose.
    Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32 = 3;
    MyGameServicesSingleton* kept = MyGameServicesSingleton::Instance();
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(engine_.scenes().LoadNow("MainMenu"));
    Frames(2);
    EXPECT_EQ(MyGameServicesSingleton::Instance(), kept);
    EXPECT_EQ(engine::FindObjectsOfType<Norvane_GameServices>().size(), 1u);
    std::size_t starts = 0;
    // Adds 1 for each line whose whole text matches, as a true comparison counts as 1.
    for (const auto& l : cap.Lines()) starts += l.text == "Norvane_GameServices Start";
    EXPECT_EQ(starts, 1u);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32, 3.0);
    // The kept object survives scene loads, so it is destroyed by hand while the engine still
    // exists, and the static reference to it is then cleared.
    engine::DestroyImmediate(kept->object());
    MyGameServicesSingleton::instance = {};
}

}  // namespace
}  // namespace norvane
