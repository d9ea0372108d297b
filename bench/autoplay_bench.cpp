// A whole friendly as `football --headless --autoplay` plays it: title, menus, intro, two
// halves, full time, with the pilot pressing the on-screen controls. Reports the wall time of
// one match and of one frame, and the frames and game time one match takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/AutoplayPilot.h"
#include "game/TeamDatabaseFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UISystem.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"

namespace {

std::shared_ptr<const football::TeamDatabase> CupDatabase() {
    static const auto db = [] {
        auto load = football::TeamDatabaseFile::Load(football::TeamDatabaseFile::DefaultPath());
        return std::make_shared<const football::TeamDatabase>(std::move(*load.database));
    }();
    return db;
}

void BM_AutoplayFriendly(benchmark::State& state) {
    platform::logging::SetQuiet(true);
    platform::PreferenceStore::UseMemory();
    double frames = 0.0, gameSeconds = 0.0, wall = 0.0, loopFrames = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        platform::Engine engine(seed++);
        platform::TweenSystem tweens(engine);
        platform::ActionInput actions(engine);
        platform::UISystem ui(engine);
        ui.SetDrawListWanted(false);  // headless, as main runs it
        platform::PhysicsWorld physics(engine);
        football::RegisterScenes(engine, CupDatabase());
        engine.LoadScene(football::kTitleSceneIndex);
        football::AutoplayPilot pilot(1);
        // The headless loop: a fixed frame of 1/60 s, the pilot before each frame.
        while (!engine.quitRequested()) {
            engine.input().BeginFrame();
            pilot.Step(engine);
            if (engine.quitRequested()) break;
            engine.Frame(1.0 / 60.0);
            ++loopFrames;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!pilot.finished()) {
            state.SkipWithError(pilot.failure().c_str());
            break;
        }
        frames += static_cast<double>(pilot.matches()[0].frames);
        gameSeconds += pilot.matches()[0].gameSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frames_per_match"] = frames / n;
    state.counters["game_s_per_match"] = gameSeconds / n;
    // Over every frame of the run, menus and intro included.
    state.counters["us_per_frame"] = loopFrames > 0.0 ? wall / loopFrames * 1e6 : 0.0;
    platform::PreferenceStore::Reset();
}
BENCHMARK(BM_AutoplayFriendly)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
