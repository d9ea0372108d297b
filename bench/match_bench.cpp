// Game logic of a live match, one frame at a time: 22 footballers, the ball, the referee, the
// physics steps and every routine, at the match's time scale, with the subsystems main runs
// (tweens, actions, UI, physics, a silent audio backend). No picture is drawn.
//   BM_GameMatchFrame  the game's own scene (HUD, panels, figures, stadium), reached from the
//                      title by the autoplay pilot, who keeps playing the user's side: the
//                      figure the budget is about.
//   BM_LiveMatchFrame  the compact headless match scene (stand-in models, no UI), for the
//                      match rules alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AutoplayPilot.h"
#include "game/TeamDatabaseFile.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/HeadlessMatchScene.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"

namespace {

using football::MatchController;

constexpr double kFrame = 1.0 / 60.0;

std::shared_ptr<const football::TeamDatabase> CupDatabase() {
    static const auto db = [] {
        auto load = football::TeamDatabaseFile::Load(football::TeamDatabaseFile::DefaultPath());
        return std::make_shared<const football::TeamDatabase>(std::move(*load.database));
    }();
    return db;
}

void BM_GameMatchFrame(benchmark::State& state) {
    platform::logging::SetQuiet(true);
    platform::PreferenceStore::UseMemory();
    {
        platform::Engine engine(1);
        platform::TweenSystem tweens(engine);
        platform::ActionInput actions(engine);
        platform::UISystem ui(engine);
        ui.SetDrawListWanted(false);  // headless, as main runs it
        platform::PhysicsWorld physics(engine);
        platform::AudioSystem audio(engine, std::make_unique<platform::SilentAudioBackend>());
        football::RegisterScenes(engine, CupDatabase());
        engine.LoadScene(football::kTitleSceneIndex);
        football::AutoplayPilot pilot(1);
        auto step = [&] {
            engine.input().BeginFrame();
            pilot.Step(engine);
            engine.Frame(kFrame);
        };
        // Through the menus and the intro, then a few seconds into play.
        int played = 0;
        for (int i = 0; i < 20000 && played < 300 && !engine.quitRequested(); ++i) {
            step();
            const MatchController* mc = MatchController::instance;
            if (mc && mc->PlayingMatch) ++played;
        }
        if (played < 300) {
            state.SkipWithError("the pilot never reached a live match");
        } else {
            for (auto _ : state) step();
        }
    }
    platform::PreferenceStore::Reset();
}
// Fixed frames from kick-off, so every repetition plays the same stretch of the same match.
BENCHMARK(BM_GameMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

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
BENCHMARK(BM_LiveMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace

BENCHMARK_MAIN();
