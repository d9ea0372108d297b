/*
 * Plays the frame-hit sound when the colliding object is the current match's ball; other objects,
 * or a missing match, ball, game controller or sound source, leave it silent.
 */
#include "players/TraveObject.h"

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"

namespace football {

void TraveObject::OnCollisionEnter(const platform::Collision& collision) {
    const MatchController* mc = MatchController::instance;
    if (!mc || !mc->BallTransform || collision.object() != mc->BallTransform) return;
    if (GameController* game = GameController::instance)
        if (platform::AudioSource* sound = game->Audio(kFrameHitSoundSource)) sound->Play();
}

}  // namespace football
