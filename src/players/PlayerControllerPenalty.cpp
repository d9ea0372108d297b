// PlayerController: the footballer's part in the penalty shoot-out, the places of the taker and
// the goalkeepers. The run-up and the kick are the frame step's and the ball contact's
// (IsShootingPenalty); the dive is the goalkeeper's (StartDive, EndDive).
#include "platform/core/SceneObject.h"
#include "platform/render/TextLabel3D.h"
#include "players/PlayerController.h"

namespace football {

using platform::Vec3;

void PlayerController::TakePenaltyPlace(Vec3 position) {
    ResetPlayer();
    // Hidden until the footballer's own frame step decides to show it again.
    if (PlayerName) PlayerName->characterSize = 0.0f;
    object()->SetPosition(position);
    // A move, not a run: the next frame must not measure a sprint from the old place.
    PlayerLastPosition = position;
}

}  // namespace football
