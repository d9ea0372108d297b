#include "players/GoalkeeperSideJump.h"

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"

namespace football {

namespace {
constexpr const char* kSideJumpRoutine = "SideJumpRoutine";
}  // namespace

GoalkeeperSideJump::GoalkeeperSideJump() {
    RegisterRoutine<GoalkeeperSideJump>(kSideJumpRoutine, &GoalkeeperSideJump::SideJumpRoutine);
}

// The match controller registers itself in its creation step, which may come after this
// volume's activation when the volume sits earlier in the scene; the first frame sees it.
void GoalkeeperSideJump::Start() {
    matchController = MatchController::instance;
}

void GoalkeeperSideJump::RemapReferences(const platform::CloneMap& map) {
    map.Remap(GoalkeeperAnimator);
    map.Remap(GoalkeeperController);
}

void GoalkeeperSideJump::OnTriggerEnter(platform::Collider& other) {
    // A ball met in the same physics step as the first frame comes before Start.
    if (!matchController) matchController = MatchController::instance;
    MatchController* mc = matchController;
    if (!mc || !mc->BallTransform || other.object() != mc->BallTransform) return;
    if (mc->IsGoalkeeperBall || !GoalkeeperController) return;
    if (isAddForce) {
        if (platform::Rigidbody* ball = mc->BallRigidbody())
            ball->SetVelocity(platform::Normalized(object()->position() -
                                                   GoalkeeperController->object()->position()) *
                              kDeflectionSpeed);
        return;
    }
    // One corner dive at a time.
    if (!GoalkeeperController->IsGoalkeeperJumping) StartRoutine(kSideJumpRoutine);
}

platform::Routine GoalkeeperSideJump::SideJumpRoutine() {
    PlayerController* keeper = GoalkeeperController;
    if (!keeper) co_return;
    keeper->IsGoalkeeperJumping = true;
    platform::DebugLog("Foi buscar no canto!");
    if (platform::Animator* animator = Animator()) {
        animator->SetTrigger(isRightJump ? anim::kGoalkeeperJumpRight : anim::kGoalkeeperJumpLeft);
        animator->ResetTrigger(anim::kRun);
    }
    co_await platform::WaitSeconds(kCornerDiveSeconds);
    keeper->IsGoalkeeperJumping = false;
}

platform::Animator* GoalkeeperSideJump::Animator() const {
    if (GoalkeeperAnimator) return GoalkeeperAnimator;
    return GoalkeeperController
               ? GoalkeeperController->object()->GetComponentInChildren<platform::Animator>()
               : nullptr;
}

}  // namespace football
