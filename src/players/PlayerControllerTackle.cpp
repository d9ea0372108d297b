// PlayerController: contact play. Footballers never collide physically; their bodies are trigger
// volumes, and three short timed states stand in for contact: the tackle lunge (Tackling), the
// fall of a footballer who has just lost the ball (Tackled) and the push that steers two
// overlapping footballers apart (CollidingDirection). Who wins the ball is decided by the ball
// contact itself.
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/RoutineNames.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

namespace {
constexpr double kTackleSeconds = 0.06;
constexpr double kTackledSeconds = 1.0;
constexpr double kCollidingSeconds = 0.5;

bool IsBodyLayer(int layer) {
    return layer == layers::kHomeBody || layer == layers::kAwayBody;
}
}  // namespace

void PlayerController::PerformTackle() {
    if (!matchController || matchController->IsBallExit || matchController->IsGoalkeeperBall)
        return;
    StartRoutine(routines::kTackleRoutine);
}

platform::Routine PlayerController::TackleRoutine() {
    if (matchController) matchController->Stats.Tackle(HomePlayer);
    Tackling = true;
    SetTrigger(anim::kTackle);
    co_await platform::WaitSeconds(kTackleSeconds);
    Tackling = false;
}

platform::Routine PlayerController::TackledRoutine(PlayerController* subject) {
    subject->Tackled = true;
    subject->SetTrigger(anim::kTackled);
    co_await platform::WaitSeconds(kTackledSeconds);
    subject->Tackled = false;
}

platform::Routine PlayerController::CollidingRoutine() {
    co_await platform::WaitSeconds(kCollidingSeconds);
    CollidingDirection = Vec3(0.0f);
}

// Called from the volume events (after their guard) for any collider that is not the ball.
void PlayerController::BodyContact(platform::Collider& other) {
    SceneObject* node = other.object();
    if (!node || !IsBodyLayer(node->layer())) return;
    PlayerController* them = node->GetComponent<PlayerController>();
    if (!them || them == this) return;
    const Vec3 mine = object()->position();
    const Vec3 theirs = node->position();
    // Each pushes itself and the other apart. The push fades 0.5 s after the last contact: each
    // footballer keeps one clearing routine under its name, restarted at every contact, so a
    // crowd of overlapping footballers does not pile up a routine per pair and physics step.
    CollidingDirection = platform::Normalized(mine - theirs);
    StopRoutine(routines::kCollidingRoutine);
    StartRoutine(routines::kCollidingRoutine);
    them->CollidingDirection = platform::Normalized(theirs - mine);
    if (them->object()->activeInHierarchy()) {
        them->StopRoutine(routines::kCollidingRoutine);
        them->StartRoutine(routines::kCollidingRoutine);
    }
}

// Deactivation ends every routine this footballer owns, so the states they would have ended are
// ended here: otherwise a keeper deactivated mid-dive would come back still diving (and never
// look at the ball again), a lunge would never stop, and a held ball would stay in the hands.
void PlayerController::OnDisable() {
    Tackling = false;
    CollidingDirection = Vec3(0.0f);
    IsGoalkeeperSideJumping = false;
    IsGoalkeeperUpJumping = false;
    IsGoalkeeperJumping = false;
    if (!matchController || !matchController->BallTransform) return;
    if (auto* ball = matchController->BallTransform->GetComponent<BallObject>();
        ball && ball->FollowParent && ball->ParentTransform &&
        (ball->ParentTransform == GoalkeeperBallParent || ball->ParentTransform == object())) {
        ball->FollowParent = false;
        // Nobody holds it now: play must not wait for a throw that will never come.
        if (IsGoalkeeper) matchController->IsGoalkeeperBall = false;
    }
}

}  // namespace football
