// The match clock, the ends of the halves and the score board.
#include <cstdio>
#include <string>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/CameraModes.h"
#include "vocabulary/UiIds.h"

namespace football {

using platform::Routine;
using platform::Vec3;
using platform::WaitSeconds;

namespace {
constexpr int kTickSeconds = 10;
constexpr double kTickWait = 0.22;
constexpr float kCalmRadius = 25.0f;
constexpr int kFirstKnockOutMatch = 48;

platform::VirtualJoystick* Joystick() {
    return platform::VirtualJoystick::Find(MatchController::kJoystickName);
}
}  // namespace

std::string GameController::ClockText(int matchTimer) {
    const int elapsed = kClockStart - matchTimer;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", elapsed / 60, elapsed % 60);
    return buf;
}

Routine GameController::TimerRun() {
    MatchController* mc = matchController;
    if (!mc) co_return;
    // The clock stands still while the ball is out or a goal is celebrated.
    if (!mc->IsBallExit && !mc->IsGoalScored) MatchTimer -= kTickSeconds;
    const int corrected = kClockStart - MatchTimer;
    co_await WaitSeconds(kTickWait);
    // Time left: show it and tick again.
    if (MatchTimer > -8) {
        if (guiManager)
            guiManager->UpdateLabelText(uiid::kLabelClock, ClockText(kClockStart - corrected));
        StartRoutine(kTimerRun);
        co_return;
    }
    // Time is up, but the half ends only once play is calm near the centre spot.
    const Vec3 ball = mc->BallTransform ? mc->BallTransform->position() : Vec3(0.0f);
    if (platform::Length(ball) >= kCalmRadius || mc->IsGoalScored) {
        StartRoutine(kTimerRun);
        co_return;
    }
    // Does this match need a winner?
    const bool level = HomeScore == AwayScore;
    const bool mustHaveWinner =
        CurrentMatchType == 0 || (IsCupMode() && TournamentMatchID >= kFirstKnockOutMatch);
    // A shoot-out that cannot start (no such routine in this scene) must not leave the match
    // without an end: the draw stands, with a log line from the refused start.
    if (!(level && MatchHalf == 2 && mustHaveWinner && mc->StartRoutine(kPenaltyInit) != 0))
        StartRoutine(kEndHalf);
}

void GameController::UpdateScoreBoard() {
    if (!guiManager) return;
    for (int id : {uiid::kLabelScoreBoardHome, uiid::kLabelResultHome})
        guiManager->UpdateLabelText(id, std::to_string(HomeScore));
    for (int id : {uiid::kLabelScoreBoardAway, uiid::kLabelResultAway})
        guiManager->UpdateLabelText(id, std::to_string(AwayScore));
}

void GameController::StopBall() {
    if (!matchController || !matchController->BallTransform) return;
    if (auto* body = matchController->BallTransform->GetComponent<platform::Rigidbody>()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
    matchController->BallTransform->SetPosition({0.0f, 0.5f, 0.0f});
}

Routine GameController::EndHalf() {
    MatchController* mc = matchController;
    // Entry.
    if (review) ReviewPlay();
    if (platform::AudioSource* s = Audio(kEndWhistleSource)) s->Play();
    if (guiManager) guiManager->DisablePanel(uiid::kMatchControls);
    if (platform::VirtualJoystick* stick = Joystick()) stick->Disable();
    if (mc) mc->StopMatch();
    StopBall();
    const bool firstHalf = MatchHalf == 1;
    if (guiManager) {
        if (firstHalf) {
            guiManager->UpdateLabelText(uiid::kLabelResultTitle, "Half Time");
            if (mc) mc->GoToBanch = true;
            guiManager->SetObjectActive(uiid::kObjectPenaltyScores, false);
        } else {
            guiManager->UpdateLabelText(uiid::kLabelResultTitle, "End Match");
            if (mc) mc->GoToExit = true;
            const bool shootOut = mc && mc->IsPenaltyShooting;
            guiManager->SetObjectActive(uiid::kObjectPenaltyScores, shootOut);
            if (shootOut) {
                guiManager->UpdateLabelText(uiid::kLabelResultHomePenalties,
                                            std::to_string(HomePenaltyScore));
                guiManager->UpdateLabelText(uiid::kLabelResultAwayPenalties,
                                            std::to_string(AwayPenaltyScore));
            }
        }
        guiManager->UpdateLabelText(uiid::kLabelScoreBoardHome, std::to_string(HomeScore));
        guiManager->UpdateLabelText(uiid::kLabelScoreBoardAway, std::to_string(AwayScore));
        guiManager->DisablePanel(uiid::kScoreBoard);
        guiManager->EnablePanel(uiid::kResult);
    } else if (mc) {
        (firstHalf ? mc->GoToBanch : mc->GoToExit) = true;
    }
    co_await WaitSeconds(1.0);
    // The HUD gives way to the half-time or full-time view.
    if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
    SetCamera(camera_mode::kHalfTime);
    if (firstHalf) {
        ShowInterstitial();
        co_await WaitSeconds(1.0);
        // Half time: the footballers stay at the benches until the second half is started.
        if (guiManager) guiManager->SetObjectActive(uiid::kObjectSecondHalfButton, true);
        secondHalfStarting_ = false;
        CameraToFollow();
        co_return;
    }
    co_await WaitSeconds(3.0);
    // Full time.
    if (guiManager) {
        guiManager->DisablePanel(uiid::kResult);
        guiManager->EnablePanel(uiid::kOverlay);
    }
    if (mc) mc->GoToExit = false;
    co_await WaitSeconds(1.0);
    // Result.
    if (CurrentMatchType != 0) {
        // The round is the one that was current when the match started: take it before storing.
        const int round = GetCurrentRound();
        StoreTournamentResult(round);
        SimulateMatches(round);
        // Out of the cup: the rest is played out now, and the view says so as it comes back.
        if (IsUserOutOfCup()) {
            PlayOutCup();
            showTeamOut_ = true;
        }
        SaveTournament();
        UpdateLeaderboardMatches();
        bool ceremony = false;
        if (IsCupMode() && GetWinnerTeamID(kFinalMatch) == TournamentTeamID) {
            // The user's team has just won the cup final.
            if (guiManager) guiManager->EnablePanel(uiid::kOverlay);
            co_await WaitSeconds(1.0);
            // A won tournament ends with the trophy ceremony.
            ceremony = StartTrophyCeremony();
            if (ceremony) {
                co_await WaitSeconds(1.5);
                // The ceremony shows.
                if (guiManager) guiManager->DisablePanel(uiid::kOverlay);
                co_await WaitSeconds(6.0);
                // Fade out of the ceremony.
                if (guiManager) guiManager->EnablePanel(uiid::kOverlay);
                co_await WaitSeconds(1.0);
                // Behind the overlay the footballers leave the pitch.
                SetFootballersActive(false);
            }
        }
        if (!ceremony && guiManager) guiManager->EnablePanel(uiid::kMenuBackdrop);
        StartRoutine(kContinueTournamentRoutine);
        if (platform::AudioSource* s = Audio(kMenuMusicSource)) s->Play();
        if (platform::AudioSource* s = Audio(kAmbienceSource)) s->Stop();
    } else {
        if (guiManager) guiManager->EnablePanel(uiid::kMenuBackdrop);
        co_await WaitSeconds(1.0);
        // A friendly goes back to the team choice with the menu music.
        if (platform::AudioSource* s = Audio(kMenuMusicSource)) s->Play();
        if (platform::AudioSource* s = Audio(kAmbienceSource)) s->Stop();
        if (guiManager) guiManager->EnablePanel(uiid::kFriendly);
    }
    // Finish.
    ShowInterstitial();
    if (mc) mc->IsPenaltyShooting = false;
    SetFootballersActive(false);
    if (RefereeParent) RefereeParent->SetActive(false);
    CameraToFollow();
    ++matchesFinished;
}

void GameController::StartSecondHalf() {
    // One press starts one second half: a second press before the control hides is ignored, so
    // two clock chains can never run.
    if (secondHalfStarting_) return;
    secondHalfStarting_ = true;
    StartRoutine(StartSecondHalfRoutine());
}

Routine GameController::StartSecondHalfRoutine() {
    MatchController* mc = matchController;
    // The result card closes and the HUD returns for the second half.
    if (guiManager) guiManager->DisablePanel(uiid::kResult);
    CameraToFollow();
    if (guiManager) guiManager->EnablePanel(uiid::kScoreBoard);
    MatchHalf = 2;
    MatchTimer = kClockStart;
    if (guiManager) {
        guiManager->UpdateLabelText(uiid::kLabelHalf, std::to_string(MatchHalf));
        guiManager->UpdateLabelText(uiid::kLabelClock, "00:00");
    }
    if (mc) {
        mc->GoToBanch = false;
        mc->ResetPlayers(false);
    }
    ResetReferee();
    if (platform::AudioSource* s = Audio(kWhistleSource)) s->Play();
    co_await WaitSeconds(1.0);
    // The clock runs and the controls open.
    StartRoutine(kTimerRun);
    if (guiManager) guiManager->EnablePanel(uiid::kMatchControls);
    if (platform::VirtualJoystick* stick = Joystick()) {
        stick->Enable();
        stick->RefreshPlacement();
    }
    if (mc) mc->RunMatch();
    if (guiManager) guiManager->SetObjectActive(uiid::kObjectSecondHalfButton, false);
}

}  // namespace football
