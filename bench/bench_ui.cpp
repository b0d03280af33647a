// A frame of story battle 12 with its whole interface and nothing changing, loaded headless after the
// launch scene as the game does: with no pointer (as headless runs are), and with a mouse held still over
// the interface, so the kept draw list is checked every frame. Every heap allocation is counted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/Application.h"
#include "app/GameComponents.h"
#include "bench/CountingAllocator.h"
#include "foundation/Initialisation.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/RenderBackend.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace {

using namespace norvane;

constexpr const char* kScene = "Campagne1_Bataille_12";
constexpr double kFrame = 1.0 / 60.0;
constexpr double kGoalMicroseconds = 20.0;

// The battle scene, on the virtual clock, drawn through the current (null) backend like the game.
struct Battle12 {
    engine::Engine engine;
    bool ready = false;

    Battle12() {
        engine::Log::SetStderr(false);
        const auto dir = std::filesystem::temp_directory_path() / "norvane-bench-ui";
        std::filesystem::create_directories(dir);
        engine::Paths::SetUserDataDir(dir);
        engine::InputFeed::Reset();
        RegisterGameComponents();
        engine::Random::InitState(7);
        engine.onRender = [this] {
            engine::RenderBackend& r = engine::RenderBackend::Current();
            r.BeginFrame();
            r.DrawScene(engine.scene());
            r.EndFrame();
        };
        Initialisation::SceneSuivante = kScene;
        const bool loaded = engine.scenes().LoadNow(Application::LaunchScene(false));
        Initialisation::SceneSuivante = "MainMenu";
        for (int i = 0; loaded && i < 1200 && engine::SceneManager::ActiveSceneName() != kScene; ++i)
            engine.Step(kFrame);
        ready = engine::SceneManager::ActiveSceneName() == kScene;
        // Past the opening: the board waits for the player's deployment.
        for (int i = 0; ready && i < 600; ++i) engine.Step(kFrame);
    }
    ~Battle12() {
        engine::InputFeed::Reset();
        engine.onRender = nullptr;
    }
};

// Argument 0: no pointer; 1: a mouse held still over the topmost raycast target of the interface.
void BM_Battle12IdleFrame(benchmark::State& state) {
    const bool mouse = state.range(0) != 0;
    Battle12 battle;
    if (!battle.ready) {
        state.SkipWithError("the scene did not load");
        return;
    }
    std::size_t items = engine::Canvas::BuildDrawList().size();
    if (mouse) {
        engine::Vector2 at(640, 400);
        const auto& list = engine::Canvas::DrawList();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (it->graphic->raycastTarget && it->screenRect.width > 0 && it->screenRect.height > 0) {
                at = it->screenRect.center();
                break;
            }
        engine::InputFeed::MouseMove(at);
        for (int i = 0; i < 3; ++i) battle.engine.Step(kFrame);
    }
    const long long before = bench_alloc::count.load();
    for (auto _ : state) battle.engine.Step(kFrame);
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
    state.counters["ui_items"] = static_cast<double>(items);
    state.SetLabel(mouse ? "still mouse" : "no pointer");
}

// Shared machines are noisy: each figure is the median of five runs.
void Register() {
    benchmark::RegisterBenchmark("BM_Battle12IdleFrame", BM_Battle12IdleFrame)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMicrosecond)
        ->MinWarmUpTime(0.2)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

// Keeps each median and its allocation count for the verdict after the table.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    struct Figure {
        double micros = 0;
        double allocs = 0;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                Figure& f = figures[r.run_name.function_name + "/" + r.run_name.args + " (" + r.report_label + ")"];
                f.micros = r.GetAdjustedRealTime();
                if (auto it = r.counters.find("allocs_per_frame"); it != r.counters.end()) f.allocs = it->second;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Figure> figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& [name, f] : reporter.figures) {
        const bool met = f.micros <= kGoalMicroseconds && f.allocs == 0;
        std::printf("%-28s %8.2f us a frame, %.2f allocations a frame (goal %.0f us, none): %s\n", name.c_str(),
                    f.micros, f.allocs, kGoalMicroseconds, met ? "met" : "FALLS SHORT");
    }
    benchmark::Shutdown();
    return 0;
}
