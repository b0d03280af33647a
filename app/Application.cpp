/*
 * Turns the command line into one run of the game and an exit status. Main parses the arguments
 * into Options and hands them to Run, which sets up data folder, log, random numbers, window and
 * engine in that order, loads the launch scene and gives control to Loop. Loop draws or steps
 * frames until the player quits, the requested clicks and battle are done, or the frames run out.
 * BattleLog lives as long as the engine does and passes the winner's time to Loop through a
 * static.
 */
#include "app/Application.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/ClickJourney.h"
#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Initialisation.h"
#include "platform/Assets.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrefStore.h"
#include "platform/Random.h"
#include "platform/RenderBackend.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "services/OnlineSettings.h"
#include "units/AbilityManagerUnit.h"
#include "units/Unit.h"

namespace norvane {
namespace {

// Goes to the error stream after a bad argument and to the standard output for --help.
const char* kUsage =
    "usage: norvane [--headless] [--scene NAME] [--frames N] [--data-dir DIR] [--seed N] [--drm-free] [--ai-both]\n"
    "               [--web-service URL] [--news-service URL]\n"
    "               [--click NAME]... [--screenshot FILE [--probe-pixel X,Y]...] [--glyph-check TEXT]\n";

// Game time given to each headless step, so 60 steps make one second however fast the machine is.
// It is also the pacing period of a run that wanted a window and got none.
constexpr double kFrame = 1.0 / 60.0;
// Frames drawn before a screenshot when --frames is not given.
constexpr long long kScreenshotFrames = 2;
// A headless battle played by the computer that has no winner by then is taken as hung.
constexpr long long kBattleFrameBound = 200000;
// Game time a run goes on after its winner, and after its last click, so the steps that follow have run.
constexpr double kAfterWinner = 3.0;
constexpr double kAfterClicks = 5.0;
// Exit status when the frames ran out before the clicks or the battle were done, kept apart from 1
// (start or screenshot failed) and 2 (bad command line).
constexpr int kStatusUnfinished = 3;

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars stops at the first character it cannot use without calling that an error, so the
    // end test below is what refuses trailing text: "12x" yields 12 and still returns false. Empty
    // text, a leading blank or plus sign and a value too large for T are refused too. After false,
    // out may already have been written.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first comma, so "3,4,5" fails because "4,5" is not a whole number, and "10," fails
// on its empty second half. Negative coordinates are refused; out may be half filled on false.
bool ParsePoint(const std::string& text, std::pair<int, int>& out) {
    const auto comma = text.find(',');
    return comma != std::string::npos && ParseNumber(text.substr(0, comma), out.first) &&
           ParseNumber(text.substr(comma + 1), out.second) && out.first >= 0 && out.second >= 0;
}

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255. There is no
// clamping, so v has to lie in 0 to 1.
int Channel(float v) { return static_cast<int>(v * 255.0f + 0.5f); }

// With --ai-both the battle is told move by move, so two runs with the same seed can be compared.
struct BattleLog {
    // Game time of the last "Winner: " line; negative before any.
    static inline double winnerAt = -1.0;

    // The static is reset even when the log is off, so a second Run in one process does not see
    // the first one's winner. Without --ai-both nothing sets it afterwards. The object's address
    // is the key under which the handlers are added and later removed.
    explicit BattleLog(bool on) {
        winnerAt = -1.0;
        if (!on) return;
        GameControl::onGameOverE.Add(this, [](int winner) {
            engine::Log::Info("Winner: " + std::to_string(winner));
            winnerAt = engine::Time::time();
        });
        // The position comes from the tile, so a unit without one is not reported.
        Unit::onUnitFinDeMVTE.Add(this, [](Unit* u) {
            if (u && u->tile)
                engine::Log::Info("Move: " + u->unitName + " of faction " + std::to_string(u->factionID) + " to " +
                                  std::to_string(static_cast<int>(u->tile->x)) + "," +
                                  std::to_string(static_cast<int>(u->tile->z)));
        });
        Unit::onUnitDestroyedE.Add(this, [](Unit* u) {
            if (u) engine::Log::Info("Fallen: " + u->unitName + " of faction " + std::to_string(u->factionID));
        });
        AbilityManagerUnit::onAbilityActivatedE.Add(this, [] { engine::Log::Info("Ability cast"); });
        // Units placed before play are the armies; later ones are returns, reinforcements and summons.
        FactionManager::onInsertUnitE.Add(this, [](Unit* u) {
            if (u && GameControl::GetGamePhase() == _GamePhase::Play)
                engine::Log::Info("Joined: " + u->unitName + " of faction " + std::to_string(u->factionID));
        });
    }
    // The events are static and outlive this object; handlers left behind would make a later Run
    // in the same process log its lines twice.
    ~BattleLog() {
        GameControl::onGameOverE.Remove(this);
        Unit::onUnitFinDeMVTE.Remove(this);
        Unit::onUnitDestroyedE.Remove(this);
        AbilityManagerUnit::onAbilityActivatedE.Remove(this);
        FactionManager::onInsertUnitE.Remove(this);
    }
    // Handlers are registered under this object's address, so a copy would be a key with nothing
    // behind it.
    BattleLog(const BattleLog&) = delete;
    BattleLog& operator=(const BattleLog&) = delete;
};

}  // namespace

// Reads the arguments once from left to right. An option given twice keeps its last value, while
// --click and --probe-pixel add to their lists. It stops at the first bad argument, leaving out
// partly filled, so out must not be used after false.
bool Application::ParseArguments(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it again as an option: "--scene --headless" asks for a scene named "--headless".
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
        } else if (a == "--ai-both") {
            out.aiBoth = true;
        } else if (a == "--drm-free") {
            out.drmFree = true;
        } else if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--scene") {
            if (!value(v)) return false;
            out.scene = v;
        } else if (a == "--web-service") {
            if (!value(v)) return false;
            out.webService = v;
        } else if (a == "--news-service") {
            if (!value(v)) return false;
            out.newsService = v;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            out.dataDir = v;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return false;
            // Zero passes; Loop then runs no frame at all.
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
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            out.screenshot = v;
        } else if (a == "--probe-pixel") {
            std::pair<int, int> p;
            if (!value(v)) return false;
            if (!ParsePoint(v, p)) {
                error = "--probe-pixel needs X,Y in whole pixels, not '" + v + "'";
                return false;
            }
            out.probePixels.push_back(p);
        } else if (a == "--click") {
            if (!value(v)) return false;
            out.clicks.push_back(v);
        } else if (a == "--glyph-check") {
            if (!value(v)) return false;
            out.glyphCheck = v;
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // Pairs of options are checked after the loop, so their order on the command line does not
    // matter. Run still has to test that the window really opened.
    if (out.screenshot && out.headless) {
        error = "--screenshot needs a window; it cannot be used with --headless";
        return false;
    }
    if (!out.probePixels.empty() && !out.screenshot) {
        error = "--probe-pixel needs --screenshot";
        return false;
    }
    return true;
}

// Needs argc of at least 1, since the program's own name is skipped. Help is answered only when
// the whole line could be read, so "--help" beside an unknown argument is still status 2. Neither
// case touches the data folder or the log.
int Application::Main(int argc, char** argv, const WindowFactory& makeWindow) {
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
    return Run(options, makeWindow);
}

// Makes a front end only for its fonts and does not open it. Status 1 means either that there are
// no fonts or that some character lacks a glyph; the printed text tells which.
int Application::GlyphCheck(const std::string& sample, const WindowFactory& makeWindow) {
    std::unique_ptr<engine::WindowBackend> fonts = makeWindow ? makeWindow() : nullptr;
    if (!fonts) {
        std::cout << "glyph check: this build has no fonts\n";
        return 1;
    }
    const std::u32string missing = fonts->MissingGlyphs(sample);
    for (char32_t c : missing) {
        char code[16];
        // At least four hexadecimal digits: the letter A prints as U+0041, a character beyond four
        // digits simply gets longer. Eight digits still fit the buffer.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        std::cout << "missing " << code << '\n';
    }
    std::cout << (missing.empty() ? "glyph check: every character has a glyph\n"
                                  : "glyph check: " + std::to_string(missing.size()) + " without a glyph\n");
    return missing.empty() ? 0 : 1;
}

// Quitting or finishing returns 0 from inside the loop at once; all the code below the loop is for
// a run whose frames ran out.
int Application::Loop(const Options& options, engine::Engine& engine, engine::WindowBackend* window) {
    // -1 means no bound. --frames comes first, then the two frames of a screenshot, then the bound
    // for headless battles and clicks: 200000 steps of 1/60 s are about 3333 s of game time.
    long long frames = -1;
    if (options.frames) frames = *options.frames;
    if (options.screenshot && !options.frames) frames = kScreenshotFrames;
    if (frames < 0 && options.headless && (options.aiBoth || !options.clicks.empty())) frames = kBattleFrameBound;

    std::unique_ptr<ClickJourney> journey;
    if (!options.clicks.empty()) journey = std::make_unique<ClickJourney>(options.clicks);
    // Without a GameControl there is no battle to wait for, so clicks that stay in the menus can
    // still finish under --ai-both.
    const auto battleUnderWay = [] {
        return GameControl::instance && GameControl::GetGamePhase() != _GamePhase::Over;
    };
    // Whether the run has done what it was asked: its clicks, and headless under --ai-both its battle.
    const auto finished = [&] {
        const double now = engine::Time::time();
        const double winner = BattleLog::winnerAt;
        if (journey) {
            if (!journey->Done()) return false;
            if (options.aiBoth && battleUnderWay()) return false;
            // A winner from before the last click adds no wait. With the last click at 40 s and
            // the winner at 44 s the run ends at 47 s; with no winner it would end at 45 s.
            if (winner > journey->LastClickTime() && now < winner + kAfterWinner) return false;
            return now >= journey->LastClickTime() + kAfterClicks;
        }
        // Without clicks, only a headless battle ends the run by itself; an --ai-both run started
        // without --headless goes on until it is quit or its frames run out.
        return options.aiBoth && options.headless && winner >= 0 && now >= winner + kAfterWinner;
    };

    // With vsync the display paces the loop; the limiter then only catches a display that does not wait.
    const double period = window ? window->FramePeriod() : kFrame;
    // On a 60 Hz display the period is 16.7 ms and the limiter's step 15 ms, so the display's own
    // wait is the longer one and the sleep below has nothing to add.
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(window && window->PacedByDisplay() ? period * 0.9 : period));
    auto next = std::chrono::steady_clock::now();
    long long frame = 0;
    for (; frames < 0 || frame < frames; ++frame) {
        if (journey) journey->BeforeFrame();
        // The option decides here, not the window: a run that failed to open one still goes
        // through Frame and is paced by the clock.
        if (options.headless) {
            engine.Step(kFrame);
        } else {
            engine.Frame();
            // The deadline moves by whole steps rather than from the current time, so a sleep that
            // lasts a little too long is made up in the next frame.
            next += step;
            const auto now = std::chrono::steady_clock::now();
            // After a stall the loop picks up from now instead of racing to catch up.
            if (next + 2 * step < now)
                next = now;
            else
                std::this_thread::sleep_until(next);
        }
        if (engine::Device::QuitRequested() || finished()) return 0;
    }
    // Reported before a missing winner, since a battle may not even have started while a click is
    // still waiting.
    if (journey && !journey->Done()) {
        engine::Log::Error("Click target " + journey->Waiting() + " not found");
        return kStatusUnfinished;
    }
    if (options.aiBoth && BattleLog::winnerAt < 0) {
        engine::Log::Error("No winner after " + std::to_string(frame) + " frames");
        return kStatusUnfinished;
    }
    if (!options.screenshot) return 0;

    // An absolute path, so the renderer, the probe and the error text all name the same file.
    const std::filesystem::path file = std::filesystem::absolute(*options.screenshot);
    if (!engine::RenderBackend::Current().Capture(file)) {
        std::cerr << "norvane: the screenshot " << file.string() << " could not be written\n";
        return 1;
    }
    if (options.probePixels.empty() || !window) return 0;
    std::vector<engine::Vector2> points;
    // Half a pixel is added to reach the pixel's centre: 10,20 is sampled at 10.5,20.5, away from
    // the edges it shares with its neighbours.
    for (const auto& [x, y] : options.probePixels)
        points.emplace_back(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    engine::WindowBackend::ImageProbe probe;
    // The probe is given the file just written, so the capture has to come first.
    if (!window->ProbeImage(file, points, probe)) return 1;
    std::cout << "screenshot " << probe.width << ' ' << probe.height << " colours " << probe.colours << '\n';
    // Colour i belongs to point i. The coordinates are printed from the options, without the half
    // added for sampling.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Color& c = probe.pixels[i];
        std::cout << "pixel " << options.probePixels[i].first << ',' << options.probePixels[i].second << ' '
                  << Channel(c.r) << ' ' << Channel(c.g) << ' ' << Channel(c.b) << '\n';
    }
    return 0;
}

// The order of the steps matters. The data folder is set before the log, which is written inside
// it, and the random numbers, component types and the AI switch are ready before the launch scene
// loads. Each return closes the log file by setting an empty path.
int Application::Run(const Options& options, const WindowFactory& makeWindow) {
    using engine::Log;
    if (options.dataDir) engine::Paths::SetUserDataDir(*options.dataDir);
    Log::SetFile(engine::Paths::UserDataDir() / "norvane.log");
    if (options.glyphCheck) {
        const int result = GlyphCheck(*options.glyphCheck, makeWindow);
        Log::SetFile({});
        return result;
    }
    Log::Info("Norvane " + engine::Device::Version() + " starting" + (options.headless ? " headless" : ""));
    OnlineSettings::Load(options.webService);
    // Comes after Load, so that loading the settings cannot replace the address from the command
    // line.
    if (options.newsService) OnlineSettings::SetNewsService(*options.newsService);

    // A given seed makes the draws repeatable. Otherwise the clock's ticks are cut to their low 31
    // bits, which fit an int and are never negative.
    if (options.seed)
        engine::Random::InitState(*options.seed);
    else
        engine::Random::InitState(static_cast<int>(
            std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff));

    // Declared before the engine and therefore destroyed after it; the input hook below keeps a
    // plain pointer to it.
    std::unique_ptr<engine::WindowBackend> window;
    if (!options.headless) {
        if (makeWindow) window = makeWindow();
        // A window that does not open is dropped, so from here on a null pointer is the one sign
        // that there is no display.
        if (window && !window->Open()) window.reset();
        if (!window) Log::Warning("No window: running headless with the real clock");
    }
    if (options.screenshot && !window) {
        std::cerr << "norvane: --screenshot needs a window, and none could be opened\n";
        Log::SetFile({});
        return 1;
    }

    engine::Engine::Config config;
    // The two flags have different sources: headless follows the window, realClock follows the
    // option. Both are true when a window was wanted but none could be opened.
    config.headless = !window;
    config.realClock = !options.headless;
    engine::Engine engine(config);
    RegisterGameComponents();
    // A quit request left over from an earlier run in this process would end Loop after its first
    // frame.
    engine::Device::ClearQuit();
    // Has to precede the scene load, because AIManager reads it in Awake and OnEnable.
    AIManager::playsEverySide = options.aiBoth;
    BattleLog battleLog(options.aiBoth);
    if (window) {
        // Events are polled after the frame began, so they are flushed into this frame.
        engine.onInput = [w = window.get()] {
            w->PollEvents();
            engine::InputFeed::Flush();
        };
    }
    // The scene is fetched anew for each frame, so after a change of scene the current one is
    // drawn.
    engine.onRender = [&engine] {
        engine::RenderBackend& r = engine::RenderBackend::Current();
        r.BeginFrame();
        r.DrawScene(engine.scene());
        r.EndFrame();
    };

    // A scene asked for on the command line comes after the launch scene's start-up, so it finds its
    // texts and the first-launch settings.
    const std::string launch = LaunchScene(options.drmFree);
    if (options.scene && *options.scene != launch) {
        // Tested up front, while a missing scene can still become an exit status with the file's
        // name in the message.
        if (!engine::Assets::Exists("scenes/" + *options.scene)) {
            Log::Error("Scene '" + *options.scene + "' failed to load: " +
                       engine::Assets::FileOf("scenes/" + *options.scene).string() + ": no such file");
            engine::PrefStore::ResetDefault();
            Log::SetFile({});
            return 1;
        }
        Initialisation::SceneSuivante = *options.scene;
    }
    const bool loaded = engine.scenes().LoadNow(launch);
    // The requested scene stands in this static only while the launch scene loads; it goes back to
    // the menu whether or not the load worked.
    Initialisation::SceneSuivante = "MainMenu";
    if (!loaded) {
        engine::PrefStore::ResetDefault();
        Log::SetFile({});
        return 1;
    }

    const int status = Loop(options, engine, window.get());
    // The sends of the last frame still arrive.
    engine::Http::WaitAll(OnlineSettings::Current().request_timeout_seconds);
    Log::Info("Norvane stopping");
    // A normal quit keeps what was written, saved or not.
    engine::PrefStore::ResetDefault();
    // The hooks refer to the window and the engine by plain pointer and reference, so they are
    // dropped while both still exist.
    engine.onInput = nullptr;
    engine.onRender = nullptr;
    Log::SetFile({});
    return status;
}

}  // namespace norvane
