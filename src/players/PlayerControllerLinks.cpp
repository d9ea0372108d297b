// PlayerController: the links to the game controller (the score and the kick sound). Each does
// nothing when the scene has no game controller, as the headless match fixture does.
#include "game/GameController.h"
#include "platform/audio/AudioSource.h"
#include "players/PlayerController.h"

namespace football {

namespace {
constexpr int kKickSoundSource = 4;
}  // namespace

void PlayerController::HookUpControllers() {
    gameController = GameController::instance;
}

bool PlayerController::SquadIsLeading() const {
    if (!gameController) return false;
    return HomePlayer ? gameController->AwayScore < gameController->HomeScore
                      : gameController->HomeScore < gameController->AwayScore;
}

void PlayerController::PlayKickSound() {
    if (!gameController) return;
    const auto& sources = gameController->AudioSources;
    if (kKickSoundSource < static_cast<int>(sources.size()) && sources[kKickSoundSource])
        sources[kKickSoundSource]->Play();
}

}  // namespace football
