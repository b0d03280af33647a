/*
 * Runs the Norvane_GameServices facade against the engine's local game services and checks what it
 * leaves in the preferences, the log and the achievement store. The facade's switches and counters
 * are static, as are the services' availability and sign-in, so a test that changes one puts it
 * back or resets it before relying on it. Two paths are covered: the start-up, which needs an
 * object and one engine frame, and the static achievement calls, which need neither. Progress
 * completions are delivered by a later engine step, so tests that look for their log lines step
 * the engine first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The edition flag is static and outlives the fixture, so the destructor clears it. Otherwise a
// test that sets it would leave the following ones in the store-free edition, where achievements
// are ignored.
class Norvane_GameServicesTest : public ::testing::Test {
  protected:
    ~Norvane_GameServicesTest() override { Support_Scenes::DRM_Free = false; }

    // The facade's start-up runs when its object starts, at the next frame.
    void StartFacade() {
        engine::CreateObject("GameServices")->AddComponent<Norvane_GameServices>();
        engine_.Step(1.0 / 60.0);
    }

    // Declared before the engine so that it is built first and destroyed last: the user data scope
    // still stands while the engine and its objects are torn down.
    testing_support::ScopedUserData data_;
    engine::Engine engine_;
};

TEST_F(Norvane_GameServicesTest, StoreFreeEditionStoresTheDeviceIdentifierAndPlatformCode) {
    // Must be set before StartFacade, because the start-up decides between its branches during the
    // frame stepped there.
    Support_Scenes::DRM_Free = true;
    engine::LogCapture cap;
    StartFacade();
    const std::string id = engine::Device::DeviceUniqueIdentifier();
    EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), id);
    // The default of -1 differs from the expected 3, so a key that was never written fails the
    // check instead of passing by accident.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_plateforme", -1), 3);
    EXPECT_TRUE(cap.Contains("Norvane_GameServices Start"));
    EXPECT_TRUE(cap.Contains("MON ID " + id));
    EXPECT_FALSE(cap.Contains("Initialisation du Game Service Mobile"));
}

TEST_F(Norvane_GameServicesTest, WithoutPlatformServicesTheStartUpKeepsStoredValuesAndFillsOnlyEmptyOnes) {
    // Availability belongs to the services and not to this fixture, whose destructor leaves it
    // alone. The test therefore switches it back on in its last statement.
    engine::GameServices::SetAvailable(false);
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int platform;        // -1: nothing stored
    };
    const std::string id = engine::Device::DeviceUniqueIdentifier();
    // The first case has both values stored and expects "earlier" and 5 to survive. The second
    // deletes both keys and expects the device identifier and 3. The deletion is needed because
    // the first pass leaves its values behind in the same preferences.
    for (const Case& c : {Case{"earlier", 5}, Case{nullptr, -1}}) {
        c.stored ? SolidPlayerPrefs::SetString("PlayerUniqueID", c.stored) : SolidPlayerPrefs::DeleteKey("PlayerUniqueID");
        c.platform >= 0 ? SolidPlayerPrefs::SetInt("Dailyrun_plateforme", c.platform)
                        : SolidPlayerPrefs::DeleteKey("Dailyrun_plateforme");
        // A new capture for each pass, so the "not available" line of the first start-up can't
        // satisfy the check of the second.
        engine::LogCapture cap;
        StartFacade();
        EXPECT_TRUE(cap.Contains("Game Service not available"));
        EXPECT_FALSE(Norvane_GameServices::MobileServices_isAvailable);
        EXPECT_EQ(SolidPlayerPrefs::GetString("PlayerUniqueID", ""), c.stored ? c.stored : id);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_plateforme", -1), c.platform >= 0 ? c.platform : 3);
    }
    engine::GameServices::SetAvailable(true);
}

TEST_F(Norvane_GameServicesTest, AchievementsAreKeptForASignedInPlayerOnlyAndOutsideTheStoreFreeEdition) {
    struct Case {
        bool signedIn;
        bool drmFree;
        bool unlocked;
    };
    // Signed out, signed in under the store-free edition, and signed in normally. The counter
    // starts at 30 and rises by one per case, so the cases use achievements 30, 31 and 32 and an
    // unlock in one can't be mistaken for an unlock in another. Just 32 ends up unlocked, which is
    // the one read again below.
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
    // The refused increment must leave no trace: the two accepted ones give 2 + 3 = 5, while a
    // total of 7 would mean that the signed-out call had been counted too.
    EXPECT_FALSE(engine::GameServices::IncrementAchievement("steps", 2));
    engine::GameServices::SignInLocal();
    EXPECT_TRUE(engine::GameServices::IncrementAchievement("steps", 2));
    EXPECT_TRUE(engine::GameServices::IncrementAchievement("steps", 3));
    EXPECT_EQ(engine::GameServices::GetAchievementSteps("steps"), 5);
    engine::GameServices::SignOutLocal();
}

// Fresh in-memory counters for a test of the incremental achievements.
void ResetCounters() {
    // The counters are static doubles that keep their values from one test to the next. Without
    // this reset the expected percentages would depend on which tests ran before.
    for (double* c : {&Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_19,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_20,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_24,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_25,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_27,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_28,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33,
                      &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_54})
        *c = 0;
}

// Turns a number of steps into the percentage the services store, using the step count they hold
// for that achievement. With a count of 200, for instance, 3 steps give 3 / 200 * 100 = 1.5. The
// steps are a double, so the division keeps its fraction.
double Percent(const std::string& id, double steps) {
    return steps / engine::GameServices::GetAchievementStepCount(id) * 100.0;
}

TEST_F(Norvane_GameServicesTest, CounterOperationsAddToTheirCountersAndReportEachInOrder) {
    ResetCounters();
    engine::GameServices::SignInLocal();
    struct Case {
        void (*op)(int);
        std::vector<std::string> ids;
    };
    // Pairs each operation with the achievements it feeds, in the order their reports must appear.
    // No identifier occurs in two rows, so the counters need no reset between cases.
    const Case cases[] = {
        {&Norvane_GameServices::Update_Achievement_NbrEnnemisTues, {"18", "19", "20", "54"}},
        {&Norvane_GameServices::Update_Achievement_NbrTrollsTues, {"32"}},
        {&Norvane_GameServices::Update_Achievement_NbrBatailles, {"33"}},
        {&Norvane_GameServices::Update_Achievement_NbrTuesMachine, {"27", "28"}},
        {&Norvane_GameServices::Update_Achievement_NbrSoins, {"24", "25"}},
    };
    for (const Case& c : cases) {
        engine::LogCapture cap;
        // Two calls, 2 and then 1, show that amounts accumulate: the progress must match 3 steps,
        // not the 1 of the latest call.
        c.op(2);
        c.op(1);
        // The completions arrive on the next frame.
        engine_.Step(1.0 / 60.0);
        std::size_t last = 0;
        for (const std::string& n : c.ids) {
            const std::string id = "NORVANE_ACHIEVEMENT_" + n;
            EXPECT_NEAR(engine::GameServices::GetProgress(id), Percent(id, 3), 1e-4) << id;
            // Reported right after each addition, in the counters' order.
            std::size_t at = 0;
            bool found = false;
            // The scan doesn't stop at the first match, so the index ends on the last completion
            // line for this achievement, the one from the second call. Comparing these last
            // positions gives the order of reports within a single call.
            for (std::size_t i = 0; i < cap.Lines().size(); ++i)
                if (cap.Lines()[i].text.find("GID= " + id + " finished successfully.") != std::string::npos) {
                    at = i;
                    found = true;
                }
            EXPECT_TRUE(found) << id;
            // Equality has to be allowed because the previous position starts at 0 and the first
            // report may itself be the first captured line.
            EXPECT_GE(at, last) << id;
            last = at;
        }
    }
    // Read after all five operations have run: still 2 + 1, so the four later ones added nothing
    // to this counter.
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_54, 3.0);
    engine::GameServices::SignOutLocal();
}

TEST_F(Norvane_GameServicesTest, CountersStayStillWhileNobodyIsSignedInOrInTheStoreFreeEdition) {
    ResetCounters();
    // Each condition is tried alone: first signed out in the normal edition, then signed in with
    // the store-free flag set. Either one must be enough to stop the counting.
    engine::GameServices::SignOutLocal();
    Norvane_GameServices::Update_Achievement_NbrEnnemisTues(4);
    engine::GameServices::SignInLocal();
    Support_Scenes::DRM_Free = true;
    Norvane_GameServices::Update_Achievement_NbrBatailles(4);
    Support_Scenes::DRM_Free = false;
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18, 0.0);
    EXPECT_EQ(Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33, 0.0);
    EXPECT_EQ(engine::GameServices::GetProgress("NORVANE_ACHIEVEMENT_18"), 0.0);
    // The progress lost meanwhile is not made up later.
    Norvane_GameServices::Update_Achievement_NbrEnnemisTues(1);
    // One step is expected, not five: the 4 passed while signed out were dropped and not queued
    // for the next sign-in.
    EXPECT_NEAR(engine::GameServices::GetProgress("NORVANE_ACHIEVEMENT_18"),
                Percent("NORVANE_ACHIEVEMENT_18", 1), 1e-4);
    engine::GameServices::SignOutLocal();
}

TEST_F(Norvane_GameServicesTest, AnIdentifierWithoutStepsReportsNothingAndSaysSo) {
    engine::GameServices::SignInLocal();
    engine::LogCapture cap;
    // Calls the shared step routine directly with an identifier the services don't know. Its step
    // count comes back as -1, and dividing by that would turn 2 steps into -200 percent, so
    // nothing may be reported.
    Norvane_GameServices::Update_Achievement_Steps("NORVANE_ACHIEVEMENT_999", 2);
    // Gives a wrongly sent report the frame it would need to complete, so the checks for its
    // absence mean something.
    engine_.Step(1.0 / 60.0);
    EXPECT_TRUE(cap.Contains("Achievement NORVANE_ACHIEVEMENT_999 has -1 steps; nothing reported"));
    EXPECT_FALSE(cap.ContainsPart("Request to report progress"));
    EXPECT_EQ(engine::GameServices::GetProgress("NORVANE_ACHIEVEMENT_999"), 0.0);
    engine::GameServices::SignOutLocal();
}

}  // namespace
}  // namespace norvane
