// The tournament views' refresh: the tables and the bracket are rebuilt from the store on every
// call, so a finished cup (every knock-out slot asked for) is the heaviest case; a finished
// league is one table of 190 fixtures.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/GameController.h"
#include "game/TeamDatabaseFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"

namespace {

using football::GameController;

struct FinishedTournament {
    platform::Engine engine{3};
    GameController* game = nullptr;
    explicit FinishedTournament(const std::string& file) {
        platform::logging::SetQuiet(true);
        platform::PreferenceStore::UseMemory();
        auto load =
            football::TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + file);
        football::RegisterScenes(
            engine, std::make_shared<const football::TeamDatabase>(std::move(*load.database)));
        engine.LoadScene(football::kGameSceneIndex);
        engine.Frame(1.0 / 60.0);
        engine.Frame(1.0 / 60.0);
        game = GameController::instance;
        const int rounds =
            game->IsCupMode() ? GameController::kCupRounds : GameController::kLeagueRounds;
        for (int r = 0; r < rounds; ++r) {
            game->UpdateFinals2();
            game->SimulateMatches(r);
        }
    }
    ~FinishedTournament() { platform::PreferenceStore::Reset(); }
};

void BM_UpdateLeaderboardMatchesFinishedCup(benchmark::State& state) {
    FinishedTournament t("cup.json");
    for (auto _ : state) t.game->UpdateLeaderboardMatches();
}
BENCHMARK(BM_UpdateLeaderboardMatchesFinishedCup);

void BM_UpdateLeaderboardMatchesFinishedLeague(benchmark::State& state) {
    FinishedTournament t("league.json");
    for (auto _ : state) t.game->UpdateLeaderboardMatches();
}
BENCHMARK(BM_UpdateLeaderboardMatchesFinishedLeague);

}  // namespace

BENCHMARK_MAIN();
