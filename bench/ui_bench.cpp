// The UI system's frame work: laying out, dispatching presses and building the draw list for a
// game screen's worth of widgets (a few hundred objects on two canvases).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

using namespace platform;

namespace {

// Builds two canvases, one of button panels and one of 40 text labels. Buttons sit five to a row,
// 220 apart, with rows 120 apart: b = 7 is column 2 of row 1, so x = 0 and y = -180.
void BuildScreens(Scene& scene, int panels, int buttonsPerPanel) {
    SceneObject* canvas = ui::CreateCanvas(scene, "Menus");
    for (int p = 0; p < panels; ++p) {
        SceneObject* panel = ui::CreateStretched(canvas, "Panel" + std::to_string(p));
        panel->AddComponent<PanelAnimator>();
        for (int b = 0; b < buttonsPerPanel; ++b)
            ui::CreateButton(panel, "Button", ui::kCentre,
                             {(b % 5) * 220.0f - 440.0f, (b / 5) * 120.0f - 300.0f}, {200, 100},
                             "BUTTON");
    }
    SceneObject* hud = ui::CreateCanvas(scene, "Hud");
    for (int i = 0; i < 40; ++i)
        ui::CreateText(hud, "Label", ui::kTopLeft, {20.0f + i * 40.0f, -40.0f}, {200, 60}, "00:00",
                       32);
}

void BM_UIFrame(benchmark::State& state) {
    Engine engine;
    UISystem ui(engine);
    const int panels = static_cast<int>(state.range(0));
    engine.RegisterScene(0, "Bench", [panels](Scene& s) { BuildScreens(s, panels, 15); });
    engine.LoadScene(0);
    engine.input().SetScreenSize({1920, 1080});
    // One full frame runs before the timed loop, so building the scene stays out of the
    // measurement.
    engine.Frame(1.0 / 60);
    for (auto _ : state) {
        ui.PreUpdate();
        ui.PostUpdate();
        // Handing the count to DoNotOptimize keeps the compiler from dropping the read as unused.
        benchmark::DoNotOptimize(ui.drawList().commands.size());
    }
    state.counters["commands"] = static_cast<double>(ui.drawList().commands.size());
}
// Runs with 4 and with 16 panels, which makes 60 and 240 buttons beside the same 40 labels.
BENCHMARK(BM_UIFrame)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
