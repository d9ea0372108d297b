// The mode screen offers a friendly, the cup and the league; the kind of tournament the scene
// does not run comes from a reload with the other database.
#include <gtest/gtest.h>

#include <string>

#include "../game/GameSceneFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "scenes/Scenes.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

struct ModeScreen : football::testing::GameSceneFixture {
    void LoadBoth(bool startWithCup) {
        RegisterScenes(engine,
                       GameDatabases{football::testing::LoadTeamDatabase("cup.json"),
                                     football::testing::LoadTeamDatabase("league.json")},
                       startWithCup);
        engine.LoadScene(kGameSceneIndex);
        Settle();
    }
    // Two frames: the scene's creation, then its first-frame steps.
    void Settle() {
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        game = GameController::instance;
        match = MatchController::instance;
        gui = GUIManager::instance;
        ASSERT_TRUE(game && match && gui);
    }
    Button* ModeButton(std::string_view name) {
        SceneObject* o =
            gui->panelAnimators[uiid::kModeMenu]->object()->FindChild(std::string(name));
        return o ? o->GetComponent<Button>() : nullptr;
    }
};

TEST_F(ModeScreen, OffersFriendlyCupAndLeague) {
    LoadBoth(true);
    for (auto name :
         {names::kFriendlyModeButton, names::kCupModeButton, names::kLeagueModeButton}) {
        ASSERT_NE(ModeButton(name), nullptr) << name;
        EXPECT_TRUE(ModeButton(name)->interactable) << name;
    }
}

TEST_F(ModeScreen, TheOtherKindReloadsTheSceneWithItsDatabaseOnItsTournamentMenu) {
    LoadBoth(true);
    ASSERT_TRUE(game->IsCupMode());
    // This scene's kind: its tournament menu at once.
    gui->EnablePanel(uiid::kModeMenu);
    ModeButton(names::kCupModeButton)->Click();
    EXPECT_TRUE(PanelOpen(uiid::kTournamentMenu));
    EXPECT_FALSE(PanelOpen(uiid::kModeMenu));

    ModeButton(names::kLeagueModeButton)->Click();
    Settle();
    EXPECT_FALSE(game->IsCupMode());
    EXPECT_EQ(game->TeamDataObjects.size(), 20u);
    EXPECT_TRUE(PanelOpen(uiid::kTournamentMenu));
    EXPECT_FALSE(PanelOpen(uiid::kMainMenu));
    // A later visit starts on the main menu with the database last chosen.
    engine.LoadScene(kGameSceneIndex);
    Settle();
    EXPECT_FALSE(game->IsCupMode());
    EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
    EXPECT_FALSE(PanelOpen(uiid::kTournamentMenu));
    ModeButton(names::kCupModeButton)->Click();
    Settle();
    EXPECT_TRUE(game->IsCupMode());
    EXPECT_EQ(game->TeamDataObjects.size(), 32u);
}

TEST_F(ModeScreen, WithOneDatabaseTheOtherKindIsGreyed) {
    Load("league.json");
    EXPECT_FALSE(ModeButton(names::kCupModeButton)->interactable);
    EXPECT_TRUE(ModeButton(names::kLeagueModeButton)->interactable);
    game->OpenTournament(true);  // logged, nothing happens
    Settle();
    EXPECT_FALSE(game->IsCupMode());
}

}  // namespace
