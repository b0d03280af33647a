// Prints each benchmark's figure beside its goal after the table, and says plainly which fall short.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_goals {

struct Goal {
    const char* name;
    double most;       // in the unit below
    const char* unit;  // "us" or "ms"
};

// Shared machines are noisy: with repetitions, the figure held against the goal is the median's CPU time.
class GoalReporter : public benchmark::ConsoleReporter {
  public:
    struct Figure {
        double cpu = 0;
        double wall = 0;
        std::map<std::string, double> counters;
    };
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (!median && r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.run_name.function_name;
            if (!median && figures.count(name) && figures[name].fromMedian) continue;
            Figure f{ToUnit(r.GetAdjustedCPUTime(), r.time_unit), ToUnit(r.GetAdjustedRealTime(), r.time_unit), {}};
            for (const auto& [key, c] : r.counters) f.counters[key] = c.value;
            figures[name] = {f, median};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Entry {
        Figure figure;
        bool fromMedian = false;
    };
    std::map<std::string, Entry> figures;

  private:
    // Microseconds, whatever unit the benchmark reports in.
    static double ToUnit(double t, benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return t / 1000.0;
            case benchmark::kMicrosecond: return t;
            case benchmark::kMillisecond: return t * 1000.0;
            case benchmark::kSecond: return t * 1e6;
        }
        return t;
    }
};

// Runs the benchmarks and prints the goals; `extra` may add a line per goal (a per-frame figure, say).
template <class Extra>
int RunWithGoals(int argc, char** argv, const std::vector<Goal>& goals, Extra extra) {
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Goal& goal : goals) {
        const auto it = reporter.figures.find(goal.name);
        if (it == reporter.figures.end()) continue;
        const GoalReporter::Figure& f = it->second.figure;
        const double scale = std::string(goal.unit) == "ms" ? 1000.0 : 1.0;
        const bool met = f.cpu / scale <= goal.most;
        std::printf("%s %.2f %s CPU (%.2f %s wall), goal at most %g %s: %s\n", goal.name, f.cpu / scale, goal.unit,
                    f.wall / scale, goal.unit, goal.most, goal.unit, met ? "met" : "FALLS SHORT");
        extra(goal, f);
    }
    benchmark::Shutdown();
    return 0;
}

inline int RunWithGoals(int argc, char** argv, const std::vector<Goal>& goals) {
    return RunWithGoals(argc, argv, goals, [](const Goal&, const GoalReporter::Figure&) {});
}

}  // namespace bench_goals
