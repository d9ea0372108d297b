#include "app/DeveloperOptions.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/InputField.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "scenes/ServicesSetup.h"
#include "ui/DebugController.h"
#include "vocabulary/TeamDatabase.h"

namespace football {

namespace {

DebugController* FindDebugController(platform::Engine& engine) {
    platform::Scene* scene = engine.scene();
    platform::SceneObject* object = scene ? scene->Find(kDebugControllerObject) : nullptr;
    return object ? object->GetComponent<DebugController>() : nullptr;
}

}  // namespace

int RunTeamCheck(std::shared_ptr<const TeamDatabase> database) {
    // The tool's scene writes to the store (it clears the service counters): keep the user's
    // out of reach.
    platform::PreferenceStore::UseMemory();
    platform::logging::SetQuiet(true);
    std::vector<std::string> lines;
    bool found = false;
    {
        platform::Engine engine(1);
        platform::TweenSystem tweens(engine);
        platform::PhysicsWorld physics(engine);
        RegisterScenes(engine, std::move(database));
        engine.LoadScene(kGameSceneIndex);
        // The first frame builds the scene's links, the second runs the first-frame steps.
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        if (DebugController* debug = FindDebugController(engine)) {
            found = true;
            platform::LogCapture capture;
            // Reserves too: the verdict must agree with a normal start, which refuses them.
            debug->CheckDataBase(DebugController::kEveryPlayer);
            lines = capture.Lines();
        }
    }
    platform::logging::SetQuiet(false);
    platform::PreferenceStore::Reset();
    if (!found) {
        std::fprintf(stderr, "football: the game scene has no database check tool\n");
        return 1;
    }
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
    // A clean database gives the mode line and the closing line only.
    return lines.size() > 2 ? 1 : 0;
}

void CeremonyDriver::Start() {
    StartRoutine(Drive());
}

platform::Routine CeremonyDriver::Drive() {
    // The game controller opens the main menu in its own first frame; act after it.
    co_await platform::NextFrame();
    DebugController* debug = FindDebugController(engine());
    if (!debug || !debug->homeTeamIDField) {
        platform::DebugLog("CeremonyDriver: the scene has no database check tool");
        co_return;
    }
    debug->homeTeamIDField->text = std::to_string(team);
    debug->TestTitleScene();
}

void RegisterCeremonyScene(platform::Engine& engine, std::shared_ptr<const TeamDatabase> database,
                           int team) {
    engine.RegisterScene(kGameSceneIndex, "Game", [database, team](platform::Scene& s) {
        BuildGameScene(s, *database);
        s.CreateObject("Ceremony Driver")->AddComponent<CeremonyDriver>()->team = team;
    });
}

}  // namespace football
