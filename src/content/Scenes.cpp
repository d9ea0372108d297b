/*
 * Registers the builders of the title and game scenes with the engine. The game's callback holds
 * its own share of the database, which must not be null when that scene is built.
 */
#include "content/Scenes.h"

#include "content/GameScene.h"
#include "content/TeamDatabase.h"
#include "content/TitleScene.h"
#include "platform/core/Engine.h"

namespace football {

void RegisterScenes(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database) {
    engine.RegisterScene(kTitleSceneIndex, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.RegisterScene(kGameSceneIndex, "Game",
                         [database](platform::Scene& s) { BuildGameScene(s, *database); });
}

}  // namespace football
