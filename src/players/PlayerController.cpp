/*
 * Sets a footballer up when he is enabled, returns him to his kick-off state and keeps his picture
 * of the ball fresh. OnEnable finds the match, the ball and the parts of the model, then starts
 * two background loops that each run one step and start themselves again. The slower loop predicts
 * where the ball is heading in BallFuturePosition, and the faster one turns that and the current
 * ball position into the distances and nearest footballers kept in the fields. The small helpers
 * at the end do nothing, or return a fallback, when the model, match or ball body is absent.
 */
#include "players/PlayerController.h"

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/TextLabel3D.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/RoutineNames.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

namespace {
constexpr float kHiddenNameSize = 0.0f;
}  // namespace

PlayerController::PlayerController() {
    // Routines started by name must be registered here first. UpdateBallLagPosition is missing
    // from the list because it is started from its routine object instead.
    RegisterRoutine<PlayerController>(routines::kVarTimerUpdate10,
                                      &PlayerController::VarTimerUpdate10);
    RegisterRoutine<PlayerController>(routines::kBallTouched, &PlayerController::BallTouched);
    RegisterRoutine<PlayerController>(routines::kTackleRoutine, &PlayerController::TackleRoutine);
    RegisterRoutine<PlayerController>(routines::kGoalkeeperDefendRoutine,
                                      &PlayerController::GoalkeeperDefendRoutine);
    RegisterRoutine<PlayerController>(routines::kGoalkeeperFlattenRoutine,
                                      &PlayerController::GoalkeeperFlattenRoutine);
    RegisterRoutine<PlayerController>(routines::kCollidingRoutine,
                                      &PlayerController::CollidingRoutine);
    RegisterRoutine<PlayerController>(routines::kGoalkeeperBallAttention,
                                      &PlayerController::GoalkeeperBallAttention);
}

PlayerController::PlayerController(const PlayerController& other) = default;

void PlayerController::RemapReferences(const platform::CloneMap& map) {
    // The animator, match and ball pointers are left out because OnEnable looks them up again.
    for (SceneObject** node :
         {&InitialPosition, &AttackPosition, &DefensePosition, &GoalkeeperBallParent,
          &BodyShapeObject, &HairShapeObjectsParent, &BootsShapeObject})
        map.Remap(*node);
    for (auto* list : {&ParticleHighlightObjects, &HairShapeObjects, &TrophyShapeObjects})
        for (SceneObject*& node : *list) map.Remap(node);
    map.Remap(PlayerName);
}

void PlayerController::OnEnable() {
    // The controllers and the ball.
    matchController = MatchController::instance;
    HookUpControllers();
    SceneObject* ball = matchController ? matchController->BallTransform : nullptr;
    // With a match but no ball this stays null, and the trigger handlers then treat every volume
    // as body contact.
    ballCollider = ball ? ball->GetComponent<platform::Collider>() : nullptr;
    // The character model's animator.
    playerAnimator = object()->GetComponentInChildren<platform::Animator>();
    // The model's parts by render layer; a later node of a layer replaces an earlier one.
    object()->Visit(true, [this](const SceneObject& node) {
        auto* n = const_cast<SceneObject*>(&node);
        switch (node.layer()) {
            case layers::kBody:
                BodyShapeObject = n;
                break;
            case layers::kBoots:
                BootsShapeObject = n;
                break;
            case layers::kHair:
                HairShapeObjectsParent = n;
                break;
            case layers::kBallHolder:
                GoalkeeperBallParent = n;
                break;
            default:
                break;
        }
    });
    // The hair shapes, parent first; hair type k is entry k + 1.
    if (HairShapeObjects.empty() && HairShapeObjectsParent)
        HairShapeObjectsParent->Visit(true, [this](const SceneObject& node) {
            // Reached only while the list is empty, so enabling him again adds no second set and
            // shifts no hair index.
            HairShapeObjects.push_back(const_cast<SceneObject*>(&node));
        });
    // A goalkeeper watches the ball from the start.
    if (IsGoalkeeper) StartRoutine(routines::kGoalkeeperBallAttention);
    // The name label starts hidden.
    PlayerName = object()->GetComponentInChildren<platform::TextLabel3D>(true);
    if (PlayerName) PlayerName->characterSize = kHiddenNameSize;
    // The timers that refresh his decisions, and the lagging ball position he reacts to.
    StartRoutine(routines::kVarTimerUpdate10);
    StartRoutine(UpdateBallLagPosition());
    // BallCollide replaces this with the body attached to the ball's collider, if there is one.
    ballRigidBody = ball ? ball->GetComponent<platform::Rigidbody>() : nullptr;
}

void PlayerController::ResetPlayer() {
    if (InitialPosition) object()->SetPosition(InitialPosition->position());
    // A reset is a move, not a run: the next frame must not measure a sprint from the old place.
    PlayerLastPosition = object()->position();
    // His clip and facing follow the wanted move, so a run left over from before the reset must
    // not survive it.
    wantedMove_ = Vec3(0.0f);
    running_ = false;
    runningHeldUntil_ = 0.0;
    autoTackleArmed_ = true;
    IsCelebrating = false;
    Tackled = false;
    SetTrigger(anim::kIdle);
    // Every footballer faces the centre of the pitch, level; only the model turns.
    if (playerAnimator) {
        const Vec3 p = object()->position();
        playerAnimator->object()->SetRotation(platform::LookRotation(Vec3(-p.x, 0.0f, -p.z)));
    }
}

platform::Routine PlayerController::VarTimerUpdate10() {
    SceneObject* node = object();
    if (matchController && (matchController->PlayingMatch || matchController->IsPenaltyShooting)) {
        // Height is pinned to kPlayHeight on each pass, then the position is read back so the
        // vectors below start from the corrected place.
        Vec3 p = node->position();
        node->SetPosition(Vec3(p.x, kPlayHeight, p.z));
        p = node->position();
        const Vec3 ball = matchController->BallPosition();
        // ballDistance keeps the height difference and BallDirection drops it: from (6, 1, 1) to a
        // ball at (10, 3, 4) they are (4, 2, 3) and (4, 0, 3).
        ballDistance = ball - p;
        BallDirection = Vec3(ball.x - p.x, 0.0f, ball.z - p.z);
        ballDistanceLag = BallFuturePosition - p;
        closestPlayerFromBallTeam = matchController->ClosestPlayerFromBall(HomePlayer, true);
        closestPlayerFromBallOpponent = matchController->ClosestPlayerFromBall(!HomePlayer, true);
        secondClosestPlayerFromBall = matchController->SecondClosestPlayerFromBall(HomePlayer);
    } else {
        const Vec3 p = node->position();
        // Out of play he looks to the centre spot at height 1; the distances and nearest
        // footballers keep their last values.
        BallDirection = Vec3(0.0f - p.x, 1.0f - p.y, 0.0f - p.z);
    }
    co_await platform::WaitSeconds(kVarTimerInterval);
    // Restarts in either case, so the refresh picks up by itself when play resumes.
    StartRoutine(routines::kVarTimerUpdate10);
}

platform::Routine PlayerController::UpdateBallLagPosition() {
    // The wait comes first, so the prediction keeps its earlier value for the first quarter
    // second.
    co_await platform::WaitSeconds(kBallLagInterval);
    if (matchController) {
        const Vec3 ball = matchController->BallPosition();
        const float d = platform::Distance(ball, object()->position());
        // The look-ahead grows with his distance, at 1/25 s per unit: 50 units from a ball moving
        // at 10 units/s, he reacts to a point 20 units ahead of it, while close up he sees it
        // almost where it is.
        BallFuturePosition = ball + matchController->BallVelocity() * (d / kBallLagDivisor);
    }
    StartRoutine(UpdateBallLagPosition());
}

SceneObject* PlayerController::ModelNode() const {
    return playerAnimator ? playerAnimator->object() : object();
}

const std::string& PlayerController::CurrentClipName() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return playerAnimator ? playerAnimator->CurrentClipName() : none;
}

void PlayerController::SetTrigger(const std::string& trigger) {
    if (playerAnimator) playerAnimator->SetTrigger(trigger);
}

void PlayerController::ResetTrigger(const std::string& trigger) {
    if (playerAnimator) playerAnimator->ResetTrigger(trigger);
}

void PlayerController::FaceAlong(Vec3 v) {
    // Turns only the model's node, leaving the footballer's own node and its volume as they are.
    if (playerAnimator) playerAnimator->object()->SetRotation(platform::LookRotation(v));
}

PlayerController* PlayerController::Teammate(int squadIndex) const {
    // The result can be null, so callers test it before using the teammate.
    return matchController ? matchController->SquadPlayer(HomePlayer, squadIndex) : nullptr;
}

void PlayerController::SetBallVelocity(Vec3 v) {
    // Replaces the ball's velocity instead of adding to it, so a kick's speed does not depend on
    // how the ball arrived.
    if (ballRigidBody) ballRigidBody->SetVelocity(v);
}

}  // namespace football
