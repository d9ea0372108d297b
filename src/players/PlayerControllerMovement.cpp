// PlayerController: the frame step. Decides where the footballer runs and which way its model
// faces, then moves its node by one frame's worth: measured velocity, facing (outfield or
// goalkeeper), penalty taker, early ends, highlights, outside play, in play, the move.
#include <algorithm>
#include <cstring>

#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/render/TextLabel3D.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/RoutineNames.h"

namespace football {

using platform::Quat;
using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr float kRunningThreshold = 1.0f;
// Below this a running footballer stops; between the two he keeps the clip he has.
constexpr float kStopRunningSpeed = 0.5f;
// A clip, once chosen, plays at least this long before run and idle may change again.
constexpr double kRunningHoldSeconds = 0.4;
// Near his formation target a footballer slows in proportion to the distance left (units per
// second per unit), so he arrives and settles instead of overshooting at full speed.
constexpr float kArrivalGain = 2.5f;
constexpr float kSelectedTurnRate = 720.0f;
constexpr float kOutfieldTurnRate = 180.0f;
constexpr float kGoalkeeperCentreTurnRate = 360.0f;
constexpr float kGoalkeeperTurnRate = 90.0f;
constexpr float kStopAdvancingAngle = 90.0f;
constexpr float kPenaltyWalkDivisor = 1.5f;
constexpr float kSideDiveSpeedFactor = 3.5f;
constexpr float kTackleLungeFactor = 2.5f;
constexpr float kSprintBonus = 0.3f;
constexpr float kOnTheBallRadius = 3.0f;
constexpr float kAutoTackleBallRadius = 1.0f;
constexpr float kAutoTackleOpponentRadius = 5.0f;
constexpr float kDirectChaseRadius = 5.0f;
constexpr float kPressingTimeFactor = 0.1f;
constexpr float kSupportRadius = 40.0f;
constexpr float kFormationPull = 0.2f;
constexpr float kGoalkeeperRushRadius = 8.0f;
constexpr float kGoalkeeperNameRadius = 10.0f;
constexpr float kShownNameSize = 1.0f;
constexpr float kHiddenNameSize = 0.0f;
// Chased and pressed points stay on the pitch, a little inside the lines: a fast ball's
// extrapolation would otherwise send a footballer far beyond them.
constexpr float kPressingLimitX = pitch::kGoalLineX;
constexpr float kPressingLimitZ = pitch::kTouchLineZ;

bool IsKickClip(const std::string& clip) {
    return clip == anim::kClipShot || clip == anim::kClipPass;
}
bool IsDiveClip(const std::string& clip) {
    return clip == anim::kClipDiveRight || clip == anim::kClipDiveLeft;
}
Vec3 Flat(Vec3 v) {
    return Vec3(v.x, 0.0f, v.z);
}

}  // namespace

void PlayerController::Update() {
    const float dt = platform::GameTime().DeltaTime();
    // Nothing moves in a frozen frame; the measured velocity would divide by zero.
    if (!matchController || dt <= 0.0f) return;
    MatchController& mc = *matchController;
    SceneObject* node = object();

    // Measured velocity.
    const Vec3 p = node->position();
    const Vec3 last = PlayerLastPosition;
    PlayerVelocity = Vec3((p.x - last.x) / dt, 0.0f, (p.z - last.z) / dt);
    PlayerLastPosition = p;
    const std::string& clip = CurrentClipName();

    // Facing and animation.
    float f = 1.0f;
    if (!IsGoalkeeper)
        f = FaceOutfield(p, last, dt);
    else
        FaceGoalkeeper(p, dt);

    Vec3 m(0.0f);
    auto move = [&](Vec3 velocity) {
        node->SetPosition(node->position() + node->rotation() * (velocity * dt));
    };

    wantedMove_ = Vec3(0.0f);

    // The penalty taker walks to the ball; contact shoots.
    if (IsShootingPenalty) {
        const Vec3 n = platform::Normalized(ballDistance);
        wantedMove_ = Vec3(n.x, 0.0f, n.z) * (PlayerSpeed / kPenaltyWalkDivisor);
        move(wantedMove_);
        return;
    }

    // Early ends and special movement.
    if (IsCelebrating) return;
    if (IsKickClip(clip)) return;
    if (mc.GoToBanch || mc.GoToExit) {
        const Vec3 target = mc.GoToBanch       ? BenchPosition()
                            : mc.ExitTransform ? mc.ExitTransform->position()
                                               : p;
        wantedMove_ = Flat(platform::Normalized(target - p)) * PlayerSpeed;
        m = (platform::Normalized(target - p) + CollidingDirection) * f * PlayerSpeed;
        m.y = 0.0f;
        move(m);
        return;
    }
    if (IsGoalkeeperSideJumping) {
        const Vec3 toHit = DefenseHitPoint - p;
        Vec3 s = platform::Normalized(toHit) * PlayerSpeed * kSideDiveSpeedFactor * dt;
        if (platform::Length(toHit) < platform::Length(s)) s = toHit;
        s.y = 0.0f;
        node->SetPosition(node->position() + node->rotation() * s);
        return;
    }

    // Highlight effects.
    UpdateHighlights();

    // Outside play a footballer only yields to pushes.
    if (!mc.PlayingMatch || Tackled) {
        move(Vec3(CollidingDirection.x * PlayerSpeed, 0.0f, CollidingDirection.z * PlayerSpeed));
        return;
    }

    // In play.
    if (InPlayMove(p, f, m)) move(m);
}

bool PlayerController::UpdateRunning(float wantedSpeed) {
    const double now = platform::GameTime().time;
    if (now < runningHeldUntil_) return running_;
    const bool next = running_ ? wantedSpeed >= kStopRunningSpeed : wantedSpeed > kRunningThreshold;
    if (next != running_) {
        running_ = next;
        runningHeldUntil_ = now + kRunningHoldSeconds;
    }
    return running_;
}

// Clip and facing follow the move the footballer chose, not the distance he covered: a turn
// that holds him on the spot, or a push, would otherwise flip him between running and standing
// (and between facing his run and facing the ball) every few frames.
float PlayerController::FaceOutfield(Vec3 p, Vec3 /*last*/, float dt) {
    const MatchController& mc = *matchController;
    if (Tackled || mc.IsGoalScored || IsSideExitPlayer || IsCelebrating) return 1.0f;
    const Vec3 wanted = Flat(wantedMove_);
    if (UpdateRunning(platform::Length(wanted))) {
        ResetTrigger(anim::kIdle);
        SetTrigger(anim::kRun);
        // Slowing to a stop within the hold: keep facing the way he ran.
        const Quat target =
            wanted != Vec3(0.0f) ? platform::LookRotation(wanted) : ModelNode()->rotation();
        if (SelectedPlayer) {
            TurnModelToward(target, kSelectedTurnRate, dt);
            return 1.0f;
        }
        TurnModelToward(target, kOutfieldTurnRate, dt);
        // A footballer still facing well away from its run does not advance.
        const float a = platform::Angle(ModelNode()->rotation(), target);
        return std::max(0.0f, 1.0f - a / kStopAdvancingAngle);
    }
    if (!IsKickClip(CurrentClipName())) SetTrigger(anim::kIdle);
    TurnModelToward(BallFacing(p), kOutfieldTurnRate, dt);
    return 1.0f;
}

void PlayerController::FaceGoalkeeper(Vec3 p, float dt) {
    const MatchController& mc = *matchController;
    if (IsGoalkeeperJumping || IsGoalkeeperSideJumping || IsGoalkeeperUpJumping || IsCelebrating ||
        mc.IsGoalScored)
        return;
    const bool walkingOff = mc.GoToExit || mc.GoToBanch;
    if ((mc.IsGoalkeeperBall || mc.IsBallExit) && !walkingOff) {
        TurnModelToward(platform::LookRotation(Vec3(0.0f) - p), kGoalkeeperCentreTurnRate, dt);
        return;
    }
    const std::string& clip = CurrentClipName();
    if (platform::Length(PlayerVelocity) >= kRunningThreshold) {
        if (!IsDiveClip(clip)) {
            ResetTrigger(anim::kIdle);
            SetTrigger(anim::kRun);
        }
        Quat target = BallFacing(p);
        if (mc.GoToBanch)
            target = platform::LookRotation(BenchPosition() - p);
        else if (mc.GoToExit && mc.ExitTransform)
            target = platform::LookRotation(mc.ExitTransform->position() - p);
        TurnModelToward(target, kGoalkeeperTurnRate, dt);
        return;
    }
    if (walkingOff) return;
    if (!IsDiveClip(clip)) SetTrigger(anim::kGoalkeeperIdle);
    TurnModelToward(BallFacing(p), kGoalkeeperTurnRate, dt);
}

void PlayerController::TurnModelToward(const Quat& target, float degreesPerSecond, float dt) {
    SceneObject* model = ModelNode();
    // Without a character model there is nothing to turn: the footballer's own node never turns.
    if (model == object()) return;
    model->SetRotation(platform::RotateTowards(model->rotation(), target, degreesPerSecond * dt));
}

Quat PlayerController::BallFacing(Vec3 p) const {
    const Vec3 from =
        BallDirection != Vec3(0.0f) ? BallDirection : Vec3(0.0f - p.x, 1.0f - p.y, 0.0f - p.z);
    // The same bits give the same rotation (a signed zero is not the same direction here).
    if (!ballFacingKnown_ || std::memcmp(&from, &ballFacingFrom_, sizeof from) != 0) {
        ballFacing_ = platform::LookRotation(from);
        ballFacingFrom_ = from;
        ballFacingKnown_ = true;
    }
    return ballFacing_;
}

void PlayerController::UpdateHighlights() {
    const MatchController& mc = *matchController;
    if (!SelectedPlayer || !mc.PlayingMatch) {
        for (int i = kHighlightSelected; i <= kHighlightPass; ++i) SetHighlight(i, false);
        return;
    }
    if (IsCelebrating) return;
    int on = kHighlightSelected;
    if (mc.IsShootPending)
        on = kHighlightShoot;
    else if (mc.IsPassPending)
        on = kHighlightPass;
    else if (mc.IsDribbling || mc.PressureLevel > 0)
        on = kHighlightSprint;
    for (int i = kHighlightSelected; i <= kHighlightPass; ++i) SetHighlight(i, i == on);
}

void PlayerController::SetHighlight(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(ParticleHighlightObjects.size())) return;
    if (SceneObject* effect = ParticleHighlightObjects[index]; effect && effect->activeSelf() != on)
        effect->SetActive(on);
}

void PlayerController::UpdateNameLabel() {
    if (!PlayerName) return;
    const bool shown = PlayerName->characterSize != kHiddenNameSize;
    bool wanted = shown;
    if (IsGoalkeeper) {
        const float d = platform::Length(ballDistance);
        if (!shown && d < kGoalkeeperNameRadius) wanted = true;
        if (shown && d > kGoalkeeperNameRadius) wanted = false;
    } else {
        wanted = closestPlayerFromBallTeam == this;
    }
    PlayerName->characterSize = wanted ? kShownNameSize : kHiddenNameSize;
}

// Stage 8. Returns false when the footballer ends the step without moving; else fills m.
bool PlayerController::InPlayMove(Vec3 p, float f, Vec3& m) {
    MatchController& mc = *matchController;
    SceneObject* node = object();
    const float playerSpeed = PlayingSpeed();
    // The taker of a goal kick or corner waits for the restart.
    if (mc.IsGoalScored || IsSideExitPlayer || IsGoalkeeperJumping ||
        (PassOnFirstTouch && mc.IsBallExit))
        return false;
    // Keep the footballer on the play height.
    node->SetPosition(Vec3(p.x, kPlayHeight, p.z));
    p = node->position();
    // The name label follows him.
    UpdateNameLabel();
    const float ballRange = platform::Length(ballDistance);
    const bool ballLive = !mc.IsBallExit && !mc.IsGoalkeeperBall;
    // Tackle lunge.
    if (Tackling) {
        m = (platform::Normalized(ballDistance) + CollidingDirection) *
            (playerSpeed * kTackleLungeFactor);
        m.y = 0.0f;
        wantedMove_ = m;
        return true;
    }
    // The computer's automatic tackle, once per approach: the conditions hold for many
    // frames in a row, and a lunge on each of them would be one long slide at the ball.
    if (ballRange >= kAutoTackleBallRadius) autoTackleArmed_ = true;
    if (closestPlayerFromBallOpponent && ballRange < kAutoTackleBallRadius && !IsGoalkeeper &&
        !Tackling && mc.LastPlayerTouch && !IsOnUserSide() && mc.LastPlayerTouch != this &&
        autoTackleArmed_) {
        const float opponentToBall = platform::Distance(
            mc.BallPosition(), closestPlayerFromBallOpponent->object()->position());
        if (opponentToBall <= kAutoTackleOpponentRadius && ballLive) {
            autoTackleArmed_ = false;
            StartRoutine(routines::kTackleRoutine);
        }
    }
    // Target and speed factor. `turnScaled` marks the rules whose factor carries the turn's f,
    // so the footballer's wanted speed can be told without it.
    Vec3 d(0.0f);
    float g = f;
    bool turnScaled = true;
    bool formation = false;
    const bool userSprint = mc.IsDribbling && IsOnUserSide();
    if (ballRange < kOnTheBallRadius && mc.LastPlayerTouch == this && ballLive) {
        d = ballDistance;
        if (userSprint) g = f + kSprintBonus;
    } else if (closestPlayerFromBallTeam == this && ballLive) {
        d = ballDistanceLag;
        if (SelectedPlayer && (userSprint || mc.PressureLevel >= 1)) g = f + kSprintBonus;
    } else if (SelectedPlayer && ballLive) {
        const platform::Vec2 axes = JoystickAxes();
        d = platform::Normalized(Vec3(axes.x, 0.0f, axes.y)) * playerSpeed;
        if (mc.PressureLevel > 0)
            d = ballRange <= kDirectChaseRadius ? ballDistance : PressingPoint() - p;
        if (userSprint || mc.PressureLevel >= 1) g = f + kSprintBonus;
    } else if (secondClosestPlayerFromBall == this && ballLive && ballRange < kSupportRadius &&
               !SideHasBall()) {
        d = ballRange <= kDirectChaseRadius ? ballDistanceLag : PressingPoint() - p;
    } else {
        SceneObject* n = AttackPosition;
        g = GoToAttackSpeed;
        const float ballX = mc.BallPosition().x;
        if (!SideHasBall()) {
            n = DefensePosition;
            g = GoToDefenseSpeed;
        } else if (mc.IsBallExit && !mc.IsCorner) {
            const bool ownHalf = HomePlayer ? ballX < 0.0f : ballX > 0.0f;
            n = ownHalf ? DefensePosition : AttackPosition;
            g = ownHalf ? GoToDefenseSpeed : GoToAttackSpeed;
        } else if (mc.IsGoalkeeperBall) {
            n = DefensePosition;
            g = f;
        }
        turnScaled = g == f;
        formation = true;
        // The formation shifts a fifth of the way toward the ball.
        d = ((n ? n->position() : p) - p) + ballDistance * kFormationPull;
    }
    // Goalkeeper rush.
    if (IsGoalkeeper && ballRange < kGoalkeeperRushRadius && ballLive && !SideHasBall()) {
        d = ballDistance;
        formation = false;
    }
    // Toward the ball at full speed; to a formation place with an arrival ramp, and a
    // footballer standing there stays put until his place has moved clearly away.
    const float distance = platform::Length(d);
    const float factorWithoutTurn = turnScaled ? g - f + 1.0f : g;
    if (formation) {
        float speed = std::min(g * playerSpeed, distance * kArrivalGain);
        float wanted = std::min(factorWithoutTurn * playerSpeed, distance * kArrivalGain);
        if (!running_ && wanted <= kRunningThreshold) speed = wanted = 0.0f;
        wantedMove_ = platform::Normalized(Flat(d)) * wanted;
        d = platform::Normalized(d) * speed;
    } else if (distance > 1.0f) {
        wantedMove_ = Flat(platform::Normalized(d)) * (factorWithoutTurn * playerSpeed);
        d = platform::Normalized(d) * g * playerSpeed;
    } else {
        wantedMove_ = Flat(d);
    }
    // The step, bent by any push from a body contact.
    m = Vec3(d.x + CollidingDirection.x, CollidingDirection.y, d.z + CollidingDirection.z);
    return true;
}

Vec3 PlayerController::PressingPoint() const {
    const Vec3 v = matchController->BallVelocity();
    Vec3 point = matchController->BallPosition() + v * (platform::Length(v) * kPressingTimeFactor);
    point.x = std::clamp(point.x, -kPressingLimitX, kPressingLimitX);
    point.z = std::clamp(point.z, -kPressingLimitZ, kPressingLimitZ);
    return point;
}

Vec3 PlayerController::BenchPosition() const {
    SceneObject* bench =
        HomePlayer ? matchController->HomeBanchTransform : matchController->AwayBanchTransform;
    return bench ? bench->position() : object()->position();
}

platform::Vec2 PlayerController::JoystickAxes() const {
    const auto* joystick = platform::VirtualJoystick::Find(MatchController::kJoystickName);
    return joystick ? platform::Vec2(joystick->Horizontal(), joystick->Vertical())
                    : platform::Vec2(0.0f);
}

float PlayerController::PlayingSpeed() const {
    if (IsGoalkeeper || !matchController || !matchController->IsComputerSide(HomePlayer))
        return PlayerSpeed;
    return PlayerSpeed * matchController->Tuning().runSpeedFactor;
}

bool PlayerController::IsOnUserSide() const {
    return HomePlayer == matchController->IsPlayerHome;
}

bool PlayerController::SideHasBall() const {
    return HomePlayer == matchController->IsHomeBall;
}

}  // namespace football
