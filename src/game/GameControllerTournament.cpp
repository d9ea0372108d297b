// The tournament's store and flow: starting, resetting, entering and leaving a tournament, the
// round in progress, and the press of the tournament view's play button.
#include <string>
#include <utility>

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

constexpr int kCupMatches = TournamentRules::kCupMatches;
constexpr int kLeagueFixturesPerRound = TournamentRules::kLeagueFixturesPerRound;
}  // namespace

void GameController::RegisterCompetitionRoutines() {
    RegisterRoutine<GameController>(kContinueTournamentRoutine,
                                    &GameController::ContinueTournamentRoutine);
    RegisterRoutine<GameController>(kExitTournamentRoutine, &GameController::ExitTournamentRoutine);
}

bool GameController::CanOpenTournament(bool cup) const {
    return cup == IsCupMode() || static_cast<bool>(SwitchTournamentMode);
}

void GameController::OpenTournament(bool cup) {
    if (cup == IsCupMode()) {
        if (guiManager) {
            guiManager->DisablePanel(uiid::kModeMenu);
            guiManager->EnablePanel(uiid::kTournamentMenu);
        }
        return;
    }
    if (!SwitchTournamentMode) {
        platform::DebugLog(std::string("GameController: no ") + (cup ? "cup" : "league") +
                           " database; the mode screen's button does nothing");
        return;
    }
    SwitchTournamentMode(cup);
}

bool GameController::IsUserOutOfCup() const {
    TournamentRules& rules = Rules();
    if (!rules.IsCupMode()) return false;
    const int r = rules.GetCurrentRound();
    if (r >= kCupRounds) return false;
    rules.UpdateFinals2();
    int first = 0;
    for (const Match& m : rules.RoundFixtures(r, first))
        if (m.HomeTeamID == TournamentTeamID || m.AwayTeamID == TournamentTeamID) return false;
    return true;
}

void GameController::PlayOutCup() {
    // Round by round, each one's bracket slots filled from the results before it.
    for (int k = GetCurrentRound(); k < kCupRounds; ++k) {
        UpdateFinals2();
        SimulateMatches(k);
    }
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
    Store().SetInt(keys::kTournamentMode, TournamentModeKey());
    // A team id from the other kind of tournament may lie outside this database.
    if (TournamentTeamID < 0 || TournamentTeamID >= static_cast<int>(TeamDataObjects.size()))
        TournamentTeamID = 0;
    SelectTournamentTeam(TournamentTeamID);
    CheckContinueTournamentButton();
    SaveTournament();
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
        if (std::exchange(showTeamOut_, false)) guiManager->EnablePanel(uiid::kTeamOut);
    } else {
        guiManager->DisablePanel(uiid::kLeagueFixtures);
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
    TournamentRules& rules = Rules();
    if (IsCupMode()) {
        const int n = TournamentMatchID;
        if (n < 0 || n >= kCupMatches) {
            platform::DebugLog("GameController: cup match " + std::to_string(n) +
                               " does not exist; result not stored");
            return;
        }
        const int penalties[2] = {HomePenaltyScore, AwayPenaltyScore};
        const bool shootOut = matchController && matchController->IsPenaltyShooting;
        rules.StoreCupResult(n, HomeScore, AwayScore, shootOut ? penalties : nullptr);
        return;
    }
    const int k = TournamentMatchID;
    if (round < 0 || round >= kLeagueRounds || k < 0 || k >= kLeagueFixturesPerRound) {
        platform::DebugLog("GameController: league fixture " + std::to_string(round) + "-" +
                           std::to_string(k) + " does not exist; result not stored");
        return;
    }
    rules.StoreLeagueResult(round, k, HomeScore, AwayScore);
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
    int first = 0;
    const std::vector<Match> fixtures = Rules().RoundFixtures(r, first);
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
    // The user's team is out (a store from before the notice came at full time).
    PlayOutCup();
    SaveTournament();
    if (guiManager) {
        guiManager->EnablePanel(uiid::kTeamOut);
        guiManager->DisablePanel(uiid::kCupView);
    }
    UpdateLeaderboardMatches();
}

}  // namespace football
