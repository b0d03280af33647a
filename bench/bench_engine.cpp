// Engine core figures: an empty frame over many objects, event raises, and many waiting routines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/Log.h"

using namespace engine;

namespace {

struct Idle : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_EmptyFrame1000Objects(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    for (int i = 0; i < 1000; ++i) CreateObject("Obj" + std::to_string(i))->AddComponent<Idle>();
    e.Step(1.0 / 60);
    for (auto _ : state) e.Step(1.0 / 60);
}
// Shared machines are noisy: the figure held against the goal is the median CPU time of five runs.
BENCHMARK(BM_EmptyFrame1000Objects)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct Sink : Component {
    int sum = 0;
    void On(int v) { sum += v; }
};

void BM_EventRaise10Handlers(benchmark::State& state) {
    Engine e;
    Event<int> ev;
    std::vector<Sink*> sinks;
    for (int i = 0; i < 10; ++i) {
        sinks.push_back(CreateObject("S")->AddComponent<Sink>());
        ev.Add(sinks.back(), &Sink::On);
    }
    for (auto _ : state) ev.Raise(1);
    benchmark::DoNotOptimize(sinks[0]->sum);
}
BENCHMARK(BM_EventRaise10Handlers);

Routine Sleeper(double seconds) {
    for (;;) co_await WaitSeconds{seconds};
}

void BM_Frame10000TimerRoutines(benchmark::State& state) {
    Engine e;
    auto* host = CreateObject("Host")->AddComponent<Idle>();
    for (int i = 0; i < 10000; ++i) host->StartRoutine(Sleeper(1.0 + (i % 100) * 0.01));
    for (auto _ : state) e.Step(1.0 / 60);
}
BENCHMARK(BM_Frame10000TimerRoutines);

struct Goal {
    const char* name;
    double microseconds;
};
constexpr Goal kGoals[] = {{"BM_EmptyFrame1000Objects", 5.0}};

// Keeps each median so that the goals can be printed after the table.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    struct Figure {
        double cpu;
        double wall;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                figures[r.run_name.function_name] = {r.GetAdjustedCPUTime(), r.GetAdjustedRealTime()};
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, Figure> figures;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Goal& goal : kGoals) {
        const auto it = reporter.figures.find(goal.name);
        if (it == reporter.figures.end()) continue;
        const bool met = it->second.cpu <= goal.microseconds;
        std::printf("%s %.2f us CPU (%.2f us wall) a frame, goal at most %.0f us: %s\n", goal.name, it->second.cpu,
                    it->second.wall, goal.microseconds, met ? "met" : "FALLS SHORT");
    }
    benchmark::Shutdown();
    return 0;
}
