#include "scenes/Scenes.h"

#include <utility>

#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "vocabulary/TeamDatabase.h"

namespace football {

namespace {

// What the next load of the game scene is built with; shared by the scene's builder and the
// mode buttons of the scene it built.
struct GameSceneChoice {
    GameDatabases databases;
    bool cup = true;
    bool openTournamentMenu = false;
};

}  // namespace

void RegisterScenes(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database) {
    engine.RegisterScene(kTitleSceneIndex, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.RegisterScene(kGameSceneIndex, "Game",
                         [database](platform::Scene& s) { BuildGameScene(s, *database); });
}

void RegisterScenes(platform::Engine& engine, GameDatabases databases, bool startWithCup) {
    auto choice = std::make_shared<GameSceneChoice>();
    choice->cup = (startWithCup && databases.cup) || !databases.league;
    choice->databases = std::move(databases);
    engine.RegisterScene(kTitleSceneIndex, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.RegisterScene(kGameSceneIndex, "Game", [choice](platform::Scene& s) {
        const TeamDatabase& database =
            choice->cup ? *choice->databases.cup : *choice->databases.league;
        GameController& game = BuildGameScene(s, database);
        game.OpenTournamentMenuOnStart = std::exchange(choice->openTournamentMenu, false);
        const bool other =
            choice->cup ? choice->databases.league != nullptr : choice->databases.cup != nullptr;
        if (!other) return;
        // The other kind of tournament is the same scene built from the other database.
        game.SwitchTournamentMode = [choice](bool cup) {
            choice->cup = cup;
            choice->openTournamentMenu = true;
            platform::Engine::Current().LoadScene(kGameSceneIndex);
        };
    });
}

}  // namespace football
