/*
 * Takes an engine from the title scene into the game scene with a team database read from the
 * asset folder, then checks what the load left in the controllers, the stored preferences and the
 * scene tree. The fixture switches the preference store to memory before each test and resets it
 * after, so preferences can be planted before a load and read back behind it. Load has to run
 * before a test reaches for GameController, GUIManager or MatchController, since they are found
 * through static instance pointers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "game/TeamDatabaseFile.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "players/GoalkeeperSideJump.h"
#include "players/PlayerController.h"
#include "scenes/GameScene.h"
#include "scenes/GameSceneUi.h"
#include "scenes/Scenes.h"
#include "scenes/TitleScene.h"
#include "ui/GUIManager.h"

using namespace platform;
using namespace football;

namespace {

// The database is moved out of the load result into a shared pointer to const, so its holders
// share one copy that they cannot change. EXPECT_TRUE stands here because gtest's ASSERT macros
// need a function that returns void.
std::shared_ptr<const TeamDatabase> LoadDb(const std::string& name) {
    auto load = TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + name);
    EXPECT_TRUE(load.ok()) << load.error;
    return std::make_shared<const TeamDatabase>(std::move(*load.database));
}

struct GameSceneLoad : ::testing::Test {
    Engine engine;
    // Declared after the engine it is built on; members are destroyed in reverse order, so it also
    // goes first.
    TweenSystem tweens{engine};
    void SetUp() override { PreferenceStore::UseMemory(); }
    void TearDown() override { PreferenceStore::Reset(); }
    // Each scene gets one frame of 1/60 s after its load, so the game scene is entered from a
    // title scene that has already run and is itself checked after a frame of its own.
    void Load(const std::string& db) {
        RegisterScenes(engine, LoadDb(db));
        engine.LoadScene(kTitleSceneIndex);
        engine.Frame(1.0 / 60);
        engine.LoadScene(kGameSceneIndex);
        engine.Frame(1.0 / 60);
    }
};

TEST_F(GameSceneLoad, EveryLoadKeepsTheTournamentClearsTheServiceCountersAndOpensTheMenu) {
    // The second pass leaves a running game scene for the title and comes back, with the
    // preferences written anew, so a load that only works the first time fails here.
    for (int load = 0; load < 2; ++load) {
        // A tournament left behind is there to continue when the game scene comes back; the
        // ad pace and the review count start afresh.
        PreferenceStore::Get().SetInt("tournament", 1);
        PreferenceStore::Get().SetInt("tournamentTeamID", 7);
        PreferenceStore::Get().SetInt("played-0", 1);
        PreferenceStore::Get().SetInt("xtimer", 1);
        PreferenceStore::Get().SetInt("PlayTime", 5);
        Load("cup.json");
        // Fetched inside the loop because each pass loads the scene again.
        GameController* game = GameController::instance;
        GUIManager* gui = GUIManager::instance;
        ASSERT_TRUE(game && gui);
        EXPECT_EQ(PreferenceStore::Get().GetInt("played-0"), 1);
        EXPECT_FALSE(PreferenceStore::Get().HasKey("xtimer"));
        EXPECT_FALSE(PreferenceStore::Get().HasKey("PlayTime"));
        // 7 is the team ID planted before the load, so the controller must have taken it from the
        // store.
        EXPECT_EQ(game->TournamentTeamID, 7);
        EXPECT_TRUE(gui->buttons[uiid::kButtonContinueTournament]->interactable);
        EXPECT_EQ(gui->activePanels, (std::vector<int>{0, 1, 2}));
        EXPECT_DOUBLE_EQ(engine.time().scale, 0.65);
        // Labels 31 to 37 carry the title; 38, just past the range, must not, which catches a
        // range that runs one too far.
        for (int id = 31; id <= 37; ++id) EXPECT_EQ(gui->labelTexts[id]->text, kGameTitle) << id;
        EXPECT_NE(gui->labelTexts[38]->text, kGameTitle);
        EXPECT_TRUE(game->IsCupMode());
        EXPECT_EQ(game->TeamDataObjects.size(), 32u);
    }
}

TEST_F(GameSceneLoad, TwentyTeamsRunTheLeague) {
    Load("league.json");
    EXPECT_EQ(GameController::instance->TeamDataObjects.size(), 20u);
    EXPECT_FALSE(GameController::instance->IsCupMode());
}

TEST_F(GameSceneLoad, SquadsFollowTheHierarchyOrder) {
    Load("cup.json");
    TeamDataObject* team = GameController::instance->TeamDataObjects[3];
    // A copy, since Start() below builds the squad again and the old order is needed for
    // comparison.
    const std::vector<PlayerDataObject*> before = team->TeamPlayers;
    ASSERT_GE(before.size(), 11u);
    EXPECT_EQ(before[0]->PlayerPosition, "GK");
    // Moving a player's object to the end of the team moves him to the last squad place.
    SceneObject* second = before[1]->object();
    second->SetParent(nullptr);
    second->SetParent(team->object());
    // Start() is called by hand to read the hierarchy again. A squad p0, p1, p2, ... p10 becomes
    // p0, p2, ... p10, p1: p1 is now last and p2 has moved up to index 1.
    team->Start();
    EXPECT_EQ(team->TeamPlayers.back(), before[1]);
    EXPECT_EQ(team->TeamPlayers[1], before[2]);
}

TEST_F(GameSceneLoad, TheKeepersSideVolumesServeTheKeeperOfTheirGoal) {
    Load("cup.json");
    MatchController* mc = MatchController::instance;
    ASSERT_TRUE(mc && !mc->HomeTeamPlayers.empty() && !mc->AwayTeamPlayers.empty());
    std::vector<GoalkeeperSideJump*> volumes;
    for (const auto& root : engine.scene()->roots())
        for (auto* v : root->GetComponentsInChildren<GoalkeeperSideJump>(true))
            volumes.push_back(v);
    ASSERT_EQ(volumes.size(), 8u);
    int deflections = 0;
    for (GoalkeeperSideJump* v : volumes) {
        SCOPED_TRACE(v->object()->name());
        // The home goal is at negative x, so the sign of x tells whose keeper the volume must
        // serve; the keeper is entry 0 of his squad.
        const bool homeEnd = v->object()->position().x < 0.0f;
        EXPECT_EQ(v->GoalkeeperController,
                  homeEnd ? mc->HomeTeamPlayers[0] : mc->AwayTeamPlayers[0]);
        EXPECT_TRUE(v->GoalkeeperController->IsGoalkeeper);
        // The flag adds 1 when set, so the sum counts the deflecting volumes: 4 of the 8, leaving
        // 4 that start a dive.
        deflections += v->isAddForce;
    }
    EXPECT_EQ(deflections, 4);

    // The volumes are live: a ball entering a corner one sends its keeper diving.
    for (GoalkeeperSideJump* v : volumes) {
        // Deflecting volumes are passed over, and the first diving one settles the check.
        if (v->isAddForce) continue;
        v->OnTriggerEnter(*mc->BallTransform->GetComponent<Collider>());
        EXPECT_TRUE(v->GoalkeeperController->IsGoalkeeperSideJumping);
        break;
    }
}

}  // namespace
