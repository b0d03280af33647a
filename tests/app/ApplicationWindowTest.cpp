/*
 * Covers the options that need a window and what the game does when it cannot have one. Parsing is
 * checked in-process; the rest starts the real program, either through RunGame or as a
 * ChildProcess where the environment has to be changed. A refused run is judged by its exit status
 * and by the screenshot file not being there.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "support/ChildProcess.h"
#include "support/RunProcess.h"
#include "support/TestAssets.h"

using norvane::Application;
using testing_support::ChildProcess;

namespace {

TEST(ApplicationWindowTest, ReadsScreenshotProbeAndGlyphOptions) {
    Application::Options o;
    std::string error;
    // --probe-pixel may be given more than once, and the pixels are kept in the order given. The
    // glyph text lies outside ASCII and must come through unchanged.
    ASSERT_TRUE(Application::ParseArguments({"--screenshot", "/tmp/a.png", "--probe-pixel", "10,20",
                                             "--probe-pixel", "0,799", "--glyph-check", "İğ"},
                                            o, error))
        << error;
    EXPECT_EQ(o.screenshot, "/tmp/a.png");
    // Stops the test on a wrong count, since the next two lines index the list.
    ASSERT_EQ(o.probePixels.size(), 2u);
    EXPECT_EQ(o.probePixels[0], std::make_pair(10, 20));
    EXPECT_EQ(o.probePixels[1], std::make_pair(0, 799));
    EXPECT_EQ(o.glyphCheck, "İğ");

    // The malformed pixels come with --screenshot, so the pixel text is the one thing wrong in
    // those rows. Without --screenshot a well-formed pixel is refused too.
    struct Bad {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot needs a window; it cannot be used with --headless"},
        {{"--screenshot", "a.png", "--probe-pixel", "10"},
         "--probe-pixel needs X,Y in whole pixels, not '10'"},
        {{"--screenshot", "a.png", "--probe-pixel", "-1,4"},
         "--probe-pixel needs X,Y in whole pixels, not '-1,4'"},
        {{"--screenshot", "a.png", "--probe-pixel", "1.5,4"},
         "--probe-pixel needs X,Y in whole pixels, not '1.5,4'"},
        {{"--probe-pixel", "1,4"}, "--probe-pixel needs --screenshot"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (auto& b : bad) {
        Application::Options opt;
        std::string err;
        EXPECT_FALSE(Application::ParseArguments(b.args, opt, err));
        EXPECT_EQ(err, b.error);
    }
}

// The clash is found in the arguments themselves, hence status 2, the same as for an unknown
// argument.
TEST(ApplicationWindowTest, HeadlessScreenshotIsRefused) {
    testing_support::TempDir dir;
    EXPECT_EQ(testing_support::RunGame({"--headless", "--screenshot", (dir.path() / "a.png").string(),
                                        "--data-dir", dir.path().string()}),
              2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
}

TEST(ApplicationWindowTest, WithoutADisplayTheGameRunsHeadlessAndRefusesScreenshots) {
    testing_support::TempDir dir;
    // A video driver that does not exist stands for a machine without any display.
    const auto env = ChildProcess::Environment({{"SDL_VIDEODRIVER", "no-such-driver"},
                                                {"DISPLAY", ""},
                                                {"WAYLAND_DISPLAY", ""},
                                                {"SDL_AUDIODRIVER", "dummy"}});
    ChildProcess run;
    ASSERT_TRUE(
        run.Start(testing_support::GameBinary(), {"--frames", "3", "--data-dir", dir.path().string()}, env));
    // Lacking a window is no failure for a plain run: it carries on headless and finishes its
    // three frames.
    EXPECT_EQ(run.Wait(), 0);
    const std::string log = ChildProcess::ReadFile(dir.path() / "norvane.log");
    EXPECT_NE(log.find("No window: running headless with the real clock"), std::string::npos) << log;
    EXPECT_NE(log.find("Norvane stopping"), std::string::npos) << log;

    // The same environment, now with a screenshot asked for.
    ChildProcess shot;
    ASSERT_TRUE(shot.Start(
        testing_support::GameBinary(),
        {"--frames", "1", "--screenshot", (dir.path() / "a.png").string(), "--data-dir", dir.path().string()},
        env));
    // Status 1 and not 2: the arguments are valid, and the run fails because there is no window to
    // take the picture from.
    EXPECT_EQ(shot.Wait(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.png"));
}

}  // namespace
