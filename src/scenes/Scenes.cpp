#include "scenes/Scenes.h"

#include "platform/core/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/TitleScene.h"
#include "vocabulary/TeamDatabase.h"

namespace football {

void RegisterScenes(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database) {
    engine.RegisterScene(kTitleSceneIndex, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.RegisterScene(kGameSceneIndex, "Game",
                         [database](platform::Scene& s) { BuildGameScene(s, *database); });
}

}  // namespace football
