// Game logic of a live match, one frame at a time: 22 footballers, the ball, the referee, the
// physics steps and every routine, in the headless match scene at the match's time scale, with
// the subsystems main runs (tweens, actions, UI, physics). No picture is drawn.
#include <benchmark/benchmark.h>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/HeadlessMatchScene.h"

namespace {

using football::MatchController;

constexpr double kFrame = 1.0 / 60.0;

void BM_LiveMatchFrame(benchmark::State& state) {
    platform::logging::SetQuiet(true);
    platform::Engine engine(3);
    platform::TweenSystem tweens(engine);
    platform::ActionInput actions(engine);
    platform::UISystem ui(engine);
    ui.SetDrawListWanted(false);  // headless, as main runs it
    platform::PhysicsWorld physics(engine);
    engine.RegisterScene(1, "Match", &football::HeadlessMatchScene::Build);
    engine.LoadScene(1);
    engine.Frame(kFrame);
    MatchController* mc = MatchController::instance;
    mc->RunMatch();
    engine.time().scale = MatchController::kPlayTimeScale;
    // Past the first frames' set-up, into play.
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
}
// Fixed frames, so every repetition plays the same stretch of the same match.
BENCHMARK(BM_LiveMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
