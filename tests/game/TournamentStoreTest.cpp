// A tournament outlives the game scene: a return to the title, a restart of the game, and a
// visit to the other kind of tournament leave its stored results alone.
#include <gtest/gtest.h>

#include <string>

#include "../platform/TempDir.h"
#include "GameSceneFixture.h"
#include "platform/ui/Button.h"
#include "scenes/TitleScene.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

struct TournamentStore : football::testing::GameSceneFixture {
    PreferenceStore& store() { return PreferenceStore::Get(); }
    bool ContinueOn() const { return gui->buttons[uiid::kButtonContinueTournament]->interactable; }
    // Back to the title and into the game scene again, with the given database.
    void Reload(const std::string& database) {
        engine.LoadScene(kTitleSceneIndex);
        engine.Frame(1.0 / 60);
        engine.Frame(1.0 / 60);
        Load(database);
    }
    // A cup for team 9 with its first round played and stored.
    void StartCupAndPlayARound() {
        Load("cup.json");
        game->NewTournamentPopUp();
        game->SelectTournamentTeam(9);
        game->SimulateMatches(0);
        game->SaveTournament();
        ASSERT_EQ(game->GetCurrentRound(), 1);
    }
};

TEST_F(TournamentStore, ACupSurvivesAReturnToTheTitle) {
    StartCupAndPlayARound();
    const auto results = game->Matches();
    store().SetInt(keys::kAdsTimer, 1);
    Reload("cup.json");
    EXPECT_TRUE(ContinueOn());
    EXPECT_EQ(game->TournamentTeamID, 9);
    EXPECT_EQ(game->GetCurrentRound(), 1);
    const auto again = game->Matches();
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(again[i].ScoreHome, results[i].ScoreHome) << i;
        EXPECT_EQ(again[i].ScoreAway, results[i].ScoreAway) << i;
        EXPECT_EQ(again[i].Played, results[i].Played) << i;
    }
    // The ad pace still starts afresh with each visit.
    EXPECT_FALSE(store().HasKey(keys::kAdsTimer));
    // Continuing opens the view on the stored round; a new tournament still asks first.
    game->ContinueTournament();
    Play(2.2);
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
    EXPECT_TRUE(PanelOpen(uiid::kGroupTables));
    game->NewTournamentPopUp();
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_EQ(game->GetCurrentRound(), 1);
}

TEST_F(TournamentStore, ACupSurvivesARestartThroughTheStoreFile) {
    platform::testutil::TempDir dir;
    PreferenceStore::UseDirectory(dir.str());
    StartCupAndPlayARound();
    const int firstResult = store().GetInt(keys::CupKey(keys::kHome, 0), -1);
    // A new process: the store is opened afresh from its file, nothing else carries over.
    PreferenceStore::UseDirectory(dir.str());
    EXPECT_EQ(store().GetInt(keys::kTournament), 1);
    Reload("cup.json");
    EXPECT_TRUE(ContinueOn());
    EXPECT_EQ(game->TournamentTeamID, 9);
    EXPECT_EQ(game->GetCurrentRound(), 1);
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kHome, 0), -1), firstResult);
}

TEST_F(TournamentStore, TheOtherKindOfTournamentDoesNotContinueItButAsksBeforeReplacingIt) {
    StartCupAndPlayARound();
    store().SetInt(keys::kTournamentTeamID, 25);  // a team the league does not have
    game->SaveTournament();
    Reload("league.json");
    EXPECT_FALSE(ContinueOn());
    EXPECT_EQ(game->TournamentTeamID, 0);
    game->NewTournamentPopUp();
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kPlayed, 0)), 1);  // nothing replaced yet
    game->StartNewTournament();
    EXPECT_TRUE(ContinueOn());
    EXPECT_EQ(store().GetInt(keys::kTournamentMode), keys::kTournamentModeLeague);
    // Back in the cup, the replaced cup is not offered any more.
    Reload("cup.json");
    EXPECT_FALSE(ContinueOn());
}

TEST_F(TournamentStore, AStoreFromBeforeTheModeKeyContinuesWhenItsTeamFitsTheDatabase) {
    Load("cup.json");
    store().SetInt(keys::kTournament, 1);
    store().SetInt(keys::kTournamentTeamID, 30);
    Reload("cup.json");
    EXPECT_TRUE(ContinueOn());
    Reload("league.json");
    EXPECT_FALSE(ContinueOn());
}

}  // namespace
