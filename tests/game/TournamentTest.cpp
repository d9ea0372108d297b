// Cup and league in the real game scene: the teams' strengths from the database, the way a
// tournament is played to its end, and the tables and bracket of its views. The rules on their
// own are tested in TournamentRulesTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameSceneFixture.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "game/TournamentRules.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "players/PlayerController.h"
#include "ui/FixturesPanel.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"
#include "vocabulary/UiStyle.h"

using namespace platform;
using namespace football;
using Match = GameController::Match;

namespace {

// Fixture that brings the real game scene to a chosen point of a cup or league. Results get there
// either by direct writes to the store (StoreCup, StoreLeague) or by the game's own simulation
// (SimulateRounds). The tests then drive the controller or click buttons, let scene time pass with
// Play, and check the store, the controller's state and the open panels. The order matters: load a
// database first, then prepare results, then choose the team and start.
struct Tournament : football::testing::GameSceneFixture {
    PreferenceStore& store() { return PreferenceStore::Get(); }

    // Writes a cup result straight into the store, numbered through the whole cup (48 is the first
    // knockout match). It sets no shoot-out score, so a level knockout match needs its penalty
    // keys written as well.
    void StoreCup(int n, int home, int away) {
        store().SetInt(keys::CupKey(keys::kHome, n), home);
        store().SetInt(keys::CupKey(keys::kAway, n), away);
        store().SetInt(keys::CupKey(keys::kPlayed, n), 1);
    }
    // League results are keyed by round and by index within the round, unlike the cup's single
    // running number.
    void StoreLeague(int r, int k, int home, int away) {
        store().SetInt(keys::LeagueKey(keys::kHome, r, k), home);
        store().SetInt(keys::LeagueKey(keys::kAway, r, k), away);
        store().SetInt(keys::LeagueKey(keys::kPlayed, r, k), 1);
    }
    // Rounds [from, to) decided by the simulation, each with its bracket slots filled first.
    void SimulateRounds(int from, int to) {
        for (int r = from; r < to; ++r) {
            // The pairings of a knockout round come from the results before it, so the slots are
            // filled anew in each pass. Nothing is filled after the last pass: a test that reads
            // the slots of round `to` directly has to call UpdateFinals2 itself.
            game->UpdateFinals2();
            game->SimulateMatches(r);
        }
    }
    // Every player of a team rated `rating` in all six ratings that make its strength.
    void Rate(int team, int rating) {
        // PlayerShotPower and PlayerGoalkeeping are left alone, because they do not count towards
        // the strength.
        for (PlayerDataObject* p : game->Team(team)->TeamPlayers)
            p->PlayerControl = p->PlayerDribble = p->PlayerFinishing = p->PlayerMarking =
                p->PlayerStamina = p->PlayerSpeed = rating;
    }
    // Key of the played flag of cup match n, not of its score; the flag reads 1 once the match is
    // decided and 0 after a reset.
    static std::string Key(int n) { return keys::CupKey(keys::kPlayed, n); }
    // Reduces ranked rows to their team ids in table order, so that two tables can be compared in
    // one expectation.
    std::vector<int> Ids(const std::vector<GameController::TeamRanked>& rows) {
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.TeamID);
        return ids;
    }
};

// --- Store and rounds ---

TEST_F(Tournament, TeamStrengthIsTheMeanOfWholePlayerValues) {
    Load("cup.json");
    Rate(0, 10);
    PlayerDataObject* p = game->Team(0)->TeamPlayers[0];
    p->PlayerSpeed = 11;  // 61 / 6 is 10, not ten and a sixth
    // These two ratings would lift the result well above 10 if they were part of the strength.
    p->PlayerShotPower = p->PlayerGoalkeeping = 99;
    EXPECT_FLOAT_EQ(game->GetPlayerForce(0, 0), 10.0f);
    EXPECT_FLOAT_EQ(game->GetTeamForce(0), 10.0f);
    auto& players = game->Team(0)->TeamPlayers;
    // Twelve players make index 11 the last valid one and 12 the first past the end. The squad
    // must already hold at least twelve, since growing it here would add null pointers.
    players.resize(12);
    players[11]->PlayerControl = players[11]->PlayerDribble = 22;  // (10*4 + 44) / 6 = 14
    // Eleven players at 10 and one at 14 give 124 / 12, about 10.33. The team's mean keeps its
    // fraction although each player's value is cut to a whole number.
    EXPECT_FLOAT_EQ(game->GetTeamForce(0), (11 * 10.0f + 14.0f) / 12.0f);
    // Marker ids and players past the squad count as nothing, with a log line.
    EXPECT_EQ(game->GetTeamForce(GameController::kNoTeam), 0.0f);
    EXPECT_EQ(game->GetPlayerForce(0, 12), 0.0f);
    // A team without players has no strength rather than a division by zero.
    players.clear();
    EXPECT_EQ(game->GetTeamForce(0), 0.0f);
}

TEST_F(Tournament, LeagueMatchIsFoundByItsIndexWithinTheRoundAndStoredUnderIt) {
    Load("league.json");
    // Rounds 0 to 4 are decided, which leaves round 5 as the one in progress.
    SimulateRounds(0, 5);
    game->SelectTournamentTeam(17);  // round 5, fixture 3: 11-17
    game->StartTournamentMatch();
    // The ID is the index within the round, 3, and not the position 53 in the flat list of
    // matches.
    EXPECT_EQ(game->TournamentMatchID, 3);
    EXPECT_EQ(game->CurrentHomeTeamID, 11);
    EXPECT_EQ(game->CurrentAwayTeamID, 17);
    EXPECT_FALSE(match->IsPlayerHome);
    EXPECT_EQ(game->CurrentMatchType, 1);
    EXPECT_TRUE(PanelOpen(uiid::kPreMatch));

    // Full time of a 2-2: the draw stands, the round's other nine fixtures are simulated and the
    // league view comes back.
    game->MatchHalf = 2;
    game->HomeScore = game->AwayScore = 2;
    // With MatchHalf at 2 the end of the half is full time, so this routine stores the result and
    // moves the tournament on.
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(store().GetInt(keys::LeagueKey(keys::kHome, 5, 3)), 2);
    EXPECT_EQ(store().GetInt(keys::LeagueKey(keys::kAway, 5, 3)), 2);
    // The cup key with the same number stays unset, so a league result cannot be taken for cup
    // match 3.
    EXPECT_FALSE(store().HasKey(keys::CupKey(keys::kHome, 3)));
    // Matches() is flat with ten fixtures a round, so round 5 covers 50 to 59, the user's own
    // match at 53 among them.
    for (int k = 0; k < 10; ++k) EXPECT_EQ(game->Matches()[50 + k].Played, 1) << k;
    EXPECT_EQ(game->GetCurrentRound(), 6);
    // The result is stored before the screens change; this extra time lets the league view open.
    Play(2.5);
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueTable));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentFrame));
}

TEST_F(Tournament, ShootOutWinnerOfTheRoundOfSixteenGoesThroughToTheQuarterFinal) {
    Load("cup.json");
    SimulateRounds(0, 3);
    // After the three group rounds the first row of group 0 is final, and that team is at home in
    // match 48, the first of the round of 16.
    const int winnerOfA = game->TeamsRanked(0)[0].TeamID;
    game->SelectTournamentTeam(winnerOfA);
    game->StartTournamentMatch();
    ASSERT_EQ(game->TournamentMatchID, 48);
    EXPECT_TRUE(match->IsPlayerHome);

    game->MatchHalf = 2;
    game->HomeScore = game->AwayScore = 1;
    // The flag marks the 1-1 as settled by penalties, so the 4-3 below decides who goes through.
    match->IsPenaltyShooting = true;
    game->HomePenaltyScore = 4;
    game->AwayPenaltyScore = 3;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kPenaltyHome, 48)), 4);
    EXPECT_EQ(store().GetInt(keys::CupKey(keys::kPenaltyAway, 48)), 3);
    EXPECT_EQ(game->GetWinnerTeamID(48), winnerOfA);
    EXPECT_EQ(game->GetCurrentRound(), 4);
    // FinalsMatchesHomeTeam starts at the quarter-finals: slot 0 is match 56 and slot 7 is match
    // 63, the final.
    EXPECT_EQ(game->Rules().FinalsMatchesHomeTeam[0], winnerOfA);
    // The flag must be down again before the next match, which starts in this same scene.
    EXPECT_FALSE(match->IsPenaltyShooting);

    Play(2.5);
    game->StartTournamentMatch();
    EXPECT_EQ(game->TournamentMatchID, 56);
    EXPECT_EQ(game->CurrentHomeTeamID, winnerOfA);
}

TEST_F(Tournament, ATeamOutAfterTheGroupsSeesTheRestSimulatedThenTheChampion) {
    Load("cup.json");
    SimulateRounds(0, 3);
    // The first two of a group go through, so the third has no match left to play.
    const int third = game->TeamsRanked(0)[2].TeamID;
    game->SelectTournamentTeam(third);
    gui->EnablePanel(uiid::kCupView);
    game->StartTournamentMatch();
    // No fixture is found for the team, which leaves the marker id in place of a home side.
    EXPECT_EQ(game->CurrentHomeTeamID, GameController::kNoTeam);
    // Rounds count from 0 to 6 in the cup, so 7 means that every match has been played.
    EXPECT_EQ(game->GetCurrentRound(), 7);
    EXPECT_TRUE(PanelOpen(uiid::kTeamOut));
    EXPECT_FALSE(PanelOpen(uiid::kCupView));
    for (int n = 48; n < 64; ++n) EXPECT_EQ(store().GetInt(Key(n)), 1) << n;

    // The next press ends the tournament with the champion's crest, every time.
    const int champion = game->GetWinnerTeamID(63);
    // The third of a group takes no part in the knockout rounds, so it cannot be the champion; the
    // crest below must therefore be another team's.
    ASSERT_NE(champion, third);
    for (int press = 0; press < 2; ++press) {
        // Closing the panel first makes the check below prove that this press opened it, not the
        // one before.
        gui->DisablePanel(uiid::kChampion);
        Play(2.5);
        game->StartTournamentMatch();
        EXPECT_TRUE(PanelOpen(uiid::kChampion));
        EXPECT_EQ(gui->images[uiid::kImageChampionLogo]->sprite, game->Team(champion)->TeamLogo);
        EXPECT_EQ(game->GetCurrentRound(), 7);
    }
}

TEST_F(Tournament, TheSemiFinalLoserPlaysForThirdPlace) {
    Load("cup.json");
    SimulateRounds(0, 6);
    // Rounds 0 to 5 include the semi-finals, matches 60 and 61. The loser of 61 takes the away
    // side of match 62.
    const int loser = game->GetLoserTeamID(61);
    game->SelectTournamentTeam(loser);
    game->StartTournamentMatch();
    EXPECT_EQ(game->TournamentMatchID, 62);
    EXPECT_EQ(game->CurrentAwayTeamID, loser);
}

TEST_F(Tournament, NewTournamentAsksBeforeReplacingARunningOne) {
    Load("cup.json");
    // With no tournament running there is nothing to replace, so the new one starts at once and
    // goes straight to the choice of team.
    game->NewTournamentPopUp();
    EXPECT_EQ(store().GetInt(keys::kTournament), 1);
    EXPECT_TRUE(PanelOpen(uiid::kTournamentTeamChoice));
    EXPECT_TRUE(gui->buttons[uiid::kButtonContinueTournament]->interactable);

    // A stored result gives the test something to lose: its played flag must outlast the question
    // and be cleared by StartNewTournament.
    StoreCup(0, 3, 0);
    game->NewTournamentPopUp();
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_EQ(store().GetInt(Key(0)), 1);  // nothing changes until the user confirms
    game->StartNewTournament();
    EXPECT_EQ(store().GetInt(Key(0)), 0);
    EXPECT_FALSE(PanelOpen(uiid::kReplaceTournament));
}

TEST_F(Tournament, TheCupViewOpensOnTheGroupTablesThenOnTheBracket) {
    Load("cup.json");
    for (int groupRounds : {2, 3}) {
        // Clears the results of the previous pass, so that the second one simulates from round 0
        // again.
        game->ResetTournament();
        SimulateRounds(0, groupRounds);
        game->ContinueTournament();
        Play(2.2);
        EXPECT_TRUE(PanelOpen(uiid::kCupView));
        // After two group rounds the third is still to come and the tables open; after three the
        // next match is a knockout match, so the bracket opens instead.
        EXPECT_EQ(PanelOpen(uiid::kGroupTables), groupRounds < 3);
        EXPECT_EQ(PanelOpen(uiid::kBracket), groupRounds == 3);
        game->ExitTournament();
        Play(2.2);
        EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
        EXPECT_FALSE(PanelOpen(uiid::kCupView));
        // The page that was open goes with its view, not over the main menu.
        for (int page : {uiid::kGroupTables, uiid::kBracket})
            EXPECT_FALSE(gui->panelAnimators[page]->object()->activeInHierarchy()) << page;
    }
}

// --- The tournament views ---

TEST_F(Tournament, GroupTablesShowPointsSignedGoalDifferenceAndTheUsersRowInBold) {
    Load("cup.json");
    game->SelectTournamentTeam(3);
    // The first sixteen matches are one round of all eight groups, two matches each. Drawn 0-0,
    // they give each of the 32 teams one point.
    for (int n = 0; n < 16; ++n) StoreCup(n, 0, 0);
    StoreCup(0, 2, 0);  // group A: 0 beats 3
    game->UpdateLeaderboardMatches();
    ASSERT_EQ(game->LeaderboardTeamNames.size(), 32u);
    // Group A reads 0, 1, 2 (1 point each, 1 and 2 in source order), 3.
    const int order[4] = {0, 1, 2, 3};
    for (int p = 0; p < 4; ++p) {
        // Bold follows the team and not the row, so the expectation looks at which team stands at
        // position p.
        const bool mine = order[p] == 3;
        EXPECT_EQ(game->LeaderboardTeamNames[p]->text, game->Team(order[p])->TeamName);
        EXPECT_EQ(game->LeaderboardTeamLogo[p]->sprite, game->Team(order[p])->TeamLogo);
        for (auto* column :
             {&game->LeaderboardTeamNames, &game->LeaderboardTeamPts, &game->LeaderboardTeamGb})
            EXPECT_EQ((*column)[p]->bold, mine) << p;
    }
    EXPECT_EQ(game->LeaderboardTeamPts[0]->text, "3");
    // A positive difference is written without a plus sign, a negative one with its minus.
    EXPECT_EQ(game->LeaderboardTeamGb[0]->text, "2");
    EXPECT_EQ(game->LeaderboardTeamPts[3]->text, "0");
    EXPECT_EQ(game->LeaderboardTeamGb[3]->text, "-2");
    EXPECT_EQ(Label(uiid::kLabelCupTeamName), game->Team(3)->TeamName);
    EXPECT_EQ(gui->images[uiid::kImageCupTeamLogo]->sprite, game->Team(3)->TeamLogo);
    // A later choice takes the bold with it.
    game->SelectTournamentTeam(0);
    game->UpdateLeaderboardMatches();
    EXPECT_TRUE(game->LeaderboardTeamNames[0]->bold);
    // Refilling the table has to clear the old bold as well as set the new one, since the same
    // labels are used again.
    EXPECT_FALSE(game->LeaderboardTeamNames[3]->bold);
}

TEST_F(Tournament, BracketShowsPlaceholdersUntilTeamsAreKnownAndTheShootOutAfterALevelScore) {
    Load("cup.json");
    SimulateRounds(0, 2);
    game->UpdateLeaderboardMatches();
    // Sixteen boxes hold 8 + 4 + 2 + 1 + 1 matches, box s showing match 48 + s. Box 8 is therefore
    // the first quarter-final and box 12 the first semi-final.
    ASSERT_EQ(game->TournamentScores.size(), 16u);
    for (int s = 0; s < 16; ++s) {
        // One group round is still open, so no knockout team is known: each box shows the empty
        // score and the neutral sprite.
        EXPECT_EQ(game->TournamentScores[s]->text, ". - .") << s;
        EXPECT_EQ(game->TournamentHomeTeams[s]->sprite, game->knobSprite) << s;
    }
    SimulateRounds(2, 3);
    game->UpdateLeaderboardMatches();
    // With the groups complete the teams of the round of 16 are known, but not their scores: the
    // crests appear while the text keeps its placeholder.
    const Match first = game->MatchesFinals()[0];
    EXPECT_EQ(game->TournamentHomeTeams[0]->sprite, game->Team(first.HomeTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentAwayTeams[0]->sprite, game->Team(first.AwayTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentScores[0]->text, ". - .");
    EXPECT_EQ(game->TournamentHomeTeams[8]->sprite, game->knobSprite);

    // Stored before the round is simulated. The simulation leaves a played match as it is, so the
    // exact text of box 0 can be checked while the other seven matches are decided.
    StoreCup(48, 1, 1);
    store().SetInt(keys::CupKey(keys::kPenaltyHome, 48), 5);
    store().SetInt(keys::CupKey(keys::kPenaltyAway, 48), 4);
    SimulateRounds(3, 4);
    game->UpdateLeaderboardMatches();
    EXPECT_EQ(game->TournamentScores[0]->text, "1 - 1\n(5 - 4 p)");
    // The home side won the shoot-out 5-4 and moves into box 8, whose own score is still open; box
    // 12 waits for that quarter-final.
    EXPECT_EQ(game->TournamentHomeTeams[8]->sprite, game->Team(first.HomeTeamID)->TeamLogo);
    EXPECT_EQ(game->TournamentScores[8]->text, ". - .");
    EXPECT_EQ(game->TournamentHomeTeams[12]->sprite, game->knobSprite);

    SimulateRounds(4, 7);
    game->UpdateLeaderboardMatches();
    for (int s = 0; s < 16; ++s) EXPECT_NE(game->TournamentScores[s]->text, ". - .") << s;
}

TEST_F(Tournament, LeagueTableListsTeamsInIdOrderUntilResultsComeIn) {
    Load("league.json");
    game->SelectTournamentTeam(4);
    game->UpdateLeaderboardMatches();
    ASSERT_EQ(game->RRLeaderboardTeamNames.size(), 20u);
    // All teams are level on points and goal difference, so the row number equals the team id and
    // the user's bold row is 4.
    for (int p = 0; p < 20; ++p) {
        EXPECT_EQ(game->RRLeaderboardTeamNames[p]->text, game->Team(p)->TeamName);
        EXPECT_EQ(game->RRLeaderboardTeamPts[p]->text, "0");
        EXPECT_EQ(game->RRLeaderboardTeamGb[p]->text, "0");
        EXPECT_EQ(game->RRLeaderboardTeamPts[p]->bold, p == 4);
    }
    EXPECT_EQ(Label(uiid::kLabelLeagueTeamName), game->Team(4)->TeamName);
    // Round 0: 4-15 won 1-0 by team 4, everything else drawn.
    for (int k = 0; k < 10; ++k) StoreLeague(0, k, k == 4 ? 1 : 0, 0);
    game->UpdateLeaderboardMatches();
    // Team 15 is the only side without a point, which puts it in the last of the twenty rows.
    EXPECT_EQ(game->RRLeaderboardTeamNames[19]->text, game->Team(15)->TeamName);
    EXPECT_EQ(game->RRLeaderboardTeamPts[19]->text, "0");
    // The winner leads, the eighteen drawn sides follow in id order.
    EXPECT_EQ(game->RRLeaderboardTeamNames[0]->text, game->Team(4)->TeamName);
    EXPECT_EQ(game->RRLeaderboardTeamGb[0]->text, "1");
    // Team 0 heads the sides with one point; team 4 is missing from their id order because it
    // leads the table.
    EXPECT_EQ(game->RRLeaderboardTeamNames[1]->text, game->Team(0)->TeamName);
}

TEST_F(Tournament, TheScreensButtonsLeadFromTheMenuIntoTheTournamentAndBack) {
    Load("league.json");
    // Finds a button by the names of its ancestors below the panel and clicks it, so the screen's
    // own wiring is tested and not just the controller's methods.
    auto press = [&](int panel, std::vector<std::string> path) {
        platform::SceneObject* o = gui->panelAnimators[panel]->object();
        for (const std::string& name : path) {
            // Checks the object reached so far before going deeper, so the name printed is the
            // child about to be looked up, one level below the one that is missing. A failure
            // leaves the lambda but not the test.
            ASSERT_NE(o, nullptr) << name;
            o = o->FindChild(name);
        }
        ASSERT_NE(o, nullptr);
        o->GetComponent<platform::Button>()->Click();
    };
    gui->EnablePanel(uiid::kTournamentMenu);
    press(uiid::kTournamentMenu, {"Card", "NewButton"});
    EXPECT_TRUE(PanelOpen(uiid::kTournamentTeamChoice));
    game->SelectTournamentTeam(6);
    press(uiid::kTournamentTeamChoice, {"PlayButton"});
    Play(2.2);
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueTable));
    press(uiid::kTournamentFrame, {"Bar", "PlayButton"});
    EXPECT_TRUE(PanelOpen(uiid::kPreMatch));
    // The team may be drawn at home or away, so either side will do.
    EXPECT_TRUE(game->CurrentHomeTeamID == 6 || game->CurrentAwayTeamID == 6);
    // Leaves the pre-match screen without playing, so that the frame's exit button can be used.
    game->PreMatchBack();
    press(uiid::kTournamentFrame, {"Bar", "ExitButton"});
    Play(2.2);
    EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
    // A second new tournament asks first; keeping it changes nothing.
    gui->EnablePanel(uiid::kTournamentMenu);
    press(uiid::kTournamentMenu, {"Card", "NewButton"});
    EXPECT_TRUE(PanelOpen(uiid::kReplaceTournament));
    // Refusing closes the question and leaves the menu below it open.
    press(uiid::kReplaceTournament, {"Card", "NoButton"});
    EXPECT_FALSE(PanelOpen(uiid::kReplaceTournament));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentMenu));
}

// --- A won tournament ---

bool FootballersActive(MatchController* match) {
    // True as soon as one player object of either squad is switched on. The tests use it to tell
    // whether the ceremony has its squad on the stage.
    for (auto* squad : {&match->HomeTeamPlayers, &match->AwayTeamPlayers})
        for (PlayerController* p : *squad)
            if (p->object()->activeSelf()) return true;
    return false;
}

TEST_F(Tournament, WinningTheCupFinalPlaysTheCeremonyThenReturnsToTheBracket) {
    Load("cup.json");
    SimulateRounds(0, 6);
    // SimulateRounds fills slots before a round, not after it, so the winners of the semi-finals
    // have to be put into the final here before the next line reads them.
    game->UpdateFinals2();
    const int finalist = game->Rules().FinalsMatchesHomeTeam[7];
    game->SelectTournamentTeam(finalist);
    game->StartTournamentMatch();
    ASSERT_EQ(game->TournamentMatchID, 63);
    game->MatchHalf = 2;
    game->HomeScore = 2;
    game->AwayScore = 0;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(game->GetWinnerTeamID(63), finalist);
    EXPECT_EQ(store().GetInt(Key(62)), 1);  // the match for third place is simulated with it
    // The ceremony starts some time after the result is stored; the checks below look into the
    // middle of it.
    Play(2.6);
    // The champion's squad on the stage, in its colours, before the screens come back.
    EXPECT_TRUE(match->CelebrationScenaryObject->activeSelf());
    EXPECT_EQ(game->CurrentHomeTeamID, finalist);
    EXPECT_TRUE(FootballersActive(match));
    EXPECT_FALSE(PanelOpen(uiid::kOverlay));
    // Long enough for the ceremony to end, which takes the squad away again and brings the cup
    // view back on its bracket.
    Play(9.5);
    EXPECT_FALSE(FootballersActive(match));
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
    EXPECT_TRUE(PanelOpen(uiid::kBracket));
    // The crest panel is for another team's title; the user's own title has the ceremony in its
    // place.
    EXPECT_FALSE(PanelOpen(uiid::kChampion));
}

TEST_F(Tournament, TheLeagueLeaderGetsTheCeremonyAtTheEndAndAnotherTeamItsCrest) {
    Load("league.json");
    // Twenty teams meet once each, which makes 19 rounds of ten matches and leaves none to play.
    SimulateRounds(0, 19);
    const auto table = game->TeamsRanked(0);
    // Another team's title: its crest on the end panel.
    game->SelectTournamentTeam(table[1].TeamID);
    gui->EnablePanel(uiid::kLeagueView);
    game->StartTournamentMatch();
    EXPECT_TRUE(PanelOpen(uiid::kChampion));
    EXPECT_FALSE(PanelOpen(uiid::kLeagueView));
    EXPECT_EQ(gui->images[uiid::kImageChampionLogo]->sprite, game->Team(table[0].TeamID)->TeamLogo);
    // Closed by hand, so that the check after the second press shows that the user's own title
    // does not open it.
    gui->DisablePanel(uiid::kChampion);

    // The user's title: the ceremony, then the league view again; nothing stored changes.
    game->SelectTournamentTeam(table[0].TeamID);
    // The first ending closed the league view. Both panels are opened again so that the test can
    // see the ceremony hide them and then bring them back.
    gui->EnablePanel(uiid::kLeagueView);
    gui->EnablePanel(uiid::kTournamentFrame);
    Play(2.5);
    game->StartTournamentMatch();
    EXPECT_FALSE(PanelOpen(uiid::kChampion));
    EXPECT_FALSE(PanelOpen(uiid::kLeagueView));
    EXPECT_FALSE(PanelOpen(uiid::kTournamentFrame));
    // Four seconds in, the squad is on the stage; five more and the ceremony is over.
    Play(4.0);
    EXPECT_TRUE(FootballersActive(match));
    Play(5.0);
    EXPECT_FALSE(FootballersActive(match));
    EXPECT_TRUE(PanelOpen(uiid::kLeagueView));
    EXPECT_TRUE(PanelOpen(uiid::kTournamentFrame));
    EXPECT_EQ(game->GetCurrentRound(), 19);
    // Compares the order of the teams, so a ceremony that altered results enough to move a team
    // would show here.
    EXPECT_EQ(Ids(game->TeamsRanked(0)), Ids(table));
}

}  // namespace

namespace {

// --- Screens ---

int SiblingIndex(const platform::SceneObject* o) {
    // Position of an object among its parent's children, where a later child is drawn over an
    // earlier one. The object must have a parent, and two positions can be compared only under the
    // same parent. The result is -1 if the object is not in the list.
    const auto& siblings = o->parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == o) return static_cast<int>(i);
    return -1;
}

TEST_F(Tournament, TheFrameIsDrawnAboveBothViewsAndTheirShade) {
    Load("league.json");
    // Both views share this one frame, so it has to come after each of them.
    const int frame = SiblingIndex(gui->panelAnimators[uiid::kTournamentFrame]->object());
    EXPECT_GT(frame, SiblingIndex(gui->panelAnimators[uiid::kLeagueView]->object()));
    EXPECT_GT(frame, SiblingIndex(gui->panelAnimators[uiid::kCupView]->object()));
    // Pop-ups that share the bottom of the screen stay above it.
    EXPECT_LT(frame, SiblingIndex(gui->panelAnimators[uiid::kPreMatch]->object()));
}

TEST_F(Tournament, ThePreMatchScreenNamesTheRoundAndMarksTheUsersSide) {
    Load("cup.json");
    game->SelectTournamentTeam(3);  // group A, round 1: 0-3, away
    game->StartTournamentMatch();
    ASSERT_TRUE(PanelOpen(uiid::kPreMatch));
    EXPECT_EQ(game->PreMatchHeading->text, "Group matchday 1 of 3");
    EXPECT_EQ(game->PreMatchHomeMark->text, "");
    EXPECT_EQ(game->PreMatchAwayMark->text, "YOUR TEAM");
    // Round 6 holds two matches, so the round alone does not give the name: 62 is the match for
    // third place and 63 the final.
    const struct {
        int round, match;
        const char* name;
    } cases[] = {{3, 48, "Round of 16"},
                 {4, 56, "Quarter-final"},
                 {5, 60, "Semi-final"},
                 {6, 62, "Match for third place"},
                 {6, 63, "Final"}};
    for (const auto& c : cases) EXPECT_EQ(game->Rules().RoundName(c.round, c.match), c.name);
    // Separate rules for 20 teams, since the loaded scene is a cup. Rounds count from 0, so round
    // 4 reads as matchday 5, and 20 teams make 19 of them.
    EXPECT_EQ(TournamentRules(store(), Rng(), 20).RoundName(4, 2), "League matchday 5 of 19");
    // A friendly's pre-match screen is just the line-ups.
    game->CurrentMatchType = 0;
    game->PreMatch();
    EXPECT_EQ(game->PreMatchHeading->text, "Line-ups");
    // The mark set for the cup match above must be cleared, as the same label is used again.
    EXPECT_EQ(game->PreMatchAwayMark->text, "");
}

TEST_F(Tournament, BeingKnockedOutShowsAtFullTimeWithTheRestPlayedOut) {
    Load("cup.json");
    SimulateRounds(0, 3);
    const int winnerOfA = game->TeamsRanked(0)[0].TeamID;
    game->SelectTournamentTeam(winnerOfA);
    game->StartTournamentMatch();
    ASSERT_EQ(game->TournamentMatchID, 48);
    game->MatchHalf = 2;
    // The user's team is at home in match 48, so 0-1 puts it out.
    game->HomeScore = 0;
    game->AwayScore = 1;
    game->StartRoutine(GameController::kEndHalf);
    Play(5.2);
    EXPECT_EQ(game->GetCurrentRound(), 7);  // everything after the round of 16 simulated
    Play(2.5);
    // Here the panel comes up by itself after the match, over the cup view, without another press
    // of the play button.
    EXPECT_TRUE(PanelOpen(uiid::kTeamOut));
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
}

TEST_F(Tournament, TheChampionPanelNamesTheChampionAndItsTablesShowOnePage) {
    Load("cup.json");
    SimulateRounds(0, 7);
    const int champion = game->GetWinnerTeamID(63);
    // Any team but the champion will do: team 0, or team 1 if team 0 won. The champion itself
    // would get the ceremony and not this panel.
    game->SelectTournamentTeam(champion == 0 ? 1 : 0);
    // The user had the group tables open when the view closed for the end.
    gui->EnablePanel(uiid::kTournamentFrame);
    gui->EnablePanel(uiid::kCupView);
    gui->EnablePanel(uiid::kGroupTables);
    Play(1.0);
    game->StartTournamentMatch();
    ASSERT_TRUE(PanelOpen(uiid::kChampion));
    EXPECT_EQ(game->ChampionName->text, game->Team(champion)->TeamName);
    Play(1.0);
    platform::SceneObject* tables =
        gui->panelAnimators[uiid::kChampion]->object()->FindChild("TablesButton");
    // The button leads back to the cup view, where the bracket must replace the group tables that
    // were left open.
    tables->GetComponent<platform::Button>()->Click();
    Play(2.5);
    EXPECT_TRUE(gui->panelAnimators[uiid::kBracket]->object()->activeInHierarchy());
    EXPECT_FALSE(gui->panelAnimators[uiid::kGroupTables]->object()->activeInHierarchy());
}

// --- The fixtures page ---

platform::Button* ButtonAt(platform::SceneObject* o, std::vector<std::string> path) {
    // A missing step turns the object into null and the rest of the path keeps it so, which makes
    // the result null for a path that does not exist.
    for (const std::string& name : path) o = o ? o->FindChild(name) : nullptr;
    return o ? o->GetComponent<platform::Button>() : nullptr;
}

// What differs between the cup's and the league's fixtures page, so that one check serves both.
// The titles belong together: with 3 rounds played, `now` is matchday 4, `next` is 5 and `before`
// is 3.
struct FixturesCase {
    int view, page, table;
    const char* tableTab;
    // The number of rounds played is also the index of the round in progress. It must be at least
    // 1 and leave a further round after that, because the check pages one step each way.
    int user, roundsPlayed;
    int mine;  // the user's row in the round in progress
    const char* now;
    const char* next;
    const char* before;
};

// From the view's FIXTURES tab: the round in progress with the user's match bold and lit,
// paged both ways with the results of played rounds, and the other tab back to the table; the
// open page's tab marked.
struct FixturesScreen : Tournament {
    void Check(const FixturesCase& c);
};

void FixturesScreen::Check(const FixturesCase& c) {
    game->SelectTournamentTeam(c.user);
    SimulateRounds(0, c.roundsPlayed);
    game->ContinueTournament();
    Play(2.2);
    platform::SceneObject* view = gui->panelAnimators[c.view]->object();
    platform::SceneObject* pageObject = gui->panelAnimators[c.page]->object();
    // Drawn above the view's shade, not dimmed by it.
    EXPECT_GT(SiblingIndex(pageObject), SiblingIndex(view->FindChild("Shade")));
    ButtonAt(view, {"Header", "TabFIXTURES"})->Click();
    Play(1.0);
    EXPECT_TRUE(PanelOpen(c.page));
    EXPECT_FALSE(PanelOpen(c.table));
    // The open page's tab is the gold one.
    auto tabColour = [&](const char* tab) {
        return ButtonAt(view, {"Header", tab})->object()->GetComponent<platform::Image>()->color;
    };
    EXPECT_EQ(tabColour("TabFIXTURES"), style::kGold);
    EXPECT_EQ(tabColour(c.tableTab), style::kButtonBlue);
    auto* page = pageObject->GetComponent<FixturesPanel>();
    ASSERT_NE(page, nullptr);
    // The page lays its rows out in one column or in two. Asking again on each call picks the
    // layout in use for the round shown, which may change with paging.
    auto rows = [&]() -> std::vector<FixturesPanel::Row>& {
        return !page->twoColumns.empty() && page->twoColumns[0].object->activeSelf()
                   ? page->twoColumns
                   : page->column;
    };
    EXPECT_EQ(page->title->text, c.now);
    const FixturesPanel::Row& mine = rows()[static_cast<std::size_t>(c.mine)];
    // Some row other than the user's: the first, or the second if the user's is the first.
    const FixturesPanel::Row& other = rows()[static_cast<std::size_t>(c.mine == 0 ? 1 : 0)];
    EXPECT_TRUE(mine.home->bold && mine.away->bold);
    EXPECT_TRUE(mine.home->text == game->Team(c.user)->TeamName ||
                mine.away->text == game->Team(c.user)->TeamName);
    EXPECT_GT(mine.shade->color.y, mine.shade->color.x + 0.2f) << "the next match is lit";
    EXPECT_FALSE(other.home->bold);
    EXPECT_NE(other.shade->color, mine.shade->color);
    EXPECT_EQ(mine.result->text, "v");

    platform::Button* next = ButtonAt(pageObject, {"RoundBar", "NextRoundButton"});
    platform::Button* previous = ButtonAt(pageObject, {"RoundBar", "PreviousRoundButton"});
    next->Click();
    EXPECT_EQ(page->title->text, c.next);
    // Two steps back from the next round: in the league from index 4 to 3, the round in progress,
    // and then to 2, the last one played.
    previous->Click();
    previous->Click();
    EXPECT_EQ(page->title->text, c.before);
    for (const FixturesPanel::Row& r : rows()) {
        EXPECT_NE(r.result->text, "v") << "a played round shows its results";
        EXPECT_EQ(r.shade->color, style::kPanel) << "nothing to play in a played round";
    }
    // One click more than needed, to show that paging stops at the first round: in the league
    // index 2 goes to 1, then 0, and stays at 0.
    for (int r = 0; r < c.roundsPlayed; ++r) previous->Click();
    EXPECT_EQ(page->shown(), 0);
    EXPECT_FALSE(previous->interactable);
    EXPECT_TRUE(next->interactable);

    ButtonAt(view, {"Header", c.tableTab})->Click();
    Play(2.5);
    EXPECT_TRUE(PanelOpen(c.table));
    EXPECT_FALSE(pageObject->activeInHierarchy());
    EXPECT_EQ(tabColour(c.tableTab), style::kGold);
    EXPECT_EQ(tabColour("TabFIXTURES"), style::kButtonBlue);
    // Opened again, it is back on the round in progress.
    ButtonAt(view, {"Header", "TabFIXTURES"})->Click();
    // The page was left on round 0, so this title shows that opening it chooses the round anew.
    EXPECT_EQ(page->title->text, c.now);
}

TEST_F(FixturesScreen, OfTheCupOpensOnTheRoundInProgressAndPagesBetweenRounds) {
    Load("cup.json");
    // Team 3 plays 1-3 in group A's second round, the second fixture of the round.
    Check({uiid::kCupView, uiid::kCupFixtures, uiid::kGroupTables, "TabGROUPS", 3, 1, 1,
           "Group matchday 2 of 3", "Group matchday 3 of 3", "Group matchday 1 of 3"});
}

TEST_F(FixturesScreen, OfTheLeagueOpensOnTheRoundInProgressAndPagesBetweenRounds) {
    Load("league.json");
    // Team 5 plays 8-5 in round 3, its ninth fixture.
    Check({uiid::kLeagueView, uiid::kLeagueFixtures, uiid::kLeagueTable, "TabTABLE", 5, 3, 8,
           "Matchday 4 of 19", "Matchday 5 of 19", "Matchday 3 of 19"});
}

}  // namespace
