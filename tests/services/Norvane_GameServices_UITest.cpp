/*
 * Drives the sign-in block of the main menu and compares what the player would see with the
 * expected looks. Most tests load the menu scene, let one frame run, click or call the panel, and
 * read all the visible state at once; a sign-in started by a click settles on the following frame.
 * The last two tests put the panel on a bare object and follow its periodic check through the
 * moves of NextTime. Edition, sign-in, availability and the singleton are process-wide, so the
 * fixture sets or restores them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "foundation/InitialisationMainMenu.h"
#include "services/MyGameServicesSingleton.h"
#include "services/Norvane_GameServices_UI.h"
#include "support/EventProbe.h"
#include "support/SceneFolder.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

class PanelTest : public ::testing::Test {
  protected:
    // The members are already built when this body runs, so the user data scope and the engine
    // exist before the preferences are written. The language is stored before the texts are
    // loaded, as the expected status lines are taken from the loaded table.
    PanelTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::GameServices::SignOutLocal();
        MyGameServicesSingleton::instance = {};
    }
    // This body runs before the members are destroyed, so the engine is still alive when the
    // singleton's object is removed. Clearing the pointer afterwards keeps the next test from
    // finding a destroyed instance.
    ~PanelTest() override {
        Support_Scenes::DRM_Free = false;
        engine::GameServices::SetAvailable(true);
        engine::GameServices::SignOutLocal();
        if (MyGameServicesSingleton* k = MyGameServicesSingleton::Instance()) engine::DestroyImmediate(k->object());
        MyGameServicesSingleton::instance = {};
    }
    // Returns null when the scene can't be loaded or holds no panel, so callers assert on the
    // result. The client is removed and the listener added before the frame is stepped; a
    // connection announced during that first frame is therefore counted too.
    Norvane_GameServices_UI* Menu() {
        if (!engine_.scenes().LoadNow("MainMenu")) return nullptr;
        // Without the record client: today's download keeps the daily button locked on its own.
        if (engine::SceneObject* client = engine::SceneObject::Find("Dailyrun_RequeteDB"))
            engine::DestroyImmediate(client);
        Norvane_GameServices_UI::OnPlayerConnectedE.Add(probes_.Get(), [this] { ++connectedEvents; });
        engine_.Step(1.0 / 60.0);
        return engine::FindObjectOfType<Norvane_GameServices_UI>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60.0);
    }

    // One look of the block, read from the scene.
    struct Look {
        // The connect button is read through its ancestors, the other objects by their own flag.
        // Hiding a parent of the connect button thus makes `connect` false even if the button's
        // own flag is still set.
        bool block, connect, disconnect, leaderboardShown, leaderboardUsable, dailyUsable;
        std::string status;
        // The defaulted comparison covers all the fields, status text included, so a single check
        // also catches changes to parts a test didn't mean to touch.
        bool operator==(const Look&) const = default;
    };
    static Look Read(const Norvane_GameServices_UI& p) {
        return {p.Block_GameServices->activeSelf(),
                p.Button_GameServiceConnexion->activeInHierarchy(),
                p.Button_GameServices_Deconnexion->activeSelf(),
                p.Bouton_Leaderboard->object()->activeSelf(),
                p.Bouton_Leaderboard->interactable(),
                p.Button_Dailyrun->interactable(),
                p.Text_GameService->text};
    }
    static std::string T(int slot) { return Localisation::Ltxt[slot]; }

    int connectedEvents = 0;
    // The daily button's state is followed here; its challenge screen stands in so that it can be usable.
    testing_support::ScopedSceneFolder scenes_{{}, {InitialisationMainMenu::kSceneDailyrun}};
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
    testing_support::EventProbes probes_;
};

TEST_F(PanelTest, TheLooksFollowTheSignInFromTheConnectButton) {
    Norvane_GameServices_UI* p = Menu();
    ASSERT_NE(p, nullptr);
    // Reads as: block and connect button shown, disconnect button hidden, leaderboard shown but
    // not usable, daily button usable, signed-out text.
    const Look signedOut{true, true, false, true, false, true, T(1263)};
    EXPECT_EQ(Read(*p), signedOut);
    EXPECT_EQ(p->Image_GameService->sprite, p->Sprite_GooglePlay);

    p->Click_Button_GameServiceConnexion();
    // Between the click and the next frame just two things differ from the signed-out look: the
    // status text, and the daily button, which is locked while the attempt is pending.
    Look connecting = signedOut;
    connecting.status = T(1261);
    connecting.dailyUsable = false;
    EXPECT_EQ(Read(*p), connecting);
    EXPECT_EQ(connectedEvents, 0);

    Frames(1);
    const std::string name = engine::GameServices::Local().alias;
    // Signed in, the block disappears and the disconnect button takes over, the leaderboard
    // becomes usable and the daily button is released. The status is the player's alias, a line
    // break and the connected text.
    const Look signedIn{false, false, true, true, true, true, name + "\n" + T(1262)};
    EXPECT_EQ(Read(*p), signedIn);
    EXPECT_EQ(connectedEvents, 1);
    EXPECT_FALSE(p->try_to_connect);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("AutoConnectGameServices", 0), 1);

    p->Click_Button_GameServiceDeconnexion();
    Frames(1);
    EXPECT_EQ(Read(*p), signedOut);
    // Still 1 after signing out: the event announces connections and doesn't fire for a
    // disconnection.
    EXPECT_EQ(connectedEvents, 1);
    // The diagnostic text stays hidden.
    EXPECT_FALSE(p->Text_Consol->object()->activeInHierarchy());
    EXPECT_NE(p->Text_Consol->text.find("***** Check_GameServices_Update disconnected\n"), std::string::npos);
}

TEST_F(PanelTest, AFailedSignInShowsTheSignedOutLookWithTheDailyButtonUsable) {
    Norvane_GameServices_UI* p = Menu();
    ASSERT_NE(p, nullptr);
    // Switched off after the menu has started, so the start-up still saw the services available
    // and the failure comes from the click alone.
    engine::GameServices::SetAvailable(false);
    p->Click_Button_GameServiceConnexion();
    EXPECT_FALSE(p->Button_Dailyrun->interactable());
    Frames(1);
    EXPECT_EQ(Read(*p), (Look{true, true, false, true, false, true, T(1263)}));
    EXPECT_EQ(connectedEvents, 0);
}

TEST_F(PanelTest, TheStoreFreeEditionHidesTheBlockAndTheLeaderboardAndChangesNothingMore) {
    // Has to precede Menu, since the start-up in its first frame is what hides the block and the
    // leaderboard.
    Support_Scenes::DRM_Free = true;
    Norvane_GameServices_UI* p = Menu();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Block_GameServices->activeSelf());
    EXPECT_FALSE(p->Bouton_Leaderboard->object()->activeSelf());
    const std::string status = p->Text_GameService->text;
    p->Check_GameServices_Update("connected");
    // 400 frames of 1/60 s are about 6.7 seconds, longer than the five-second period, so a
    // periodic check that was still running would have moved NextTime away from 0.
    Frames(400);
    EXPECT_EQ(p->Text_GameService->text, status);
    EXPECT_EQ(p->NextTime(), 0.0f);
    EXPECT_EQ(connectedEvents, 0);
}

// The game times at which the periodic check ran, read from the moves of `nexttime`.
std::vector<double> CheckTimes(engine::Engine& engine, Norvane_GameServices_UI* p, double seconds, double frame) {
    std::vector<double> at;
    float last = p->NextTime();
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
        engine.Step(frame);
        // A check moves nexttime forward by 5, so the distance it moved tells how many ran. A jump
        // from 40 to 50 within one frame is recorded as two entries with the same time.
        for (float n = p->NextTime(); last < n; last += 5.0f) at.push_back(engine::Time::time());
    }
    return at;
}

TEST_F(PanelTest, ChecksRunFromTheFirstFrameEveryFiveSecondsPlusOneTwoSecondsAfterEachRefresh) {
    auto* p = engine::CreateObject("Panel")->AddComponent<Norvane_GameServices_UI>();
    const auto at = CheckTimes(engine_, p, 16.0, 0.5);
    // With half-second frames: the check at 0.5 moves nexttime to 5, the refresh's own check at
    // 2.5 moves it to 10, and the next ones wait until the time has passed 10 and then 15. Halves
    // are exact in binary, so the times can be compared for equality.
    EXPECT_EQ(at, (std::vector<double>{0.5, 2.5, 10.5, 15.5}));
}

TEST_F(PanelTest, ABlockCreatedAtSixtySecondsChecksOnEveryFrameUntilItCatchesUp) {
    while (engine::Time::time() < 60.0) engine_.Step(0.25);
    auto* p = engine::CreateObject("Panel")->AddComponent<Norvane_GameServices_UI>();
    const auto at = CheckTimes(engine_, p, 6.0, 0.25);
    // Counts the gaps below 0.3 s, just above the 0.25 s frame, from the start of the list; n such
    // gaps join n + 1 checks. Moving from 0 past 60 in steps of 5 takes about 13 checks, hence the
    // bounds of 12 and 14.
    std::size_t consecutive = 0;
    while (consecutive + 1 < at.size() && at[consecutive + 1] - at[consecutive] < 0.3) ++consecutive;
    // nexttime climbs from 0 past 60 by one check a frame (the refresh's extra check among them).
    EXPECT_GE(consecutive + 1, 12u);
    EXPECT_LE(consecutive + 1, 14u);
    EXPECT_GT(p->NextTime(), 60.0f);
    // Guards the index used next: there must be one more check after the run. Once nexttime has
    // reached 65, it comes just after 65 seconds, inside the 6 seconds observed.
    ASSERT_GE(at.size(), consecutive + 2);
    EXPECT_GT(at[consecutive + 1] - at[consecutive], 1.0);
}

}  // namespace
}  // namespace norvane
