// The match's selection work: one distance pass of UpdateClosestOpponent (242 opponent
// distances), and the 66 nearest-player queries that 22 footballers make every 0.1 s.
#include <benchmark/benchmark.h>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "scenes/HeadlessMatchScene.h"

namespace {

using football::MatchController;

struct Match {
    platform::Engine engine{3};
    MatchController* mc = nullptr;
    Match() {
        platform::logging::SetQuiet(true);
        engine.RegisterScene(1, "Match", &football::HeadlessMatchScene::Build);
        engine.LoadScene(1);
        engine.Frame(1.0 / 60.0);
        mc = MatchController::instance;
        mc->PlayingMatch = true;
        mc->ResetPlayers(true);
        mc->IsHomeBall = false;  // a defending squad runs the goal-side tests too
    }
};

void BM_UpdateClosestOpponentPass(benchmark::State& state) {
    Match m;
    for (auto _ : state) m.mc->UpdateClosestOpponentPass();
}
BENCHMARK(BM_UpdateClosestOpponentPass);

void BM_ClosestPlayerQueriesOfATenth(benchmark::State& state) {
    Match m;
    for (auto _ : state) {
        for (int footballer = 0; footballer < 22; ++footballer) {
            const bool home = footballer < 11;
            benchmark::DoNotOptimize(m.mc->ClosestPlayerFromBall(home, true));
            benchmark::DoNotOptimize(m.mc->ClosestPlayerFromBall(!home, true));
            benchmark::DoNotOptimize(m.mc->SecondClosestPlayerFromBall(home));
        }
    }
}
BENCHMARK(BM_ClosestPlayerQueriesOfATenth);

}  // namespace

BENCHMARK_MAIN();
