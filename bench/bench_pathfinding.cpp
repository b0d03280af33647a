// A* on a 30 x 30 hex board (885 tiles) from corner to corner: open, with a quarter of the tiles
// unwalkable, and with the destination taken so that the whole board is closed. Boost Graph's
// astar_search runs the same searches as a peer. Before anything is timed, every case and a seeded set of
// random layouts and start/goal pairs must give exactly the plain search's paths and distances; the
// program ends with each figure beside its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/AStar.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "battle/flow/GameControl.h"
#include "bench/CountingAllocator.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "tests/battle/board/ReferenceAStar.h"
#include "units/Unit.h"

namespace {

using namespace norvane;

enum class Case { Open = 0, Blocked = 1, Unreachable = 2 };

// One board for every benchmark; each case sets its walkable tiles and occupant before it runs.
class Board {
  public:
    // The board is built on the first call and lives until the program ends. The path check and
    // all benchmarks share it, so whatever one of them leaves on the tiles is there for the next
    // until Apply or Regrid resets it.
    static Board& Get() {
        static Board board;
        return board;
    }

    // Seeding on every call gives the blocked case the same layout each time, so both searches and
    // all repetitions face one board. Range leaves out its upper bound: one of the four values 0
    // to 3 makes a tile unwalkable. Neighbour links are not touched here; cuts are undone only by
    // Regrid.
    void Apply(Case c) {
        engine::Random::InitState(885);
        for (const auto& t : tiles()) {
            t->walkable = c != Case::Blocked || engine::Random::Range(0, 4) != 0;
            t->unit = nullptr;
        }
        // The draw may have blocked either corner, which would turn the blocked case into one
        // without a path, so both are opened again afterwards.
        origin()->walkable = true;
        dest()->walkable = true;
        if (c == Case::Unreachable) dest()->unit = occupant_;
    }

    const TileList& tiles() const { return gm_->grid.tileList; }
    Unit* occupant() const { return occupant_; }
    // Fresh path-finding nodes with the generated neighbour lists, undoing any cut.
    void Regrid() { gm_->grid.Init(); }
    Tile* origin() const { return tiles().front().get(); }
    Tile* dest() const { return tiles().back().get(); }
    // The length of one step between neighbouring tiles in world units, by which the peer's
    // heuristic turns distances into steps.
    float Step() const { return gm_->tileSize * gm_->gridToTileRatio; }

  private:
    Board() {
        engine::Log::SetStderr(false);
        RegisterGameComponents();
        engine::CreateObject("GameControl")->AddComponent<GameControl>();
        engine::SceneObject* root = engine::CreateObject("Vyrn_HexGrid");
        gm_ = engine::CreateObject("GridManager", &root->transform())->AddComponent<GridManager>();
        gm_->generateGridOnStart = true;
        gm_->width = 30;
        gm_->length = 30;
        gm_->Init();
        occupant_ = engine::CreateObject("Occupant")->AddComponent<Unit>();
    }

    // Declared first, so it exists before the constructor body creates any object.
    engine::Engine engine_;
    GridManager* gm_ = nullptr;
    // One unit serves for every occupied tile; in the random layouts the same pointer sits on many
    // tiles at once.
    Unit* occupant_ = nullptr;
};

void Ours(benchmark::State& state, Case c) {
    Board& b = Board::Get();
    b.Apply(c);
    // One search runs before the allocation count is read, so anything allocated only on a first
    // search stays out of the figure.
    std::size_t length = AStar::SearchWalkableTile(b.origin(), b.dest()).size();
    const long long before = bench_alloc::count.load();
    for (auto _ : state) {
        TileList path = AStar::SearchWalkableTile(b.origin(), b.dest());
        benchmark::DoNotOptimize(path.data());
        length = path.size();
    }
    state.counters["path"] = static_cast<double>(length);
    // The counter covers the whole program, so only the difference since before the loop is used:
    // 3000 allocations over 1000 searches give 3. The conversion to double comes before the
    // division and keeps fractions.
    state.counters["allocs_per_search"] =
        static_cast<double>(bench_alloc::count.load() - before) / static_cast<double>(state.iterations());
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = Graph::vertex_descriptor;

// Boost's search has no return value that ends it early; throwing from a visitor is its usual way
// out. The type carries no data, as the result lies in the predecessor map.
struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
  public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    // Boost calls this when a vertex leaves the queue, not when it is first seen. By then its
    // distance is settled as long as the heuristic is consistent; stopping at first sight could
    // accept a longer path.
    void examine_vertex(Vertex u, const Graph&) const {
        if (u == goal_) throw FoundGoal{};
    }

  private:
    Vertex goal_;
};

// Edges weigh 1, so the straight-line distance is divided by the step length to estimate in the
// same unit: 6 units away with a step of 1.5 gives 4. Positions are held by pointer, which keeps
// the copies Boost makes cheap but requires the vector to outlive the search.
class Euclid : public boost::astar_heuristic<Graph, float> {
  public:
    Euclid(const std::vector<engine::Vector3>& pos, Vertex goal, float step)
        : pos_(&pos), goal_(goal), step_(step) {}
    float operator()(Vertex v) const { return engine::Vector3::Distance((*pos_)[v], (*pos_)[goal_]) / step_; }

  private:
    const std::vector<engine::Vector3>* pos_;
    Vertex goal_;
    float step_;
};

// The same board as a Boost graph: an edge into every walkable, empty neighbour, each of weight 1.
void Peer(benchmark::State& state, Case c) {
    Board& b = Board::Get();
    b.Apply(c);
    const TileList& tiles = b.tiles();
    std::unordered_map<const Tile*, Vertex> index;
    std::vector<engine::Vector3> pos;
    // A tile's vertex number is its place in the tile list, so the positions, the graph and the
    // property vectors below all share one index.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        index[tiles[i].get()] = i;
        pos.push_back(tiles[i]->GetPos());
    }
    Graph g(tiles.size());
    // Only the tile being entered is tested, so a start tile can be left whatever its own state.
    // In the unreachable case the occupied goal gets no incoming edge. The graph is built before
    // the loop and does not count towards the peer's time.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (const auto& n : tiles[i]->aStar->neighbourList())
            if (n->walkable && !n->unit) boost::add_edge(i, index[n.get()], 1.0f, g);
    const Vertex start = index[b.origin()];
    const Vertex goal = index[b.dest()];
    // The vectors are allocated once and reused by every iteration; astar_search initialises their
    // contents itself at the start of each call.
    std::vector<Vertex> pred(tiles.size());
    std::vector<float> dist(tiles.size());
    std::vector<float> cost(tiles.size());
    std::vector<boost::default_color_type> color(tiles.size());
    auto vid = boost::get(boost::vertex_index, g);
    std::size_t length = 0;
    for (auto _ : state) {
        try {
            boost::astar_search(g, start, Euclid(pos, goal, b.Step()),
                                boost::predecessor_map(boost::make_iterator_property_map(pred.begin(), vid))
                                    .distance_map(boost::make_iterator_property_map(dist.begin(), vid))
                                    .rank_map(boost::make_iterator_property_map(cost.begin(), vid))
                                    .color_map(boost::make_iterator_property_map(color.begin(), vid))
                                    .visitor(GoalVisitor(goal)));
            // A normal return means the queue ran empty without the goal being examined, so there
            // is no path.
            length = 0;
        } catch (const FoundGoal&) {
            std::vector<Vertex> path;
            // Predecessors lead from the goal back to the start, which is left out, so the length
            // counts steps: 9 from 5 from 0 gives the list 9, 5 and length 2. The list stays in
            // reverse order, since only its size is used. This work is timed too.
            for (Vertex v = goal; v != start; v = pred[v]) path.push_back(v);
            benchmark::DoNotOptimize(path.data());
            length = path.size();
        }
    }
    state.counters["path"] = static_cast<double>(length);
}

// Tile indices of a path, for comparing and printing.
std::vector<int> Indices(const TileList& path) {
    std::vector<int> out;
    const TileList& tiles = Board::Get().tiles();
    for (const auto& t : path) {
        // -1 marks a tile that is not on the board. The full scan for each path tile is slow, but
        // it is used only in the check, before any timing.
        int index = -1;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i].get() == t.get()) index = static_cast<int>(i);
        out.push_back(index);
    }
    return out;
}

// Gives "[0 31 62]" for three tiles and "[]" for an empty path, so a missing path is visible in
// the failure message.
std::string Show(const std::vector<int>& path) {
    std::string out;
    for (int i : path) out += (out.empty() ? "" : " ") + std::to_string(i);
    return "[" + out + "]";
}

// One search of the path-finder against the plain one: the full tile sequence and the walkable distance.
bool SameAsReference(board_test::ReferenceAStar& reference, Tile* from, Tile* to, const std::string& what) {
    const std::vector<int> fast = Indices(AStar::SearchWalkableTile(from, to));
    const std::vector<int> plain = Indices(reference.Search(from, to));
    // Whole sequences are compared, not lengths: where several paths are equally short, the
    // path-finder must also pick the same one as the plain search.
    if (fast != plain) {
        std::printf("path check FAILED (%s): path %s, the plain search gives %s\n", what.c_str(),
                    Show(fast).c_str(), Show(plain).c_str());
        return false;
    }
    const int distance = AStar::GetDistance(from, to);
    const int plainDistance = reference.Distance(from, to);
    if (distance != plainDistance) {
        std::printf("path check FAILED (%s): distance %d, the plain search gives %d\n", what.c_str(),
                    distance, plainDistance);
        return false;
    }
    return true;
}

// The timed cases, then seeded random layouts (unwalkable tiles, occupants, one-way cuts) with random pairs.
bool CheckPaths() {
    Board& b = Board::Get();
    board_test::ReferenceAStar reference;
    int checked = 0;
    for (const auto& [name, c] : {std::pair{"open", Case::Open}, std::pair{"blocked25", Case::Blocked},
                                  std::pair{"unreachable", Case::Unreachable}}) {
        b.Apply(c);
        if (!SameAsReference(reference, b.origin(), b.dest(), name)) return false;
        ++checked;
    }
    const TileList& tiles = b.tiles();
    const int count = static_cast<int>(tiles.size());
    // Apply has just seeded the generator with its own value, so it is seeded again here; the
    // layouts and pairs then repeat from run to run.
    engine::Random::InitState(4711);
    for (int layout = 0; layout < 120; ++layout) {
        // Cuts stay in the nodes, so without fresh ones each layout would inherit those of all
        // layouts before it.
        b.Regrid();
        // The share of unwalkable tiles is drawn per layout, from 0 to 44 percent. With 30, a tile
        // is walkable for the 70 draws from 30 to 99; with 0, every tile is.
        const int blockedShare = engine::Random::Range(0, 45);
        for (const auto& t : tiles) {
            t->walkable = engine::Random::Range(0, 100) >= blockedShare;
            t->unit = engine::Random::Range(0, 15) == 0 ? b.occupant() : nullptr;
            const TileList& links = t->aStar->neighbourList();
            // About one tile in ten loses one of its links. A tile without neighbours is left out,
            // as there would be no index to draw.
            if (engine::Random::Range(0, 10) == 0 && !links.empty())
                t->aStar->DisconnectNeighbour(
                    links[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(links.size())))]
                        .get());
        }
        for (int pair = 0; pair < 5; ++pair) {
            Tile* from = tiles[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
            Tile* to = tiles[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
            // The start may have drawn an occupant, so it is cleared, and stays clear for the
            // remaining pairs of this layout. The destination is taken as it comes: it may be
            // occupied, unwalkable or the start itself, and both searches must agree there too.
            from->unit = nullptr;
            if (!SameAsReference(reference, from, to,
                                 "layout " + std::to_string(layout) + ", pair " + std::to_string(pair)))
                return false;
            ++checked;
        }
    }
    // The benchmarks run on this same board, and Apply resets only walkability and units, so the
    // last layout's cuts have to go here. A complete check counts 3 + 120 x 5 = 603 cases.
    b.Regrid();
    std::printf("path check: %d paths and distances on the 30 x 30 hex board match the plain search\n",
                checked);
    return true;
}

// Shared machines are noisy: each figure is the median of the runs, taken in random order so that a
// busy spell weighs on both searches alike, and in processor time, which leaves out the spells when other
// programs had the processor.
void Register() {
    const std::pair<const char*, Case> cases[] = {
        {"open", Case::Open}, {"blocked25", Case::Blocked}, {"unreachable", Case::Unreachable}};
    for (const auto& [name, c] : cases) {
        // Structured bindings cannot be captured by a lambda in C++17, hence this copy and the
        // named capture of the function below. Capturing by value also matters because the lambda
        // runs long after this loop has ended.
        const Case which = c;
        for (const auto& [who, fn] : {std::pair{"Ours/", &Ours}, std::pair{"Peer/", &Peer}})
            benchmark::RegisterBenchmark((std::string(who) + name).c_str(),
                                         [fn = fn, which](benchmark::State& state) { fn(state, which); })
                ->Unit(benchmark::kMicrosecond)
                ->MinWarmUpTime(0.1)
                ->MinTime(0.2)
                ->Repetitions(9)
                // The fastest run beside the median: on a busy machine, the closest to the search alone.
                ->ComputeStatistics(
                    "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
                ->ReportAggregatesOnly(true);
    }
}

// Keeps each median so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // The "min" statistic and the other aggregates are passed over. Times are kept in the unit
        // of the run, microseconds as registered, under names such as "Ours/open", which main
        // looks up. The base class still prints the full table.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name, so it is read before the user's own options, and a
    // later setting of the same flag wins. The array is writable because Initialize takes char
    // pointers.
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // A wrong path makes the timings meaningless, so nothing is registered or run and the exit
    // code is 1. Missed goals, by contrast, appear only in the printed text.
    if (!CheckPaths()) return 1;
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    constexpr double kGoalMicros = 30;
    constexpr double kGoalRatio = 0.5;
    std::vector<std::string> fallShort;
    double worst = 0;
    std::printf("path search on the 30 x 30 hex board, medians of processor time:\n");
    for (const char* name : {"open", "blocked25", "unreachable"}) {
        const auto ours = reporter.times.find(std::string("Ours/") + name);
        const auto peer = reporter.times.find(std::string("Peer/") + name);
        // A filter on the command line can leave out either search; a case is judged only when
        // both medians exist.
        if (ours == reporter.times.end() || peer == reporter.times.end()) continue;
        // Below 1 means faster than the peer: 12 us against 30 us gives 0.40 and meets the ratio
        // goal. Time and ratio are judged separately, so one case can add two entries to the list
        // of shortfalls.
        const double ratio = ours->second / peer->second;
        worst = std::max(worst, ours->second);
        const bool timeMet = ours->second <= kGoalMicros;
        const bool ratioMet = ratio <= kGoalRatio;
        if (!timeMet) fallShort.push_back(std::string(name) + " time");
        if (!ratioMet) fallShort.push_back(std::string(name) + " ratio");
        std::printf(
            "  %-12s ours %7.2f us (goal <= %.0f us: %s), astar_search %7.2f us, ours / peer %.2f "
            "(goal <= %.2f: %s)\n",
            name, ours->second, kGoalMicros, timeMet ? "met" : "FALLS SHORT", peer->second, ratio, kGoalRatio,
            ratioMet ? "met" : "FALLS SHORT");
    }
    std::printf("  worst case %.2f us (goal <= %.0f us: %s)\n", worst, kGoalMicros,
                worst <= kGoalMicros ? "met" : "FALLS SHORT");
    if (fallShort.empty()) {
        std::printf("path search: every goal met\n");
    } else {
        std::string list;
        for (const std::string& s : fallShort) list += (list.empty() ? "" : ", ") + s;
        std::printf("path search: FALLS SHORT of %zu goal(s): %s\n", fallShort.size(), list.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
