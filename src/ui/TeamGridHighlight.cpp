/*
 * Polls the chosen team id each frame and lights the ring whose index equals it, so no caller has
 * to announce a change.
 */
#include "ui/TeamGridHighlight.h"

#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace football {

void TeamGridHighlight::LateUpdate() {
    const GameController* game = GameController::instance;
    if (!game) return;
    const int chosen = choice == Choice::FriendlyHome   ? game->QuickMatchHomeTeamID
                       : choice == Choice::FriendlyAway ? game->QuickMatchAwayTeamID
                                                        : game->TournamentTeamID;
    // An id without a ring, such as -1, matches no index and turns the others off. SetActive runs
    // only on a difference.
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (rings[i] && rings[i]->activeSelf() != (static_cast<int>(i) == chosen))
            rings[i]->SetActive(static_cast<int>(i) == chosen);
}

void TeamGridHighlight::RemapReferences(const platform::CloneMap& map) {
    for (platform::SceneObject*& ring : rings) map.Remap(ring);
}

}  // namespace football
