#include "players/GoalkeeperSideJump.h"

#include <algorithm>
#include <cmath>

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/PitchLayout.h"

namespace football {

namespace {
constexpr const char* kSideJumpRoutine = "SideJumpRoutine";
constexpr float kMinCrossingSpeed = 0.1f;
// The dive heads for no point beyond the posts.
constexpr float kDiveReachZ = pitch::kGoalHalfWidth;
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
    // One dive at a time: not while a corner dive, a dive of his own or a parry's fall runs.
    if (!GoalkeeperController->IsGoalkeeperJumping &&
        !GoalkeeperController->IsGoalkeeperSideJumping)
        StartRoutine(kSideJumpRoutine);
}

// The corner dive is a dive like the keeper's own: it carries him toward where the ball will
// cross his line, with his hands free to catch or parry it. Frozen where he stood, he could
// neither reach the corner nor touch the ball that sent him there.
platform::Routine GoalkeeperSideJump::SideJumpRoutine() {
    PlayerController* keeper = GoalkeeperController;
    if (!keeper) co_return;
    platform::DebugLog("Foi buscar no canto!");
    const std::string& trigger =
        isRightJump ? anim::kGoalkeeperJumpRight : anim::kGoalkeeperJumpLeft;
    keeper->StartDive(trigger, DivePoint());
    co_await platform::WaitSeconds(kCornerDiveSeconds);
    keeper->EndDive();
}

platform::Vec3 GoalkeeperSideJump::DivePoint() const {
    const platform::Vec3 k = GoalkeeperController->object()->position();
    platform::Vec3 target(k.x, 0.0f, object()->position().z);
    if (matchController) {
        const platform::Vec3 b = matchController->BallPosition();
        const platform::Vec3 v = matchController->BallVelocity();
        // Where the ball's line crosses the keeper's x, if it is on its way there.
        if (std::abs(v.x) > kMinCrossingSpeed) {
            const float t = (k.x - b.x) / v.x;
            if (t > 0.0f) target.z = b.z + v.z * t;
        }
    }
    target.z = std::clamp(target.z, -kDiveReachZ, kDiveReachZ);
    return target;
}

}  // namespace football
