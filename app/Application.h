// Start-up of the executable: command line, data folder, engine, launch scene and the frame loop.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace norvane {

class Application {
public:
    struct Options {
        bool headless = false;
        bool drmFree = false;
        std::optional<std::string> scene;
        std::optional<long long> frames;
        std::optional<std::string> dataDir;
        std::optional<int> seed;
        bool help = false;
    };

    // False with an error text when the command line cannot be read.
    static bool ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error);
    static int Main(int argc, char** argv);
    static int Run(const Options& options);
    static const char* LaunchScene(bool drmFree) { return drmFree ? "_SplashDRMfree" : "_SplashMobile"; }
};

}  // namespace norvane
