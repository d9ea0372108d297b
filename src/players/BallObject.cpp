#include "players/BallObject.h"

#include "match/MatchController.h"
#include "platform/core/SceneObject.h"

namespace football {

void BallObject::Start() {
    matchController = MatchController::instance;
}

void BallObject::Update() {
    if (FollowParent && ParentTransform) object()->SetPosition(ParentTransform->position());
}

void BallObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(ParentTransform);
}

}  // namespace football
