#include "players/BallObject.h"

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "vocabulary/SceneLayers.h"

namespace football {

void BallObject::Start() {
    matchController = MatchController::instance;
}

void BallObject::Update() {
    if (!FollowParent || !ParentTransform) return;
    // A hand's hold point moves with the model's pose, which is otherwise only set when a
    // picture is drawn: posed here, the ball sits in the same place headless or windowed, however
    // many frames each picture shows.
    if (auto* animator = ParentTransform->GetComponentInParent<platform::Animator>();
        animator && animator->IsActiveAndEnabled())
        animator->ApplyPose();
    object()->SetPosition(ParentTransform->position());
    // Held, it gathers no speed: gravity between frames would otherwise build up while a keeper
    // holds it and drive it into the ground the moment he lets go.
    if (auto* body = object()->GetComponent<platform::Rigidbody>()) {
        body->SetVelocity(platform::Vec3(0.0f));
        body->SetAngularVelocity(platform::Vec3(0.0f));
    }
}

void BallObject::OnTriggerEnter(platform::Collider& other) {
    if (JustCollide) return;
    const int layer = other.object()->layer();
    if (layer < layers::kSideLine || layer > layers::kGoalLineAway) return;
    // A volume met in the same physics step as the first frame comes before Start.
    if (!matchController) matchController = MatchController::instance;
    if (!matchController) {
        platform::DebugLog("BallObject: no match controller to report the ball's exit to; ignored");
        return;
    }
    JustCollide = true;
    const platform::Vec3 position = object()->position();
    switch (layer) {
        case layers::kSideLine:
            matchController->BallSideExit(position);
            break;
        case layers::kGoalNotHome:
            matchController->GoalScored(false);
            break;
        case layers::kGoalHome:
            matchController->GoalScored(true);
            break;
        case layers::kGoalLineHome:
            matchController->BallBottomExit(true, position);
            break;
        case layers::kGoalLineAway:
            matchController->BallBottomExit(false, position);
            break;
        default:
            break;
    }
}

void BallObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(ParentTransform);
}

}  // namespace football
