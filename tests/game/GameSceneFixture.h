#pragma once
// The real game scene, loaded headless from one of the team databases, with the singletons the
// game's operations reach for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/GameController.h"
#include "game/TeamDatabaseFile.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"
#include "ui/GUIManager.h"
#include "ui/GameSettings.h"

namespace football::testing {

inline std::shared_ptr<const TeamDatabase> LoadTeamDatabase(const std::string& file) {
    auto load = TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + file);
    EXPECT_TRUE(load.ok()) << load.error;
    return std::make_shared<const TeamDatabase>(std::move(*load.database));
}

class GameSceneFixture : public ::testing::Test {
  protected:
    platform::Engine engine;
    platform::TweenSystem tweens{engine};
    // As in the game: without it the ball never moves.
    platform::PhysicsWorld physics{engine};
    GameController* game = nullptr;
    MatchController* match = nullptr;
    GUIManager* gui = nullptr;

    void SetUp() override {
        platform::PreferenceStore::UseMemory();
        GameSettings::UseDirectory("");  // fresh, in memory: the player's file is never touched
    }
    void TearDown() override { platform::PreferenceStore::Reset(); }

    void Load(const std::string& database = "cup.json") {
        RegisterScenes(engine, LoadTeamDatabase(database));
        engine.LoadScene(kGameSceneIndex);
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        game = GameController::instance;
        match = MatchController::instance;
        gui = GUIManager::instance;
        ASSERT_TRUE(game && match && gui);
    }
    // Runs frames until `seconds` of game time have passed.
    void Play(double seconds) {
        const double end = engine.time().time + seconds;
        while (engine.time().time < end - 1e-9) engine.Frame(1.0 / 30);
    }
    std::string Label(int id) const { return gui->labelTexts[id]->text; }
    bool PanelOpen(int id) const {
        return std::find(gui->activePanels.begin(), gui->activePanels.end(), id) !=
               gui->activePanels.end();
    }
};

}  // namespace football::testing
