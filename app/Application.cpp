#include "app/Application.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <thread>

#include "app/GameComponents.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"

namespace norvane {
namespace {

const char* kUsage =
    "usage: norvane [--headless] [--scene NAME] [--frames N] [--data-dir DIR] [--seed N] [--drm-free]\n";

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool Application::ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--drm-free") {
            out.drmFree = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            out.scene = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (a == "--seed") {
            int n = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, n)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            out.seed = n;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    return true;
}

int Application::Main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::string error;
    if (!ParseArguments(args, options, error)) {
        std::cerr << "norvane: " << error << '\n' << kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << kUsage;
        return 0;
    }
    return Run(options);
}

int Application::Run(const Options& options) {
    using engine::Log;
    if (options.dataDir) engine::Paths::SetUserDataDir(*options.dataDir);
    Log::SetFile(engine::Paths::UserDataDir() / "norvane.log");
    Log::Info("Norvane " + engine::Device::Version() + " starting" + (options.headless ? " headless" : ""));

    if (options.seed)
        engine::Random::InitState(*options.seed);
    else
        engine::Random::InitState(static_cast<int>(
            std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff));

    engine::Engine::Config config;
    config.headless = options.headless;
    config.realClock = !options.headless;
    engine::Engine engine(config);
    RegisterGameComponents();
    engine::Device::ClearQuit();

    const std::string first = options.scene ? *options.scene : LaunchScene(options.drmFree);
    if (!engine.scenes().LoadNow(first)) {
        engine::PrefStore::ResetDefault();
        Log::SetFile({});
        return 1;
    }

    constexpr double kFrame = 1.0 / 60.0;
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        if (options.headless) {
            engine.Step(kFrame);
        } else {
            engine.Frame();
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
        if (engine::Device::QuitRequested()) break;
    }
    Log::Info("Norvane stopping");
    // A normal quit keeps what was written, saved or not.
    engine::PrefStore::ResetDefault();
    Log::SetFile({});
    return 0;
}

}  // namespace norvane
