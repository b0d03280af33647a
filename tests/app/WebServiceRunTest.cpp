/*
 * Runs the built game as separate processes against a service held by the fixture, and judges each
 * run by its exit code, the stored keys, the game log and the requests the service received. The
 * runs of a test share one data directory, so each starts from what the previous one stored. Their
 * order therefore matters: first start, sign-in, automatic reconnect, sign-out, then a battle.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "support/RunProcess.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"

namespace norvane {
namespace {

// Headless runs of the built game against the reference service on a free port.
class WebServiceRunTest : public ::testing::Test {
  protected:
    int Run(std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless", "--data-dir", dir_.path().string(), "--web-service",
                                         service_.service().Address()};
        // Appended last, so each run has the same data directory and service address whatever a
        // test adds.
        args.insert(args.end(), extra.begin(), extra.end());
        return testing_support::RunGame(args);
    }
    // The stored keys, read as the next run would read them.
    std::string Id() {
        testing_support::ScopedUserData data(dir_.path());
        return SolidPlayerPrefs::GetString("PlayerUniqueID", "");
    }
    int AutoConnect() {
        testing_support::ScopedUserData data(dir_.path());
        // The default of -1 keeps a key that was not stored apart from a stored 0 or 1.
        return SolidPlayerPrefs::GetInt("AutoConnectGameServices", -1);
    }
    std::string Device() {
        std::ifstream in(dir_.path() / "device-id");
        std::string id;
        std::getline(in, id);
        return id;
    }

    testing_support::ServiceFixture service_;
    testing_support::TempDir dir_;
};

TEST_F(WebServiceRunTest, SignInSignOutAndABattlesStatisticsFromTheCommandLine) {
    ASSERT_EQ(Run({"--frames", "300"}), 0);
    const std::string device = Device();
    ASSERT_EQ(device.size(), 32u);
    // Before the first sign-in the player's id is the device id.
    EXPECT_EQ(Id(), device);

    ASSERT_EQ(Run({"--frames", "300", "--click", "Button_GameServiceConnexion"}), 0);
    const std::string profile = Id();
    EXPECT_EQ(profile.size(), 32u);
    EXPECT_NE(profile, device);
    EXPECT_EQ(AutoConnect(), 1);

    // No click this time: the sign-in has to come from the flag stored as 1 by the run before.
    ASSERT_EQ(Run({"--frames", "300"}), 0);
    EXPECT_NE(testing_support::GameLog(dir_.path()).find("[info] Autoconnect"), std::string::npos);
    EXPECT_EQ(Id(), profile);

    ASSERT_EQ(Run({"--frames", "300", "--click", "Button_GameServices_Deconnexion"}), 0);
    EXPECT_EQ(Id(), device);
    EXPECT_EQ(AutoConnect(), 0);

    // Drops the requests of the four earlier runs, so the count below covers the battle alone.
    service_.hooks().ClearRequests();
    ASSERT_EQ(Run({"--ai-both", "--seed", "7", "--scene", "Campagne1_Bataille_12"}), 0);
    const std::string log = testing_support::GameLog(dir_.path());
    ASSERT_NE(log.find("Winner: "), std::string::npos);
    const bool won = log.find("Winner: 0") != std::string::npos;
    const auto requests = service_.hooks().Requests();
    // The test accepts either result of the battle: 7 requests when side 0 wins, otherwise 4.
    EXPECT_EQ(requests.size(), won ? 7u : 4u);
    for (const auto& r : requests) {
        EXPECT_EQ(r.path, "/stats/index.php");
        // Signing out put the device id back, so the statistics go out under it and not under the
        // profile.
        EXPECT_EQ(r.Value("user"), device);
    }
    EXPECT_TRUE(service_.service().Stats().Aggregate("average", "map12_duree").has_value());
    EXPECT_EQ(service_.service().Stats().Counter(won ? "map12_victoires" : "map12_defaites"), 1.0);
}

TEST_F(WebServiceRunTest, ThePracticeBattleSendsNothing) {
    ASSERT_EQ(Run({"--ai-both", "--seed", "7", "--scene", "Bataille_Test"}), 0);
    const std::string log = testing_support::GameLog(dir_.path());
    EXPECT_NE(log.find("Winner: "), std::string::npos);
    EXPECT_NE(log.find("Analytics_Norvane: no statistics for the scene Bataille_Test"), std::string::npos);
    EXPECT_TRUE(service_.hooks().Requests().empty());
}

}  // namespace
}  // namespace norvane
