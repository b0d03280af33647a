// Engine core figures: an empty frame over many objects, event raises, and many waiting routines.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchGoals.h"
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

}  // namespace

int main(int argc, char** argv) {
    return bench_goals::RunWithGoals(argc, argv, {{"BM_EmptyFrame1000Objects", 5.0, "us"}});
}
