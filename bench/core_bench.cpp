// Cost of one engine frame with a scene of 1,000 components and 2,000 pending routines.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

class Worker : public ComponentOf<Worker> {
  public:
    float acc = 0.0f;
    void Update() override { acc += GameTime().DeltaTime(); }
    Routine Wait(double seconds) {
        for (;;) {
            co_await WaitSeconds(seconds);
            acc += 1.0f;
        }
    }
};

void BM_FrameWithComponentsAndRoutines(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Engine engine;
    engine.RegisterScene(0, "Bench", [components](Scene& s) {
        SceneObject* root = s.CreateObject("root");
        for (int i = 0; i < components; ++i) {
            std::string name = "w";  // (operator+ on a literal trips a false -Wrestrict in g++ 12)
            name += std::to_string(i);
            SceneObject* o = root->CreateChild(name);
            o->AddComponent<Worker>();
        }
    });
    engine.LoadScene(0);
    auto workers = engine.scene()->roots()[0]->GetComponentsInChildren<Worker>();
    for (int i = 0; i < routines; ++i) {
        Worker* w = workers[static_cast<std::size_t>(i) % workers.size()];
        // Mixed waits: some resume every few frames, most wait.
        w->StartRoutine(w->Wait(0.05 + 0.01 * (i % 50)));
    }
    engine.time().scale = 0.65;
    for (auto _ : state) engine.Frame(1.0 / 60);
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
}
BENCHMARK(BM_FrameWithComponentsAndRoutines)->Args({1000, 2000})->Args({100, 200});

}  // namespace

BENCHMARK_MAIN();
