// The tournament's store and flow: starting, resetting, entering and leaving a tournament, the
// round in progress, and the press of the tournament view's play button.
#include <string>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "ui/GUIManager.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::Routine;
using platform::WaitSeconds;

namespace {
platform::PreferenceStore& Store() {
    return platform::PreferenceStore::Get();
}

constexpr int kGroupMatches = 48;
constexpr int kCupMatches = 64;
constexpr int kLeagueFixturesPerRound = 10;
// The first match of each cup round: the round is stored once its first match is.
constexpr int kFirstMatchOfRound[GameController::kCupRounds] = {0, 16, 32, 48, 56, 60, 62};
}  // namespace

void GameController::RegisterCompetitionRoutines() {
    RegisterRoutine<GameController>(kContinueTournamentRoutine,
                                    &GameController::ContinueTournamentRoutine);
    RegisterRoutine<GameController>(kExitTournamentRoutine, &GameController::ExitTournamentRoutine);
}

void GameController::NewTournamentPopUp() {
    if (guiManager) guiManager->DisablePanel(uiid::kTournamentMenu);
    // A running tournament is replaced only once the user confirms on panel 8.
    if (Store().GetInt(keys::kTournament, 0) == 1) {
        if (guiManager) guiManager->EnablePanel(uiid::kReplaceTournament);
        return;
    }
    StartNewTournament();
}

void GameController::StartNewTournament() {
    ResetTournament();
    if (guiManager) {
        guiManager->DisablePanel(uiid::kMainMenu);
        guiManager->DisablePanel(uiid::kReplaceTournament);
        guiManager->EnablePanel(uiid::kTournamentTeamChoice);
    }
    UpdateLeaderboardMatches();
    Store().SetInt(keys::kTournament, 1);
    SelectTournamentTeam(TournamentTeamID);
    CheckContinueTournamentButton();
}

void GameController::ResetTournament() {
    auto& store = Store();
    if (IsCupMode()) {
        for (int n = 0; n < kCupMatches; ++n) {
            store.SetInt(keys::CupKey(keys::kHome, n), 0);
            store.SetInt(keys::CupKey(keys::kAway, n), 0);
            store.SetInt(keys::CupKey(keys::kPlayed, n), 0);
            if (n >= kFirstKnockOutMatch) {
                store.SetInt(keys::CupKey(keys::kPenaltyHome, n), 0);
                store.SetInt(keys::CupKey(keys::kPenaltyAway, n), 0);
            }
        }
        return;
    }
    for (int r = 0; r < kLeagueRounds; ++r)
        for (int k = 0; k < kLeagueFixturesPerRound; ++k) {
            store.SetInt(keys::LeagueKey(keys::kHome, r, k), 0);
            store.SetInt(keys::LeagueKey(keys::kAway, r, k), 0);
            store.SetInt(keys::LeagueKey(keys::kPlayed, r, k), 0);
        }
}

int GameController::GetCurrentRound() const {
    const auto& store = Store();
    int round = 0;
    if (IsCupMode()) {
        for (int first : kFirstMatchOfRound)
            if (store.GetInt(keys::CupKey(keys::kPlayed, first), 0) == 1) ++round;
        return round;
    }
    // A round's fixtures are stored together, so its first fixture tells.
    for (int r = 0; r < kLeagueRounds; ++r)
        if (store.GetInt(keys::LeagueKey(keys::kPlayed, r, 0), 0) == 1) ++round;
    return round;
}

void GameController::ContinueTournament() {
    // One tournament view coming up at a time.
    StopRoutine(kContinueTournamentRoutine);
    StartRoutine(kContinueTournamentRoutine);
}

Routine GameController::ContinueTournamentRoutine() {
    // Fill the tables and the chosen kit, then fade out of the menus.
    UpdateLeaderboardMatches();
    UpdateUniformSelection(true, TournamentTeamID);
    if (guiManager) {
        guiManager->EnablePanel(uiid::kOverlay);
        for (int id : {uiid::kTournamentInfo, uiid::kTournamentTeamChoice, uiid::kTournamentMenu})
            guiManager->DisablePanel(id);
    }
    co_await WaitSeconds(0.5);
    // Behind the overlay: the menu backdrop goes.
    if (guiManager) guiManager->DisablePanel(uiid::kMenuBackdrop);
    co_await WaitSeconds(1.0);
    // The tournament frame opens.
    if (guiManager) guiManager->EnablePanel(uiid::kTournamentFrame);
    co_await WaitSeconds(0.5);
    // The cup opens on its group tables during the group stage, on the bracket afterwards.
    if (!guiManager) co_return;
    for (int id : {uiid::kGroupTables, uiid::kCupFixtures, uiid::kCupScorers, uiid::kBracket})
        guiManager->DisablePanel(id);
    if (IsCupMode()) {
        guiManager->EnablePanel(uiid::kCupView);
        guiManager->EnablePanel(GetCurrentRound() < 3 ? uiid::kGroupTables : uiid::kBracket);
    } else {
        guiManager->EnablePanel(uiid::kLeagueView);
        guiManager->EnablePanel(uiid::kLeagueTable);
    }
}

void GameController::ExitTournament() {
    StopRoutine(kExitTournamentRoutine);
    StartRoutine(kExitTournamentRoutine);
}

Routine GameController::ExitTournamentRoutine() {
    if (guiManager) {
        guiManager->EnablePanel(uiid::kOverlay);
        guiManager->DisablePanel(IsCupMode() ? uiid::kCupView : uiid::kLeagueView);
    }
    co_await WaitSeconds(0.5);
    if (guiManager) guiManager->DisablePanel(uiid::kTournamentFrame);
    co_await WaitSeconds(1.0);
    if (guiManager) guiManager->EnablePanel(uiid::kMenuBackdrop);
    co_await WaitSeconds(0.5);
    if (guiManager) guiManager->EnablePanel(uiid::kMainMenu);
}

void GameController::StoreTournamentResult(int round) {
    auto& store = Store();
    if (IsCupMode()) {
        const int n = TournamentMatchID;
        if (n < 0 || n >= kCupMatches) {
            platform::DebugLog("GameController: cup match " + std::to_string(n) +
                               " does not exist; result not stored");
            return;
        }
        store.SetInt(keys::CupKey(keys::kHome, n), HomeScore);
        store.SetInt(keys::CupKey(keys::kAway, n), AwayScore);
        store.SetInt(keys::CupKey(keys::kPlayed, n), 1);
        if (matchController && matchController->IsPenaltyShooting) {
            store.SetInt(keys::CupKey(keys::kPenaltyHome, n), HomePenaltyScore);
            store.SetInt(keys::CupKey(keys::kPenaltyAway, n), AwayPenaltyScore);
        }
        return;
    }
    const int k = TournamentMatchID;
    if (round < 0 || round >= kLeagueRounds || k < 0 || k >= kLeagueFixturesPerRound) {
        platform::DebugLog("GameController: league fixture " + std::to_string(round) + "-" +
                           std::to_string(k) + " does not exist; result not stored");
        return;
    }
    store.SetInt(keys::LeagueKey(keys::kHome, round, k), HomeScore);
    store.SetInt(keys::LeagueKey(keys::kAway, round, k), AwayScore);
    store.SetInt(keys::LeagueKey(keys::kPlayed, round, k), 1);
}

void GameController::StartTournamentMatch() {
    const int r = GetCurrentRound();
    auto setSide = [this](const Match& m, int matchID) {
        TournamentMatchID = matchID;
        CurrentHomeTeamID = m.HomeTeamID;
        CurrentAwayTeamID = m.AwayTeamID;
        if (matchController) matchController->IsPlayerHome = m.HomeTeamID == TournamentTeamID;
    };
    auto resetMatch = [this] {
        AwayScore = 0;
        CurrentMatchType = 1;
        MatchTimer = 2700;
        MatchHalf = 1;
        HomeScore = 0;
    };
    auto involvesUser = [this](const Match& m) {
        return m.HomeTeamID == TournamentTeamID || m.AwayTeamID == TournamentTeamID;
    };

    if (!IsCupMode()) {
        if (r >= kLeagueRounds) {
            StartRoutine(EndTournament());
            return;
        }
        // Every team plays every round; a team the schedule lacks (a database short of 20) has
        // no match to set up.
        CurrentHomeTeamID = kNoTeam;
        CurrentAwayTeamID = kNoTeam;
        const std::vector<Match> all = Matches();
        for (int k = 0; k < kLeagueFixturesPerRound; ++k) {
            const Match& m = all[static_cast<std::size_t>(kLeagueFixturesPerRound * r + k)];
            // The index within the round, not the position in the whole list.
            if (involvesUser(m)) {
                setSide(m, k);
                break;
            }
        }
        resetMatch();
        if (CurrentHomeTeamID == kNoTeam) {
            platform::DebugLog("GameController: team " + std::to_string(TournamentTeamID) +
                               " has no league fixture this round; no match to play");
            return;
        }
        PreMatch();
        return;
    }

    CurrentHomeTeamID = kNoTeam;
    CurrentAwayTeamID = kNoTeam;
    if (r >= kCupRounds) {
        StartRoutine(EndTournament());
        return;
    }
    // The fixtures of round r with their match numbers; the knock-out slots from the results.
    UpdateFinals2();
    std::vector<Match> fixtures;
    int first = 0;
    if (r < 3) {
        const std::vector<Match> all = Matches();
        fixtures.assign(all.begin() + 16 * r, all.begin() + 16 * r + 16);
        first = 16 * r;
    } else if (r == 3) {
        fixtures = MatchesFinals();
        first = kGroupMatches;
    } else {
        const std::vector<Match> all = MatchesFinals2();
        const int from = r == 4 ? 0 : r == 5 ? 4 : 6;
        const int count = r == 4 ? 4 : 2;
        fixtures.assign(all.begin() + from, all.begin() + from + count);
        first = 56 + from;
    }
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        if (involvesUser(fixtures[i])) {
            setSide(fixtures[i], first + static_cast<int>(i));
            break;
        }
    resetMatch();
    if (CurrentHomeTeamID != kNoTeam) {
        PreMatch();
        return;
    }
    // The user's team is out: the rest of the cup is played out by simulation, round by round,
    // each one's bracket slots filled from the results before it.
    for (int k = r; k < kCupRounds; ++k) {
        UpdateFinals2();
        SimulateMatches(k);
    }
    if (guiManager) {
        guiManager->EnablePanel(uiid::kTeamOut);
        guiManager->DisablePanel(uiid::kCupView);
    }
    UpdateLeaderboardMatches();
}

}  // namespace football
