// The game run as a player runs it against the reference service: the menu stores the day's record, a run a
// month later starts the new season, and the calendar's journey on the challenge screen fetches challenge 1.
#include <gtest/gtest.h>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/PrefStore.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

// Three runs share one data folder, so each starts from the preferences the one before it left.
// Between runs the test opens that folder itself to read them.
TEST(DailyJourneyTest, TheMenuStoresTheDaysRecordANewMonthStartsASeasonAndTheCalendarFetchesAChallenge) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    // Declared outside the block because the player's ID is part of the keys checked after the
    // later runs.
    std::string id;
    {
        // The block closes both the first service and the view of the preferences before the game
        // is started again.
        testing_support::ServiceFixture march(2.0, {}, "2026-03-14");
        const std::string url = march.service().Address();
        ASSERT_EQ(testing_support::RunGame({"--headless", "--frames", "300", "--data-dir", dir, "--web-service", url}), 0);
        testing_support::ScopedUserData look(data.path());
        id = SolidPlayerPrefs::GetString("PlayerUniqueID", "");
        EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", 0), 14);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("numero_bataille", 0), 14);
        EXPECT_EQ(SolidPlayerPrefs::GetString("saison_date", ""), "03/31/2026");
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_saison" + id, 0), 15);
        // Plants points in the old season. The next run must bring them back to 0, which shows
        // that the season was really restarted.
        SolidPlayerPrefs::SetInt("Dailyrun_points" + id + "_3", 55);
        // The next run is a separate reader of the folder, so the planted points have to be
        // written out first.
        SolidPlayerPrefs::Save();
    }
    testing_support::ServiceFixture april(2.0, {}, "2026-04-14");
    const std::string url = april.service().Address();
    ASSERT_EQ(testing_support::RunGame({"--headless", "--frames", "300", "--data-dir", dir, "--web-service", url}), 0);
    {
        testing_support::ScopedUserData look(data.path());
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_saison" + id, 0), 16);
        // The fallback -1 tells a stored 0 from a missing key.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_points" + id + "_3", -1), 0);
    }
    ASSERT_EQ(testing_support::RunGame({"--headless", "--scene", "Dailyrun_Parametres", "--data-dir", dir, "--web-service",
                                        url, "--click", "Bouton_Calendrier", "--click", "Date_Calendrier_1", "--click",
                                        "Bouton_Fermeture_Calendrier"}),
              0);
    testing_support::ScopedUserData look(data.path());
    // Picking day 1 moves the battle number from 14 to 1, while defi_du_jour below stays at
    // today's 14.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("numero_bataille", 0), 1);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("bataille_du_jour", -1), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", 0), 14);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", 0), -1);
}

}  // namespace
}  // namespace norvane
