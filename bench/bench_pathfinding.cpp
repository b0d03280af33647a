// A* on a 30 x 30 hex board (885 tiles) from corner to corner: open, with a quarter of the tiles
// unwalkable, and with the destination taken so that the whole board is closed. Boost Graph's
// astar_search runs the same searches as a peer; the program ends with our time over the peer's.
#include <benchmark/benchmark.h>

#include <atomic>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/AStar.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "battle/flow/GameControl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "units/Unit.h"

// Every allocation of the program is counted, so a search can be shown to allocate only its path.
namespace {
std::atomic<long long> g_allocations{0};
}

// The replacements pair malloc with free themselves; the compiler cannot see that across the two.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace norvane;

enum class Case { Open = 0, Blocked = 1, Unreachable = 2 };

// One board for every benchmark; each case sets its walkable tiles and occupant before it runs.
class Board {
  public:
    static Board& Get() {
        static Board board;
        return board;
    }

    void Apply(Case c) {
        engine::Random::InitState(885);
        for (const auto& t : tiles()) {
            t->walkable = c != Case::Blocked || engine::Random::Range(0, 4) != 0;
            t->unit = nullptr;
        }
        origin()->walkable = true;
        dest()->walkable = true;
        if (c == Case::Unreachable) dest()->unit = occupant_;
    }

    const TileList& tiles() const { return gm_->grid.tileList; }
    Tile* origin() const { return tiles().front().get(); }
    Tile* dest() const { return tiles().back().get(); }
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

    engine::Engine engine_;
    GridManager* gm_ = nullptr;
    Unit* occupant_ = nullptr;
};

void Ours(benchmark::State& state, Case c) {
    Board& b = Board::Get();
    b.Apply(c);
    std::size_t length = AStar::SearchWalkableTile(b.origin(), b.dest()).size();
    const long long before = g_allocations.load();
    for (auto _ : state) {
        TileList path = AStar::SearchWalkableTile(b.origin(), b.dest());
        benchmark::DoNotOptimize(path.data());
        length = path.size();
    }
    state.counters["path"] = static_cast<double>(length);
    state.counters["allocs_per_search"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = Graph::vertex_descriptor;

struct FoundGoal {};

class GoalVisitor : public boost::default_astar_visitor {
  public:
    explicit GoalVisitor(Vertex goal) : goal_(goal) {}
    void examine_vertex(Vertex u, const Graph&) const {
        if (u == goal_) throw FoundGoal{};
    }

  private:
    Vertex goal_;
};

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
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        index[tiles[i].get()] = i;
        pos.push_back(tiles[i]->GetPos());
    }
    Graph g(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (const auto& n : tiles[i]->aStar->neighbourList())
            if (n->walkable && !n->unit) boost::add_edge(i, index[n.get()], 1.0f, g);
    const Vertex start = index[b.origin()];
    const Vertex goal = index[b.dest()];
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
            length = 0;
        } catch (const FoundGoal&) {
            std::vector<Vertex> path;
            for (Vertex v = goal; v != start; v = pred[v]) path.push_back(v);
            benchmark::DoNotOptimize(path.data());
            length = path.size();
        }
    }
    state.counters["path"] = static_cast<double>(length);
}

// Shared machines are noisy: each figure is the median of five runs.
void Register() {
    const std::pair<const char*, Case> cases[] = {
        {"open", Case::Open}, {"blocked25", Case::Blocked}, {"unreachable", Case::Unreachable}};
    for (const auto& [name, c] : cases) {
        const Case which = c;
        for (const auto& [who, fn] : {std::pair{"Ours/", &Ours}, std::pair{"Peer/", &Peer}})
            benchmark::RegisterBenchmark((std::string(who) + name).c_str(),
                                         [fn = fn, which](benchmark::State& state) { fn(state, which); })
                ->Unit(benchmark::kMicrosecond)
                ->MinWarmUpTime(0.2)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    }
}

// Keeps each median so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Register();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double worst = 0;
    for (const char* name : {"open", "blocked25", "unreachable"}) {
        const auto ours = reporter.times.find(std::string("Ours/") + name);
        const auto peer = reporter.times.find(std::string("Peer/") + name);
        if (ours == reporter.times.end() || peer == reporter.times.end()) continue;
        worst = std::max(worst, ours->second);
        std::printf("%-12s ours %8.2f us, astar_search %8.2f us, ours / peer %.2f\n", name, ours->second,
                    peer->second, ours->second / peer->second);
    }
    std::printf("worst case %.2f us (target 30 us)\n", worst);
    benchmark::Shutdown();
    return 0;
}
