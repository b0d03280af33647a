#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Application.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

using norvane::Application;

namespace {

TEST(ApplicationTest, ParsesTheCommandLine) {
    Application::Options o;
    std::string error;
    ASSERT_TRUE(Application::ParseArguments(
        {"--headless", "--scene", "MainMenu", "--frames", "12", "--data-dir", "/tmp/x", "--seed", "-5"}, o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, -5);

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
    std::ifstream log(dir.path() / "norvane.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("Norvane stopping"), std::string::npos);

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
    std::ifstream log(dir.path() / "norvane.log");
    std::stringstream text;
    text << log.rdbuf();
    const std::string lines = text.str();
    const auto splash = lines.find("Scene '_SplashMobile' loaded");
    const auto battle = lines.find("Scene 'BatailleTest' loaded");
    ASSERT_NE(splash, std::string::npos);
    ASSERT_NE(battle, std::string::npos);
    EXPECT_LT(splash, battle);
    EXPECT_EQ(lines.find("Scene 'MainMenu' loaded"), std::string::npos);
    EXPECT_NE(lines.find("SupportBatailles.Start MonNom BatailleTest"), std::string::npos);
}

}  // namespace
