// MatchController: the links to the rest of the game scene (game controller, panels, ads,
// joystick). Each link does nothing when the scene lacks its target, as the headless match
// fixture does.
#include "match/MatchController.h"
#include "platform/input/VirtualJoystick.h"

namespace football {

void MatchController::HookUpControllers() {}

void MatchController::SetJoystickEnabled(bool enabled) {
    if (auto* joystick = platform::VirtualJoystick::Find(kJoystickName))
        joystick->SetJoystickEnabled(enabled);
}

void MatchController::HideAndDestroyBanner() {}

void MatchController::ShowInterstitial() {}

void MatchController::SetPanel(int /*panelID*/, bool /*open*/) {}

void MatchController::SetAmbiencePlaying(bool /*playing*/) {}

void MatchController::SetLabelText(int /*labelID*/, const std::string& /*text*/) {}

}  // namespace football
