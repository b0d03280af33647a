// The computer opponent: the decision work of one turn with 20 units, and a whole battle on the virtual clock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "app/GameComponents.h"
#include "bench/BenchGoals.h"
#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "units/AbilityManagerUnit.h"
#include "units/Unit.h"

using namespace norvane;

namespace {

// The figure is the high-water mark of the whole process, in kilobytes on Linux. It never falls,
// so a benchmark that runs later also reports the peak of those before it in the same process.
long PeakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A 16 x 12 square board with 20 units a side, the computer's lined up across from the player's.
struct TwentyASide {
    // As a member, the engine is constructed before the constructor body starts creating objects,
    // and it is destroyed after the list of raw unit pointers below.
    engine::Engine engine;
    std::vector<Unit*> computer;

    explicit TwentyASide(bool casters = false) {
        engine::Log::SetStderr(false);
        RegisterGameComponents();
        engine::Random::InitState(3);
        engine::CreateObject("TurnControl")->AddComponent<TurnControl>();
        auto* fm = engine::CreateObject("FactionManager")->AddComponent<FactionManager>();
        for (int f = 0; f < 2; ++f) {
            Faction fac;
            fac.ID = f;
            fac.isPlayerFaction = f == 0;
            // With casters, the computer's side cycles through templates of the ability rule table.
            const char* casterTemplates[] = {"Units/GoblinShaman", "Units/Scout", "Units/Troll", "Units/OrcShaman",
                                             "Units/SkullThrower"};
            // Twenty units over five templates give four of each; i = 7, for example, takes index
            // 2, the troll. The player's side is the same in both variants, so only the computer's
            // units differ.
            for (int i = 0; i < 20; ++i)
                fac.startingUnitPrefabs.push_back(
                    {f == 0 ? "Units/Militiaman" : casters ? casterTemplates[i % 5] : "Units/SkirmisherOrc"});
            fm->factionList.push_back(fac);
        }
        engine::CreateObject("AIManager")->AddComponent<AIManager>();
        if (casters) engine::CreateObject("AbilityManagerUnit")->AddComponent<AbilityManagerUnit>();
        engine::SceneObject* grid = engine::CreateObject("Vyrn_HexGrid");
        auto* gm = engine::CreateObject("GridManager", &grid->transform())->AddComponent<GridManager>();
        // The grid is generated by this explicit Init call rather than at a later start, because
        // the loop below needs the tiles at once. The flag is cleared again afterwards.
        gm->generateGridOnStart = true;
        gm->tileType = _TileType::Square;
        gm->width = 16;
        gm->length = 12;
        gm->Init();
        gm->generateGridOnStart = false;
        for (int c = 0; c < 16; ++c)
            for (int d = 0; d < 12; ++d) {
                // Tiles are stored column by column, 12 to a column, so c = 2, d = 3 is index 27.
                // Columns 0 and 1 become area 0, columns 14 and 15 area 1: 24 tiles each, enough
                // for 20 units a side.
                Tile* t = gm->grid.tileList[static_cast<std::size_t>(c * 12 + d)].get();
                if (c < 2) t->deployAreaID = 0;
                if (c >= 14) t->deployAreaID = 1;
            }
        engine::SceneObject* gc = engine::CreateObject("GameControl");
        // The object is inactive while the component is added, so both settings are in place
        // before the battle starts. Activating it sets the battle up within the call: the units
        // are read straight afterwards, with no engine step between.
        gc->SetActive(false);
        auto* control = gc->AddComponent<GameControl>();
        control->useGlobalSetting = false;
        control->enableManualUnitDeployment = false;
        gc->SetActive(true);
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(1)) {
            u->trigger = true;
            computer.push_back(u.get());
        }
    }
};

// Argument 0: plain soldiers; 1: casters, with the ability rules live.
void BM_ComputerTurnDecisions20Units(benchmark::State& state) {
    const bool casters = state.range(0) != 0;
    TwentyASide battle(casters);
    AIManager* ai = AIManager::instance.get();
    for (auto _ : state) {
        // One iteration is the thinking of all 20 units. The loop neither steps the engine nor
        // carries out the chosen moves, and building the battle lies outside the timing.
        // DoNotOptimize keeps the unused answers from being optimised away.
        for (Unit* u : battle.computer) {
            Tile* dest = ai->Analyse(u);
            benchmark::DoNotOptimize(dest);
            benchmark::DoNotOptimize(ai->AIchoisirCible(u, 3, 0, false));
            if (casters) benchmark::DoNotOptimize(ai->RuleTarget(u));
        }
    }
    state.SetLabel(casters ? "with abilities" : "without abilities");
    state.counters["peak_KiB"] = static_cast<double>(PeakKiB());
}
BENCHMARK(BM_ComputerTurnDecisions20Units)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholeBattleComputerAgainstComputer(benchmark::State& state) {
    engine::Log::SetStderr(false);
    // This flag is static and outlives every engine created below, so it has to be put back after
    // the loop or later benchmarks in the process would run with it.
    AIManager::playsEverySide = true;
    long frames = 0;
    for (auto _ : state) {
        // A fresh engine and the same seed for each iteration make every battle start alike.
        // Creating the engine and loading the scene are part of the measured time.
        engine::Engine e;
        RegisterGameComponents();
        engine::Random::InitState(7);
        e.scenes().LoadNow("Bataille_Test");
        frames = 0;
        // The cap ends a battle that never reaches its last phase. A pass counts as one frame
        // whether it jumped to the next timer or took a plain step of a sixtieth of a second.
        while (GameControl::GetGamePhase() != _GamePhase::Over && frames < 200000) {
            if (!e.SkipToNextTimer(1.0 / 60.0)) e.Step(1.0 / 60.0);
            ++frames;
        }
    }
    AIManager::playsEverySide = false;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["peak_KiB"] = static_cast<double>(PeakKiB());
}
BENCHMARK(BM_WholeBattleComputerAgainstComputer)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    return bench_goals::RunWithGoals(
        argc, argv, {{"BM_WholeBattleComputerAgainstComputer", 200, "ms"}},
        [](const bench_goals::Goal&, const bench_goals::GoalReporter::Figure& f) {
            // The frame count comes from the counter set by the benchmark, and the CPU figure is
            // in microseconds although the goal is in milliseconds: 100 ms over 2000 frames prints
            // as 50 us a frame. The test for a positive count guards the division.
            const auto frames = f.counters.find("frames");
            if (frames != f.counters.end() && frames->second > 0)
                std::printf("  that is %.2f us CPU a frame over %.0f frames\n", f.cpu / frames->second, frames->second);
        });
}
