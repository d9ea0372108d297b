// PlayerController: the goalkeeper's hold of a caught ball and the end of a parry's flattening.
#include "content/AnimationNames.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"

namespace football {

using platform::Vec3;

namespace {
constexpr double kHoldSeconds = 2.0;
constexpr double kAfterThrowSeconds = 1.0;
constexpr double kFlattenSeconds = 0.7;
constexpr float kThrowSpeed = 40.0f;
constexpr int kThrowReceiverMin = 1, kThrowReceiverEnd = 5;  // squad places 1-4
}  // namespace

platform::Routine PlayerController::GoalkeeperDefendRoutine() {
    MatchController* mc = matchController;
    if (!mc) co_return;
    BallObject* ball = mc->BallTransform ? mc->BallTransform->GetComponent<BallObject>() : nullptr;
    SetTrigger(anim::kGoalkeeperDefends);
    ResetTrigger(anim::kRun);
    if (ball) {
        ball->ParentTransform = GoalkeeperBallParent ? GoalkeeperBallParent : object();
        ball->FollowParent = true;
    }
    mc->IsHomeBall = HomePlayer;
    mc->UpdateTextCommandButtons();
    co_await platform::WaitSeconds(kHoldSeconds);

    if (ball) ball->FollowParent = false;
    if (PlayerController* receiver =
            Teammate(platform::Rng().Range(kThrowReceiverMin, kThrowReceiverEnd)))
        SetBallVelocity(
            platform::Normalized(receiver->object()->position() - object()->position()) *
            kThrowSpeed);
    SetTrigger(anim::kGoalkeeperLaunchBall);
    co_await platform::WaitSeconds(kAfterThrowSeconds);

    mc->IsGoalkeeperBall = false;
    mc->IsBallExit = false;
}

platform::Routine PlayerController::GoalkeeperFlattenRoutine() {
    co_await platform::WaitSeconds(kFlattenSeconds);
    IsGoalkeeperJumping = false;
}

}  // namespace football
