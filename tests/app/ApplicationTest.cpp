/*
 * Checks the command line and whole runs of the game. The parsing test calls ParseArguments
 * directly, while the others start the game with RunGame and judge it by its exit status and by
 * the log and preferences left in a temporary data folder. The statuses told apart are 0 for a
 * finished run, 1 for a scene that does not exist, 2 for a refused argument and 3 for a battle
 * without a winner.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "platform/PrefStore.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

using norvane::Application;

namespace {

TEST(ApplicationTest, ParsesTheCommandLine) {
    Application::Options o;
    std::string error;
    // "-5" must be taken as the value of --seed although it starts with a dash like an option.
    ASSERT_TRUE(Application::ParseArguments(
        {"--headless", "--scene", "MainMenu", "--frames", "12", "--data-dir", "/tmp/x", "--seed", "-5"}, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, -5);

    // Each row pairs arguments with the exact message. A negative frame count is refused, though a
    // negative seed is fine.
    struct Bad {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
        {{"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        {{"--fast"}, "unknown argument '--fast'"},
    };
    // Options and message are new for each row, so nothing carries over from the row before.
    for (auto& b : bad) {
        Application::Options opt;
        std::string err;
        EXPECT_FALSE(Application::ParseArguments(b.args, opt, err));
        EXPECT_EQ(err, b.error);
    }
}

TEST(ApplicationTest, HeadlessRunStopsAfterItsFramesAndLogsToTheDataFolder) {
    testing_support::TempDir dir;
    EXPECT_EQ(testing_support::RunGame({"--headless", "--frames", "3", "--data-dir", dir.path().string()}), 0);
    EXPECT_NE(testing_support::GameLog(dir.path()).find("Norvane stopping"), std::string::npos);

    EXPECT_EQ(testing_support::RunGame({"--headless", "--frames", "3", "--scene", "NoSuchScene", "--data-dir",
                                        dir.path().string()}),
              1);
    EXPECT_EQ(testing_support::RunGame({"--bogus"}), 2);
}

}  // namespace

namespace {

TEST(ApplicationTest, ASceneAskedForRunsAfterTheLaunchStartUp) {
    testing_support::TempDir dir;
    ASSERT_EQ(testing_support::RunGame({"--headless", "--frames", "3", "--scene", "BatailleTest", "--data-dir",
                                        dir.path().string()}),
              0);
    const std::string lines = testing_support::GameLog(dir.path());
    const auto splash = lines.find("Scene '_SplashMobile' loaded");
    const auto battle = lines.find("Scene 'BatailleTest' loaded");
    // Both positions must be real before they are compared: npos is the largest value, so a
    // missing battle line would pass the order check below.
    ASSERT_NE(splash, std::string::npos);
    ASSERT_NE(battle, std::string::npos);
    EXPECT_LT(splash, battle);
    // Asking for a scene replaces the menu that would otherwise follow the splash.
    EXPECT_EQ(lines.find("Scene 'MainMenu' loaded"), std::string::npos);
    EXPECT_NE(lines.find("SupportBatailles.Start MonNom BatailleTest"), std::string::npos);
}

}  // namespace

namespace {

// A battle the computer plays can hang: the run gives up after its frames with status 3.
TEST(ApplicationTest, ABattleWithoutAWinnerStopsAfterItsFramesWithStatus3) {
    testing_support::TempDir dir;
    // Nothing in this board test ever starts or ends the battle.
    EXPECT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--frames", "600", "--scene", "BatailleTest",
                                        "--data-dir", dir.path().string()}),
              3);
    const std::string log = testing_support::GameLog(dir.path());
    EXPECT_NE(log.find("No winner after 600 frames"), std::string::npos);
    EXPECT_NE(log.find("Norvane stopping"), std::string::npos);
}

// The run goes on past the winner, so what the game-over screen stores after the end is kept.
TEST(ApplicationTest, ABattlePlayedByTheComputerStopsAfterItsWinnerWithWhatTheEndStored) {
    testing_support::TempDir dir;
    // No --frames here: the run has to end by itself once the battle is won.
    ASSERT_EQ(testing_support::RunGame({"--headless", "--ai-both", "--seed", "3", "--scene", "GameOverSmoke",
                                        "--data-dir", dir.path().string()}),
              0);
    const std::string log = testing_support::GameLog(dir.path());
    const auto winner = log.find("Winner: ");
    ASSERT_NE(winner, std::string::npos);
    // The search starts at the winner's position, so a stopping line before it would not count.
    EXPECT_NE(log.find("Norvane stopping", winner), std::string::npos);
    engine::PrefStore store;
    ASSERT_TRUE(store.Open(dir.path() / "prefs.sqlite"));
    // The fallback 0 differs from the expected 1, so a key that was not stored fails the test.
    EXPECT_EQ(store.GetInt("GameOverSmoke_Nbr_Tentatives", 0), 1);
}

}  // namespace
