// MatchController: the links to the rest of the game scene (game controller, panels, ads,
// joystick). Each link does nothing when the scene lacks its target, as the headless match
// fixture does.
#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/input/ActionInput.h"
#include "platform/input/VirtualJoystick.h"
#include "services/AdsController.h"
#include "ui/GUIManager.h"

namespace football {

void MatchController::HookUpControllers() {
    gameController = GameController::instance;
    guiManager = GUIManager::instance;
}

void MatchController::SetJoystickEnabled(bool enabled) {
    if (auto* joystick = platform::VirtualJoystick::Find(kJoystickName))
        joystick->SetJoystickEnabled(enabled);
}

// Keys and game-controller buttons reach the same handlers as the on-screen buttons, while a
// half is being played; the pause key also resumes. Handlers end with the scene.
void MatchController::BindActionInput() {
    platform::ActionInput* actions = platform::ActionInput::Current();
    if (!actions) return;
    using platform::Action;
    auto inPlay = [this](void (MatchController::*handler)()) {
        return [this, handler] {
            if (PlayingMatch && platform::GameTime().scale != kPausedTimeScale) (this->*handler)();
        };
    };
    actions->Bind(Action::Pass, inPlay(&MatchController::ButtonPassClick));
    actions->Bind(Action::Shoot, inPlay(&MatchController::ButtonShootClick));
    actions->Bind(Action::Tackle, inPlay(&MatchController::ButtonTackleClick));
    actions->Bind(Action::ChangePlayer, inPlay(&MatchController::ButtonChangePlayerClick));
    actions->Bind(Action::Sprint, inPlay(&MatchController::ButtonSpeedDribblingClick),
                  [this] { ButtonSpeedDribblingRelease(); });
    actions->Bind(
        Action::Pressure,
        [this] {
            if (PlayingMatch && platform::GameTime().scale != kPausedTimeScale)
                ButtonPressureClick(false);
        },
        [this] { ButtonPressureRelease(); });
    actions->Bind(Action::Pause, [this] {
        if (platform::GameTime().scale == kPausedTimeScale)
            ButtonUnpauseClick();
        else if (Pausable())
            ButtonPauseClick();
    });
    BindPenaltyInput();
}

void MatchController::HideAndDestroyBanner() {
    if (!adsController) return;
    adsController->HideBanner();
    adsController->DestroyBanner();
}

void MatchController::ShowInterstitial() {
    if (adsController) adsController->ShowAds();
}

void MatchController::SetPanel(int panelID, bool open) {
    if (!guiManager) return;
    if (open)
        guiManager->EnablePanel(panelID);
    else
        guiManager->DisablePanel(panelID);
}

void MatchController::SetAmbiencePlaying(bool playing) {
    if (!gameController) return;
    const auto& sources = gameController->AudioSources;
    if (kMatchAmbienceSource >= static_cast<int>(sources.size()) || !sources[kMatchAmbienceSource])
        return;
    if (playing)
        sources[kMatchAmbienceSource]->Play();
    else
        sources[kMatchAmbienceSource]->Pause();
}

void MatchController::SetLabelText(int labelID, const std::string& text) {
    if (guiManager) guiManager->UpdateLabelText(labelID, text);
}

}  // namespace football
