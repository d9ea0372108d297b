// MatchController: the ball out of play. A throw-in after the touch line, a corner or a goal
// kick after a goal line, each with fixed takers on fixed spots. IsBallExit holds the restart
// roles while the routine runs; at its end the ball is re-armed (BallObject::JustCollide).
#include <algorithm>
#include <cmath>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"

namespace football {

using platform::Routine;
using platform::SceneObject;
using platform::Vec3;
using platform::WaitSeconds;

namespace {

constexpr int kThrowInTaker = 4;
constexpr int kThrowInReceiver = 1;
constexpr int kCornerTaker = 1;
constexpr int kGoalkeeper = 0;

constexpr float kTouchLineZ = 41.0f;
constexpr float kThrowBallHeight = 0.5f;
constexpr float kThrowerOutside = 0.7f;  // the thrower stands just beyond the line
constexpr float kReceiverInside = 8.0f;
constexpr float kPlayHeight = 1.0f;

constexpr double kThrowWhistle = 1.0;
constexpr double kThrowHold = 2.0;
constexpr double kThrowSwing = 0.2;
constexpr double kThrowerRecovery = 1.0;
constexpr double kBottomWhistle = 1.0;
constexpr double kBottomSetUp = 3.5;

const Vec3 kCornerTakerAbove{0.0f, 1.0f, 0.0f};
constexpr float kCornerTakerBeyond = 1.0f;
const Vec3 kGoalKickTakerAbove{0.0f, 0.61f, 0.0f};
constexpr float kGoalKickTakerBehind = 2.0f;

// Turns the footballer's model (never his own node) to look from him toward a point.
void FaceToward(PlayerController* p, Vec3 target) {
    SceneObject* model = p->ModelNode();
    if (model == p->object()) return;
    const Vec3 d = target - p->object()->position();
    if (d != Vec3(0.0f)) model->SetRotation(platform::LookRotation(d));
}

SceneObject* Spot(const std::vector<SceneObject*>& spots, int index, const char* kind) {
    if (index < static_cast<int>(spots.size()) && spots[static_cast<std::size_t>(index)])
        return spots[static_cast<std::size_t>(index)];
    platform::DebugLog(std::string("restart: no ") + kind + " spot " + std::to_string(index) +
                       "; the ball stays where it is");
    return nullptr;
}

}  // namespace

// --- Throw-in ---

void MatchController::BallSideExit(Vec3 exitPosition) {
    // A penalty that goes out is a miss: the next kick's set-up fetches the ball.
    if (IsPenaltyShooting) return;
    IsBallExit = true;
    Stats.BallDead();
    StartRoutine(BallSideExitRoutine(exitPosition));
}

Routine MatchController::BallSideExitRoutine(Vec3 exitPosition) {
    // The side that did not touch the ball last throws: its footballer 4 to its footballer 1.
    const bool throwingHome = !(LastPlayerTouch && LastPlayerTouch->HomePlayer);
    PlayerController* thrower = SquadPlayer(throwingHome, kThrowInTaker);
    PlayerController* receiver = SquadPlayer(throwingHome, kThrowInReceiver);
    // The whistle; the throwing side has the ball.
    PlaySound(kWhistleSource);
    IsHomeBall = throwingHome;
    co_await WaitSeconds(kThrowWhistle);

    // A ball that went out beyond a goal line (in the corner, where the volumes overlap)
    // is thrown in from the corner, never from behind the goal.
    float x = exitPosition.x;
    float cornerX = 0.0f;
    for (const SceneObject* corner : CornerTransform)
        if (corner) cornerX = std::max(cornerX, std::abs(corner->position().x));
    if (cornerX > 0.0f) x = std::clamp(x, -cornerX, cornerX);
    const bool positiveSide = exitPosition.z > 0.0f;
    const float line = positiveSide ? kTouchLineZ : -kTouchLineZ;
    const float outward = positiveSide ? 1.0f : -1.0f;
    StopBallAt(Vec3(x, kThrowBallHeight, line));
    if (thrower)
        thrower->object()->SetPosition(Vec3(x, kPlayHeight, line + outward * kThrowerOutside));
    if (receiver)
        receiver->object()->SetPosition(Vec3(x, kPlayHeight, line - outward * kReceiverInside));

    // Both stand still; the thrower holds the ball over his head.
    BallObject* ball = Ball();
    if (thrower && receiver) {
        receiver->IsSideExitPlayer = true;
        thrower->IsSideExitPlayer = true;
        receiver->ResetTrigger(anim::kRun);
        receiver->SetTrigger(anim::kIdle);
        thrower->ResetTrigger(anim::kIdle);
        thrower->SetTrigger(anim::kLateralIdle);
        FaceToward(thrower, receiver->object()->position());
        if (ball) {
            ball->ParentTransform =
                thrower->GoalkeeperBallParent ? thrower->GoalkeeperBallParent : thrower->object();
            ball->FollowParent = true;
        }
    }
    co_await WaitSeconds(kThrowHold);

    // The thrower faces his receiver.
    if (thrower && receiver) {
        FaceToward(thrower, receiver->object()->position());
        thrower->SetTrigger(anim::kLateralCobra);
    }
    co_await WaitSeconds(kThrowSwing);

    // The throw; the receiver is free at once, the thrower a second later.
    if (ball) ball->FollowParent = false;
    if (thrower && receiver) {
        const Vec3 aim =
            platform::Normalized(receiver->object()->position() - thrower->object()->position());
        if (platform::Rigidbody* body = BallRigidbody()) body->SetVelocity(aim * kThrowInSpeed);
        receiver->IsSideExitPlayer = false;
    }
    if (ball) ball->JustCollide = false;
    IsBallExit = false;
    co_await WaitSeconds(kThrowerRecovery);
    if (thrower) thrower->IsSideExitPlayer = false;
}

// --- Corner and goal kick ---

void MatchController::BallBottomExit(bool isHomeSide, Vec3 exitPosition) {
    if (IsPenaltyShooting) return;  // as for a throw-in
    IsBallExit = true;
    Stats.BallDead();
    StartRoutine(BallBottomExitRoutine(isHomeSide, exitPosition));
}

Routine MatchController::BallBottomExitRoutine(bool isHomeSide, Vec3 exitPosition) {
    // Over its own goal line by its defenders: a corner for the other side; otherwise a
    // goal kick for the defending side. IsHomeBall names the side that touched last for a goal
    // kick (the goalkeeper's kick sets it afresh), the attacking side for a corner: either way
    // the side whose end the ball did not leave.
    PlaySound(kWhistleSource);
    const bool lastTouchHome = !LastPlayerTouch || LastPlayerTouch->HomePlayer;
    const bool corner = isHomeSide == lastTouchHome;
    if (corner) IsCorner = true;
    IsHomeBall = !isHomeSide;
    co_await WaitSeconds(kBottomWhistle);

    // Spots 0 and 1 at the home end, 2 and 3 at the away end; 0 and 3 on the side of
    // positive z.
    const bool positiveSide = exitPosition.z >= 0.0f;
    const int spotIndex = isHomeSide ? (positiveSide ? 0 : 1) : (positiveSide ? 3 : 2);
    const bool takerHome = isHomeSide != corner;
    PlayerController* taker = SquadPlayer(takerHome, corner ? kCornerTaker : kGoalkeeper);
    SceneObject* spot = corner ? Spot(CornerTransform, spotIndex, "corner")
                               : Spot(GoalkickTransform, spotIndex, "goal-kick");
    if (spot) {
        const Vec3 at = spot->position();
        StopBallAt(at);
        if (taker) {
            const Vec3 offset =
                corner
                    ? kCornerTakerAbove +
                          Vec3(0.0f, 0.0f, positiveSide ? kCornerTakerBeyond : -kCornerTakerBeyond)
                    : kGoalKickTakerAbove +
                          Vec3(isHomeSide ? -kGoalKickTakerBehind : kGoalKickTakerBehind, 0.0f,
                               0.0f);
            taker->object()->SetPosition(at + offset);
        }
    }
    // The taker's first touch is a pass.
    if (taker) {
        taker->PassOnFirstTouch = true;
        if (!corner) {
            taker->ResetTrigger(anim::kRun);
            taker->SetTrigger(anim::kIdle);
        }
    }
    co_await WaitSeconds(kBottomSetUp);
    // Play is live again.
    IsBallExit = false;
    IsCorner = false;
    if (BallObject* ball = Ball()) ball->JustCollide = false;
}

}  // namespace football
