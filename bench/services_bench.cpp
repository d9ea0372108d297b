// Cost of the sound mixer for one frame, and of the preference store's reads and saves at the
// sizes the tournament screens use.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

using namespace platform;

namespace {

// The game's seven sources all playing: two looping stereo beds and five mono effects.
void BM_MixOneFrameOfSevenSources(benchmark::State& state) {
    Engine engine;
    AudioSystem audio(engine, std::make_unique<SilentAudioBackend>());
    engine.RegisterScene(0, "Bench", [](Scene& s) {
        for (int i = 0; i < 7; ++i) {
            std::string name = "source";
            name += std::to_string(i);
            s.CreateObject(name)->AddComponent<AudioSource>();
        }
    });
    engine.LoadScene(0);
    const std::vector<float> stereo(2 * AudioClip::kSampleRate, 0.1f);
    const std::vector<float> mono(AudioClip::kSampleRate / 2, 0.2f);
    int i = 0;
    for (const auto& root : engine.scene()->roots()) {
        AudioSource* source = root->GetComponent<AudioSource>();
        source->clip = i < 2 ? AudioClip::FromFloat("bed", stereo, 2)
                             : AudioClip::FromFloat("effect", mono, 1);
        source->loop = true;
        source->Play();
        ++i;
    }
    std::vector<float> out(735 * 2);  // one frame at 60 fps
    for (auto _ : state) {
        audio.Mix(out.data(), 735);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixOneFrameOfSevenSources);

std::string LeagueKey(const char* what, int r, int k) {
    std::string key = what;
    key += std::to_string(r);
    key += '-';
    key += std::to_string(k);
    return key;
}

// One league fixture list reads three keys for each of 190 fixtures.
void BM_ReadLeagueFixtureKeys(benchmark::State& state) {
    PreferenceStore store("");
    for (int r = 0; r < 19; ++r)
        for (int k = 0; k < 10; ++k) {
            store.SetInt(LeagueKey("home-", r, k), 1);
            store.SetInt(LeagueKey("away-", r, k), 2);
            store.SetInt(LeagueKey("played-", r, k), 1);
        }
    std::vector<std::string> keys;
    for (const char* what : {"home-", "away-", "played-"})
        for (int r = 0; r < 19; ++r)
            for (int k = 0; k < 10; ++k) keys.push_back(LeagueKey(what, r, k));
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& key : keys) sum += store.GetInt(key);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadLeagueFixtureKeys);

// A save of a full league store, synced to disk.
void BM_SaveFullLeagueStore(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "football-bench-store";
    std::filesystem::create_directories(dir);
    PreferenceStore store((dir / PreferenceStore::kFileName).string());
    for (int r = 0; r < 19; ++r)
        for (int k = 0; k < 10; ++k) {
            store.SetInt(LeagueKey("home-", r, k), r);
            store.SetInt(LeagueKey("away-", r, k), k);
            store.SetInt(LeagueKey("played-", r, k), 1);
        }
    for (auto _ : state) {
        store.SetInt("xtimer", static_cast<int>(state.iterations()));
        benchmark::DoNotOptimize(store.Save());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFullLeagueStore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
