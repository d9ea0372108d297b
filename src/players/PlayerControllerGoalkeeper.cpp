// PlayerController: the goalkeeper. He watches the ball's line and dives right, left or upward,
// or smothers the ball at the shooter's feet; a caught ball is held in his hands for two seconds
// and thrown to a defender; a parry flattens him for a moment.
#include <cmath>
#include <optional>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/RoutineNames.h"

namespace football {

using platform::Vec3;

namespace {
constexpr double kLookInterval = 0.03;
constexpr float kDiveBallSpeed = 10.0f;  // strictly faster
constexpr float kHitAheadOfBall = 8.0f;
constexpr float kHitFromKeeper = 9.0f;
constexpr float kSmotherRadius = 3.0f;
constexpr float kUpSaveDeadBand = 0.5f;
constexpr float kParallelTolerance = 1e-4f;
constexpr double kDiveDelay = 0.05;
constexpr double kSideDiveSeconds = 0.6;
constexpr double kUpSaveSeconds = 0.5;
constexpr double kHoldSeconds = 2.0;
constexpr double kAfterThrowSeconds = 1.0;
constexpr double kFlattenSeconds = 0.7;
constexpr float kThrowSpeed = 40.0f;
constexpr int kThrowReceiverMin = 1, kThrowReceiverEnd = 5;  // squad places 1-4

Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z);
}

// Where the ball's line (through b along v) crosses the keeper's line (through k along w), all
// on the ground; none when the lines are parallel.
std::optional<Vec3> LineCrossing(Vec3 b, Vec3 v, Vec3 k, Vec3 w) {
    const Vec3 u = k - b;
    const Vec3 c1 = platform::Cross(v, w);
    const Vec3 c2 = platform::Cross(u, w);
    const float c1Squared = platform::Dot(c1, c1);
    if (std::abs(platform::Dot(u, c1)) >= kParallelTolerance || c1Squared <= kParallelTolerance)
        return std::nullopt;
    const float s = platform::Dot(c2, c1) / c1Squared;
    // The ball must be moving toward the crossing, not away from it.
    if (s <= 0.0f) return std::nullopt;
    return Flat(b + v * s);
}

enum class Dive { Right, Left, Up };

}  // namespace

platform::Routine PlayerController::GoalkeeperBallAttention() {
    MatchController* mc = matchController;
    const bool look = mc && mc->PlayingMatch && !IsGoalkeeperSideJumping &&
                      !IsGoalkeeperUpJumping && !mc->IsGoalkeeperBall &&
                      HomePlayer != mc->IsHomeBall && mc->LastPlayerTouch;
    std::optional<Vec3> hit;
    if (look) {
        // The ball's line, and the line through the keeper across the shooter's line of sight.
        const Vec3 b = Flat(mc->BallPosition());
        const Vec3 v = Flat(mc->BallVelocity());
        const Vec3 k = Flat(object()->position());
        const Vec3 w =
            platform::RotateYaw(k - Flat(mc->LastPlayerTouch->object()->position()), -90.0f);
        hit = LineCrossing(b, v, k, w);
        if (hit && (platform::Length(v) <= kDiveBallSpeed ||
                    platform::Distance(*hit, b) > kHitAheadOfBall ||
                    platform::Distance(*hit, k) > kHitFromKeeper))
            hit.reset();
    }
    if (hit) {
        // The computer's keeper leaves the ground later on an easier level.
        const double diveDelay =
            mc->IsComputerSide(HomePlayer) ? mc->Tuning().keeperDiveDelay : kDiveDelay;
        DefenseHitPoint = *hit;
        const Vec3 ball = mc->BallPosition();
        const Vec3 p = object()->position();
        // At his feet (his own height counts): he throws himself on the ball.
        if (platform::Length(Vec3(ball.x - p.x, -p.y, ball.z - p.z)) < kSmotherRadius) {
            DefenseHitPoint = Vec3(ball.x, 0.0f, ball.z);
            SetTrigger(anim::kGoalkeeperJumpRight);
            platform::DebugLog("Foi pro abafa o goleiro!");
            co_await platform::WaitSeconds(diveDelay);
            IsGoalkeeperSideJumping = true;
            co_await platform::WaitSeconds(kSideDiveSeconds);
            IsGoalkeeperSideJumping = false;
        } else {
            // The keepers face opposite ways along x, so one side has opposite signs of z.
            const float dz = hit->z - p.z;
            const float towardRight = HomePlayer ? -dz : dz;
            const Dive dive = towardRight > kUpSaveDeadBand    ? Dive::Right
                              : towardRight < -kUpSaveDeadBand ? Dive::Left
                                                               : Dive::Up;
            if (dive == Dive::Up) {
                SetTrigger(anim::kGoalkeeperJumpUp);
                co_await platform::WaitSeconds(diveDelay);
                IsGoalkeeperUpJumping = true;
                co_await platform::WaitSeconds(kUpSaveSeconds);
                IsGoalkeeperUpJumping = false;
            } else {
                SetTrigger(dive == Dive::Right ? anim::kGoalkeeperJumpRight
                                               : anim::kGoalkeeperJumpLeft);
                co_await platform::WaitSeconds(diveDelay);
                IsGoalkeeperSideJumping = true;
                co_await platform::WaitSeconds(kSideDiveSeconds);
                IsGoalkeeperSideJumping = false;
            }
        }
    }
    co_await platform::WaitSeconds(kLookInterval);
    StartRoutine(routines::kGoalkeeperBallAttention);
}

void PlayerController::StartDive(const std::string& trigger, Vec3 hitPoint) {
    ResetTrigger(anim::kGoalkeeperIdle);
    ResetTrigger(anim::kRun);
    SetTrigger(trigger);
    DefenseHitPoint = hitPoint;
    IsGoalkeeperSideJumping = true;
}

void PlayerController::EndDive() {
    IsGoalkeeperSideJumping = false;
}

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
    // The caught shot stops in the hands: left with its speed, the physics steps between frames
    // would carry it on from the hands, over the goal line behind him.
    SetBallVelocity(Vec3(0.0f));
    mc->IsHomeBall = HomePlayer;
    mc->UpdateTextCommandButtons();
    co_await platform::WaitSeconds(kHoldSeconds);

    if (ball) ball->FollowParent = false;
    if (PlayerController* receiver =
            Teammate(platform::Rng().Range(kThrowReceiverMin, kThrowReceiverEnd))) {
        SetBallVelocity(
            platform::Normalized(receiver->object()->position() - object()->position()) *
            kThrowSpeed);
        mc->Stats.Pass(HomePlayer);
    }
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
