// Start-up cost of the procedural art: each generator alone and everything the game scene makes.
#include <benchmark/benchmark.h>

#include "art/CharacterTemplates.h"
#include "art/GameSounds.h"
#include "art/PitchTexture.h"
#include "art/Stadium.h"
#include "game/TeamDatabaseFile.h"
#include "platform/core/Engine.h"
#include "scenes/TeamArtwork.h"

namespace {

// The database is read on the first call and then kept, so every later call returns the same
// object and a reference to one of its teams stays good for the rest of the run.
const football::TeamDatabase& Cup() {
    static const football::TeamDatabase db =
        *football::TeamDatabaseFile::Load(football::TeamDatabaseFile::DefaultPath()).database;
    return db;
}

void BM_PitchTexture(benchmark::State& state) {
    // DoNotOptimize makes the result count as used; without it the compiler could drop work whose
    // result nobody reads.
    for (auto _ : state)
        benchmark::DoNotOptimize(art::PitchTexture::Generate(art::PitchMarkings{}));
}
BENCHMARK(BM_PitchTexture)->Unit(benchmark::kMillisecond);

void BM_Sounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(art::GenerateGameSounds());
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kMillisecond);

void BM_OneTeamsPictures(benchmark::State& state) {
    // Picked before the loop, so looking up the team is not timed. It needs a database with at
    // least one team.
    const auto& team = Cup().teams.front();
    for (auto _ : state) benchmark::DoNotOptimize(football::TeamArtwork::Make(team));
}
BENCHMARK(BM_OneTeamsPictures)->Unit(benchmark::kMillisecond);

void BM_CharacterTemplates(benchmark::State& state) {
    platform::Engine engine;
    // The builder does nothing: the scene exists only to give the templates somewhere to be built.
    engine.RegisterScene(0, "Bench", [](platform::Scene&) {});
    for (auto _ : state) {
        // Loaded again in each pass, so the templates are built into a newly loaded scene. The
        // load and the materials below are inside the loop and count in the time.
        engine.LoadScene(0);
        const auto materials = art::CharacterMaterials::Make();
        benchmark::DoNotOptimize(art::CharacterTemplates::Build(*engine.scene(), materials));
    }
}
BENCHMARK(BM_CharacterTemplates)->Unit(benchmark::kMillisecond);

void BM_Stadium(benchmark::State& state) {
    platform::Engine engine;
    engine.RegisterScene(0, "Bench", [](platform::Scene&) {});
    for (auto _ : state) {
        engine.LoadScene(0);
        benchmark::DoNotOptimize(art::Stadium::Build(*engine.scene(), nullptr));
    }
}
BENCHMARK(BM_Stadium)->Unit(benchmark::kMillisecond);

// Everything the game scene makes at start-up for the cup database.
void BM_AllStartUpArt(benchmark::State& state) {
    platform::Engine engine;
    engine.RegisterScene(0, "Bench", [](platform::Scene&) {});
    for (auto _ : state) {
        engine.LoadScene(0);
        // One set of pictures per team, so this part of the time grows with the size of the
        // database.
        for (const auto& team : Cup().teams)
            benchmark::DoNotOptimize(football::TeamArtwork::Make(team));
        const auto materials = art::CharacterMaterials::Make();
        benchmark::DoNotOptimize(art::CharacterTemplates::Build(*engine.scene(), materials));
        benchmark::DoNotOptimize(art::GenerateGameSounds());
        // Built into the same scene as the templates above, since the scene is loaded once per
        // pass.
        benchmark::DoNotOptimize(art::Stadium::Build(*engine.scene(), nullptr));
    }
}
// Three passes are fixed here, where the other benchmarks let the library choose the count.
BENCHMARK(BM_AllStartUpArt)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
