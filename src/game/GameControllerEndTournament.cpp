// The end of a tournament: the champion's crest, or the trophy ceremony when it is the user's.
#include "game/GameController.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::Routine;
using platform::WaitSeconds;

bool GameController::StartTrophyCeremony() {
    if (!matchController) return false;
    matchController->StartRoutine(matchController->CelebrationInit(false));
    return true;
}

Routine GameController::EndTournament() {
    const bool cup = IsCupMode();
    const int view = cup ? uiid::kCupView : uiid::kLeagueView;
    int champion = kNoTeam;
    if (cup) {
        champion = GetWinnerTeamID(kFinalMatch);
    } else {
        const std::vector<TeamRanked> table = TeamsRanked(0);
        if (!table.empty()) champion = table.front().TeamID;
    }
    // Another team's title (or a scene without a match to stage the ceremony): the crest.
    const bool ceremony = champion == TournamentTeamID && StartTrophyCeremony();
    if (!ceremony) {
        if (guiManager) {
            if (const TeamDataObject* team = Team(champion)) {
                guiManager->SetImageSprite(uiid::kImageChampionLogo, team->TeamLogo);
                if (ChampionName) ChampionName->text = team->TeamName;
            }
            guiManager->DisablePanel(view);
            guiManager->EnablePanel(uiid::kChampion);
        }
        co_return;
    }
    if (guiManager) {
        guiManager->DisablePanel(view);
        guiManager->DisablePanel(uiid::kTournamentFrame);
    }
    co_await WaitSeconds(1.0);
    // The ceremony shows.
    if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
    co_await WaitSeconds(6.0);
    // Fade out of the ceremony.
    if (guiManager) guiManager->EnablePanel(uiid::kOverlay);
    co_await WaitSeconds(1.0);
    // Behind the overlay: the tournament view replaces the pitch.
    SetFootballersActive(false);
    if (guiManager) {
        guiManager->EnablePanel(view);
        guiManager->EnablePanel(uiid::kTournamentFrame);
    }
    co_await WaitSeconds(1.0);
    // The camera goes back to following play.
    CameraToFollow();
}

}  // namespace football
