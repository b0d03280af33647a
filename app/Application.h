// Start-up of the executable: command line, data folder, engine, launch scene and the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WindowBackend.h"

namespace engine {
class Engine;
}

namespace norvane {

class Application {
public:
    struct Options {
        bool headless = false;
        bool drmFree = false;
        // The computer plays every side of a battle; the winner is logged and, headless, the game stops
        // 3 s of game time later.
        bool aiBoth = false;
        // Buttons clicked in order (`--click NAME`, repeatable).
        std::vector<std::string> clicks;
        std::optional<std::string> scene;
        std::optional<long long> frames;
        std::optional<std::string> dataDir;
        // The game's web service for this run (`--web-service URL`).
        std::optional<std::string> webService;
        // The publisher's news service for this run (`--news-service URL`).
        std::optional<std::string> newsService;
        std::optional<int> seed;
        bool help = false;
        // Draw the frames, write this PNG and stop (needs a window).
        std::optional<std::string> screenshot;
        // Screen pixels (y up) whose colours are printed once the screenshot is written.
        std::vector<std::pair<int, int>> probePixels;
        // Print the characters of this text that no font has a glyph for, and stop.
        std::optional<std::string> glyphCheck;
    };
    // Makes the desktop front end; empty in builds without one (everything then runs headless).
    using WindowFactory = std::function<std::unique_ptr<engine::WindowBackend>()>;

    // False with an error text when the command line cannot be read.
    static bool ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error);
    static int Main(int argc, char** argv, const WindowFactory& makeWindow = {});
    static int Run(const Options& options, const WindowFactory& makeWindow = {});
    static const char* LaunchScene(bool drmFree) { return drmFree ? "_SplashDRMfree" : "_SplashMobile"; }

private:
    static int GlyphCheck(const std::string& sample, const WindowFactory& makeWindow);
    // The frame loop; its exit status: 1 when a screenshot was asked for and could not be written, 3 when a
    // battle played by the computer had no winner or a click found no target before the frames ran out.
    static int Loop(const Options& options, engine::Engine& engine, engine::WindowBackend* window);
};

}  // namespace norvane
