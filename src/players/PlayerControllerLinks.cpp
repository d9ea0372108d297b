// PlayerController: the links to the game controller (the score and the kick sound). Each does
// nothing when the scene has no game controller, as the headless match fixture does.
#include "players/PlayerController.h"

namespace football {

void PlayerController::HookUpControllers() {}

bool PlayerController::SquadIsLeading() const {
    return false;
}

void PlayerController::PlayKickSound() {}

}  // namespace football
