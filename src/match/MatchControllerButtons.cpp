// MatchController: the on-screen action buttons, the pause panel, the button labels and the
// routines that end the buttons' pending states.
#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "players/PlayerController.h"
#include "vocabulary/RoutineNames.h"

namespace football {

namespace {
constexpr const char* kTackleLabel = "TACKLE";
constexpr const char* kPressLabel = "PRESS";
constexpr const char* kChangeLabel = "CHANGE";
constexpr const char* kShootLabel = "SHOOT";
constexpr const char* kRunLabel = "RUN";
constexpr const char* kPassLabel = "PASS";
}  // namespace

void MatchController::ButtonPassClick() {
    if (!IsUserSideDefending()) {
        IsPassPending = true;
        StartRoutine(ResetPass());
        return;
    }
    UpdateSelectedPlayer(true);
    JustTackle = false;
}

void MatchController::ButtonShootClick() {
    if (IsUserSideDefending()) {
        ButtonTackleClick();
        return;
    }
    IsShootPending = true;
    StartRoutine(ResetShoot());
}

void MatchController::ButtonTackleClick() {
    if (JustTackle) return;
    StartRoutine(routines::kResetTackleButton);
    if (SelectedPlayer) SelectedPlayer->PerformTackle();
}

void MatchController::ButtonSpeedDribblingClick() {
    if (IsUserSideDefending()) {
        PressureLevel = 2;
        ButtonPressureHold = true;
    }
    IsDribbling = true;
}

void MatchController::ButtonSpeedDribblingRelease() {
    IsDribbling = false;
    PressureLevel = 0;
}

void MatchController::ButtonPressureClick(bool isDouble) {
    ButtonPressureHold = true;
    if (IsUserSideDefending()) PressureLevel = isDouble ? 2 : 1;
}

void MatchController::ButtonPressureRelease() {
    PressureLevel = 0;
}

void MatchController::ButtonChangePlayerClick() {
    if (IsUserSideDefending()) JustTackle = false;
}

void MatchController::ButtonPauseClick() {
    SetPanel(kPausePanel, true);
    platform::GameTime().scale = kPausedTimeScale;
    SetAmbiencePlaying(false);
}

void MatchController::ButtonUnpauseClick() {
    SetPanel(kPausePanel, false);
    platform::GameTime().scale = kPlayTimeScale;
    SetAmbiencePlaying(true);
}

void MatchController::ButtonHomelick() {
    SetPanel(kPausePanel, false);
    platform::GameTime().scale = kHomeTimeScale;
    engine().LoadScene(kTitleScene);
}

void MatchController::UpdateTextCommandButtons() {
    // The labels follow who touched last, not IsHomeBall.
    const bool opponentsTouchedLast =
        LastPlayerTouch && LastPlayerTouch->HomePlayer != IsPlayerHome;
    SetLabelText(kShootButtonLabel, opponentsTouchedLast ? kTackleLabel : kShootLabel);
    SetLabelText(kSprintButtonLabel, opponentsTouchedLast ? kPressLabel : kRunLabel);
    SetLabelText(kPassButtonLabel, opponentsTouchedLast ? kChangeLabel : kPassLabel);
}

// A goal's celebration and the shoot-out are part of the match too: they freeze as play does.
// The shoot-out counts from the whistle that ends play, while the squads walk off.
bool MatchController::Pausable() const {
    return PlayingMatch || IsGoalScored || IsPenaltyShooting ||
           IsRoutineRunning(GameController::kPenaltyInit);
}

// A live match pauses itself when the window loses focus or is minimised.
void MatchController::PauseOnFocusLoss() {
    if (!Pausable() || platform::GameTime().scale == kPausedTimeScale) return;
    if (engine().input().FocusLostThisFrame()) ButtonPauseClick();
}

platform::Routine MatchController::ResetPass() {
    co_await platform::WaitSeconds(kPendingPassSeconds);
    IsPassPending = false;
}

platform::Routine MatchController::ResetShoot() {
    co_await platform::WaitSeconds(kPendingShootSeconds);
    IsShootPending = false;
}

platform::Routine MatchController::ResetTackleButton() {
    JustTackle = true;
    co_await platform::WaitSeconds(kTackleCooldownSeconds);
    JustTackle = false;
}

platform::Routine MatchController::ButtonPressureReleaseRoutine() {
    co_await platform::WaitSeconds(kPressureReleaseSeconds);
    if (!ButtonPressureHold) PressureLevel = 0;
}

}  // namespace football
