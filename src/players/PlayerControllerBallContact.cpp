// PlayerController: ball contact. Each time the ball enters the footballer's volume, or rests in
// it for 15 physics steps, BallCollide sets the ball's velocity once: a goalkeeper's catch,
// parry or restart pass, a penalty kick, or (past the control gate) the computer's decision list
// or the user's pass, shot and touch. Possession is written back to MatchController.
#include <algorithm>
#include <array>
#include <cmath>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/RoutineNames.h"

namespace football {

using platform::SceneObject;
using platform::Vec3;

namespace {

constexpr int kRestingStepsBeforeRepeat = 14;  // a repeat touch on the 15th step
constexpr float kTeammateControlSpeed = 50.0f;
constexpr float kAnyBallControlSpeed = 30.0f;
constexpr float kParryBack = -1.0f / 3.0f * 0.75f;
constexpr float kParryRise = 2.0f * 0.75f;
constexpr float kParrySide = 1.0f / 3.0f * 0.75f;
constexpr int kGoalkeeperPassReceiver = 5;
constexpr float kGoalkeeperPassLift = 0.3f;
constexpr float kGoalkeeperPassBase = 30.0f;
constexpr float kGoalkeeperPassPerDistance = 20.0f / 60.0f;
constexpr int kGoalkeeperTailTeammate = 2;
constexpr float kPenaltyHorizontalSpeed = 40.0f;
constexpr float kPenaltyVerticalSpeed = 4.0f;
constexpr float kPenaltyFacingLift = 0.1f;
constexpr float kRobbedRadius = 5.0f;
constexpr float kPressureRadius = 5.0f;
constexpr float kLiftMin = 0.2f, kLiftMax = 0.28f;
constexpr float kPowerMin = 40.0f, kPowerMax = 60.0f;
constexpr float kLeadingLiftMin = 0.15f, kLeadingLiftMax = 0.2f;
constexpr float kLeadingPower = 40.0f;
constexpr int kClearanceTouches = 3;
constexpr float kClearanceDistance = 75.0f;
constexpr float kShotDistance = 30.0f;
constexpr float kCloseShotDistance = 25.0f;
constexpr float kVeryCloseShotDistance = 12.0f;
constexpr int kNearTargets = 2;                                        // goal entries 0-1
constexpr int kShotTargets = 6;                                        // goal entries 0-5
constexpr int kFirstTouchReceiverMin = 5, kFirstTouchReceiverEnd = 8;  // 5-7
constexpr int kUserFirstTouchReceiver = 1;
constexpr int kFreestPassTouches = 2;
constexpr int kForcedPassTouches = 3;  // more than this
constexpr float kPassLead = 0.5f;
constexpr float kPassLift = 0.2f;
constexpr float kDribbleLookAhead = 0.15f;
// A dribble keeps the ball on the pitch: a direction is tried only if the touch, which rolls
// about 5 units on the match grass, leaves the ball inside the touch and goal lines. Judged at
// the 0.15 look-ahead alone (and against lines 4 units outside the touch lines) the test never
// acted, and wingers with open grass on the outside ran the ball out for throw-ins.
constexpr float kFieldHalfLength = pitch::kGoalLineX;
constexpr float kFieldHalfWidth = pitch::kTouchLineZ;
constexpr float kDribbleRoll = 5.0f;
constexpr float kOpponentPrediction = 2.0f;
constexpr float kDribbleScoreCap = 100.0f;
constexpr int kDribbleDirectionsFar = 7;
constexpr int kDribbleDirectionsNear = 9;
constexpr float kDribbleFarDistance = 60.0f;
constexpr float kDribbleNearDistance = 35.0f;
constexpr float kDribbleSpeed = 9.0f;
constexpr float kSprintTouchSpeed = 12.0f;
constexpr float kUserShotSpeed = 50.0f;
constexpr float kUserShotLift = 0.23f;
constexpr std::array<float, 6> kUserShotDeviations{0.0f, -4.0f, 4.0f, -8.0f, 8.0f, -2.0f};
constexpr double kTouchCounterSeconds = 4.0;

}  // namespace

const std::vector<float>& PlayerController::DribbleOffsets() {
    static const std::vector<float> offsets{0,  -15, 15, -30, 30,  -45,  45,  60,  -60,
                                            75, -75, 90, -90, 105, -105, 120, -120};
    return offsets;
}

// The guard covers body contact too: a fallen footballer and a restart push nobody.
void PlayerController::OnTriggerEnter(platform::Collider& other) {
    if (Tackled || !matchController || matchController->IsBallExit) return;
    if (&other != ballCollider) {
        BodyContact(other);
        return;
    }
    BallInPlayerCount = 0;
    BallCollide(other);
}

void PlayerController::OnTriggerStay(platform::Collider& other) {
    if (Tackled || !matchController || matchController->IsBallExit) return;
    if (&other != ballCollider) {
        BodyContact(other);
        return;
    }
    BallInPlayerCount += 1;
    if (BallInPlayerCount > kRestingStepsBeforeRepeat) {
        BallInPlayerCount = 0;
        BallCollide(other);
    }
}

void PlayerController::BallCollide(platform::Collider& ball) {
    MatchController& mc = *matchController;
    // Preamble.
    if (platform::Rigidbody* body = ball.attachedRigidbody()) ballRigidBody = body;
    const float s = ballRigidBody ? platform::Length(ballRigidBody->velocity()) : 0.0f;
    BallInPlayerCount = 0;
    PlayerController* freest1 = mc.FreestPlayerFromOpponents(HomePlayer, this, false);
    PlayerController* freest2 = mc.FreestPlayerFromOpponents(HomePlayer, this, true);

    // Goalkeeper in play; during a restart he plays like an outfield footballer.
    // A goalkeeper who takes a penalty kicks it like anyone else.
    if (IsGoalkeeper && !IsShootingPenalty && !mc.IsBallExit && !mc.IsGoalScored) {
        GoalkeeperContact(s);
    } else if (IsShootingPenalty) {
        PenaltyKick();            // the taker strikes the penalty
    } else if (ControlGate(s)) {  // the footballer takes the ball
        // Winning the ball fells the opponent who had it, if he stood close.
        PlayerController* loser = mc.LastPlayerTouch;
        if (loser && loser->HomePlayer != HomePlayer &&
            platform::Distance(loser->object()->position(), object()->position()) < kRobbedRadius)
            StartRoutine(TackledRoutine(loser));
        mc.Stats.Touch(HomePlayer);
        if (HomePlayer != mc.IsPlayerHome)
            ComputerContact(freest1, freest2);  // the computer decides
        else
            UserContact(freest1, freest2);  // the user decides
    }
    // Any tackle ends with the contact.
    Tackling = false;
}

bool PlayerController::ControlGate(float speed) const {
    const std::string& clip = CurrentClipName();
    if (clip == anim::kClipShot || clip == anim::kClipPass) return false;
    const PlayerController* last = matchController->LastPlayerTouch;
    const bool teammateBall = last && last->HomePlayer == HomePlayer;
    return (speed < kTeammateControlSpeed && teammateBall) || speed < kAnyBallControlSpeed;
}

bool PlayerController::GoalkeeperContact(float speed) {
    MatchController& mc = *matchController;
    const Vec3 p = object()->position();
    const bool restartPass = PassOnFirstTouch;
    if (PassOnFirstTouch) {
        // The goalkeeper's restart: a lofted pass to squad place 5.
        if (PlayerController* receiver = Teammate(kGoalkeeperPassReceiver)) {
            const Vec3 d = receiver->object()->position() - p;
            const Vec3 n = platform::Normalized(d);
            const float k = platform::Length(d) * kGoalkeeperPassPerDistance + kGoalkeeperPassBase;
            SetBallVelocity(Vec3(k * n.x, k * kGoalkeeperPassLift, k * n.z));
            FaceAlong(Vec3(n.x, kGoalkeeperPassLift, n.z));
            SetTrigger(anim::kPass);
            PlayKickSound();
            mc.Stats.Touch(HomePlayer);
            mc.Stats.Pass(HomePlayer);
        }
        BallTouches = 0;
        PassOnFirstTouch = false;
    } else if (!mc.IsGoalkeeperBall && !IsGoalkeeperJumping) {
        // A ball the other side played last is a save; his own side's is a touch.
        const bool fromOpponent =
            mc.LastPlayerTouch && mc.LastPlayerTouch->HomePlayer != HomePlayer;
        const bool caught = speed < CatchSpeed();
        if (fromOpponent)
            mc.Stats.Save(HomePlayer, caught);
        else
            mc.Stats.Touch(HomePlayer);
        if (caught) {
            mc.IsGoalkeeperBall = true;
            StopRoutine(routines::kGoalkeeperDefendRoutine);
            StartRoutine(routines::kGoalkeeperDefendRoutine);
        } else {
            IsGoalkeeperJumping = true;
            StartRoutine(routines::kGoalkeeperFlattenRoutine);
            if (!IsGoalkeeperSideJumping && !IsGoalkeeperUpJumping) {
                SetTrigger(anim::kGoalkeeperFlatten);
                ResetTrigger(anim::kRun);
            }
            const Vec3 v = ballRigidBody ? ballRigidBody->velocity() : Vec3(0.0f);
            SetBallVelocity(Vec3(v.x * kParryBack, v.y * kParryRise, v.z * kParrySide));
        }
    }
    // The tail runs in every case. A parried or missed ball goes to the other squad; a ball he
    // holds or has just played out stays with his own, which attacks again from it (the ball
    // resting in his hands touches him again and again while he holds it).
    mc.IsHomeBall = mc.IsGoalkeeperBall || restartPass ? HomePlayer : !HomePlayer;
    if (PlayerController* mate = Teammate(kGoalkeeperTailTeammate)) mc.LastPlayerTouch = mate;
    mc.UpdateTextCommandButtons();
    return true;
}

void PlayerController::PenaltyKick() {
    MatchController& mc = *matchController;
    IsShootingPenalty = false;
    const bool userKick = HomePlayer == mc.IsPlayerHome;
    const int targetID = userKick ? mc.PenaltyPlayerTargetID : mc.PenaltyCPUTargetID;
    if (targetID < 0 || targetID >= static_cast<int>(mc.HomeGoalTransform.size()) ||
        !mc.HomeGoalTransform[targetID]) {
        platform::DebugLog("penalty target " + std::to_string(targetID) +
                           " is outside HomeGoalTransform; kick ignored");
        return;
    }
    const Vec3 n =
        platform::Normalized(mc.HomeGoalTransform[targetID]->position() - object()->position());
    SetBallVelocity(
        Vec3(n.x * kPenaltyHorizontalSpeed, kPenaltyVerticalSpeed, n.z * kPenaltyHorizontalSpeed));
    FaceAlong(Vec3(n.x, kPenaltyFacingLift, n.z));
    ResetTrigger(anim::kIdle);
    ResetTrigger(anim::kRun);
    SetTrigger(anim::kShoot);
    PlayKickSound();
}

void PlayerController::ComputerContact(PlayerController* freest1, PlayerController* freest2) {
    MatchController& mc = *matchController;
    auto& rng = platform::Rng();
    // Too pressed to shoot: an opponent is on him, and the user is pressing or he has only just
    // won the ball. A press from across the pitch does not count.
    if (ClosestOpponent < kPressureRadius && (mc.PressureLevel >= 1 || HomePlayer != mc.IsHomeBall))
        Tackling = true;
    // Kick strength; a leading side shoots slower and flatter.
    float lift = rng.Range(kLiftMin, kLiftMax);
    float power = rng.Range(kPowerMin, kPowerMax);
    if (SquadIsLeading()) {
        lift = rng.Range(kLeadingLiftMin, kLeadingLiftMax);
        power = kLeadingPower;
    }
    const std::vector<SceneObject*>& goal = OpposingGoal();
    auto goalEntry = [&](int end) -> SceneObject* {
        const int n = std::min(end, static_cast<int>(goal.size()));
        return n > 0 ? goal[rng.Range(0, n)] : nullptr;
    };
    const int t = BallTouches;
    const float D = DistanceFromGoal;
    const bool someoneFree = freest1 != this || freest2 != this;
    PlayerController* freeReceiver = freest1 != this ? freest1 : freest2;

    // The first rule that applies.
    if (t >= kClearanceTouches && D > kClearanceDistance && ClosestOpponent < kPressureRadius) {
        ResetTrigger(anim::kIdle);
        ResetTrigger(anim::kRun);
        SetTrigger(anim::kShoot);
        ComputerShot(goalEntry(kNearTargets), power, lift);
    } else if (t >= 1 && D < kShotDistance && !PassOnFirstTouch && !Tackling) {
        SetTrigger(anim::kShoot);
        mc.Stats.Shot(HomePlayer);
        ComputerShot(goalEntry(kShotTargets), power, lift);
        mc.FirstShootOK = true;
    } else if (PassOnFirstTouch) {
        SetTrigger(anim::kPass);
        if (PlayerController* receiver =
                Teammate(rng.Range(kFirstTouchReceiverMin, kFirstTouchReceiverEnd)))
            PassKick(AimVector(receiver->object()->position()));
        BallTouches = 0;
        PassOnFirstTouch = false;
        mc.LastPlayerPosse = this;
    } else if (D < kCloseShotDistance && !Tackling) {
        SetTrigger(anim::kShoot);
        mc.Stats.Shot(HomePlayer);
        ComputerShot(goalEntry(D < kVeryCloseShotDistance ? kNearTargets : kShotTargets), power,
                     lift);
        mc.FirstShootOK = true;
    } else if (t >= kFreestPassTouches && freest1 && freest1 != this &&
               mc.LastPlayerPosse != freest1) {
        SetTrigger(anim::kPass);
        LeadPass(freest1);
    } else if (mc.IsPassPending && someoneFree) {
        SetTrigger(anim::kPass);
        LeadPass(freeReceiver);
    } else if (t > kForcedPassTouches && someoneFree) {
        SetTrigger(anim::kPass);
        LeadPass(freeReceiver);
    } else {
        ComputerDribble();
    }
    // The kicker's side has the ball.
    mc.IsHomeBall = HomePlayer;
    mc.LastPlayerTouch = this;
    mc.UpdateTextCommandButtons();
}

void PlayerController::ComputerShot(SceneObject* target, float power, float lift) {
    if (!target) return;
    const Vec3 n = ComputerSpread(platform::Normalized(target->position() - object()->position()),
                                  matchController->Tuning().shotSpreadDegrees);
    SetBallVelocity(Vec3(power * n.x, power * lift, power * n.z));
    FaceAlong(Vec3(n.x, lift, n.z));
    PlayKickSound();
    BallTouches = 0;
}

void PlayerController::LeadPass(PlayerController* receiver) {
    if (!receiver) return;
    const Vec3 lead = platform::Normalized(receiver->PlayerVelocity) * kPassLead;
    PassKick(ComputerSpread(AimVector(receiver->object()->position() + lead),
                            matchController->Tuning().passSpreadDegrees));
    matchController->LastPlayerPosse = this;
    BallTouches = 0;
}

void PlayerController::PassKick(Vec3 v) {
    matchController->Stats.Pass(HomePlayer);
    const float length = platform::Length(v);
    // 30 + |v| / 2 units per second.
    SetBallVelocity(platform::Normalized(v) * (length + (-15.0f * length) / 30.0f + 30.0f));
    FaceAlong(v);
    PlayKickSound();
}

Vec3 PlayerController::AimVector(Vec3 target) const {
    const Vec3 p = object()->position();
    return Vec3(target.x - p.x, kPassLift, target.z - p.z);
}

const std::vector<SceneObject*>& PlayerController::OpposingGoal() const {
    return HomePlayer ? matchController->AwayGoalTransform : matchController->HomeGoalTransform;
}

int PlayerController::ChooseDribbleIndex(Vec3 p, Vec3 goalDirection, int count, int lastIndex,
                                         const std::vector<Vec3>& opponents) {
    const std::vector<float>& offsets = DribbleOffsets();
    count = std::clamp(count, 0, static_cast<int>(offsets.size()));
    std::vector<float> scores(offsets.size(), 0.0f);
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = platform::RotateYaw(goalDirection, offsets[i]);
        const Vec3 c = p + direction * kDribbleLookAhead;
        const Vec3 landing = p + direction * kDribbleRoll;
        if (std::abs(landing.z) > kFieldHalfWidth || std::abs(landing.x) > kFieldHalfLength ||
            i == lastIndex)
            continue;
        float score = kDribbleScoreCap;
        for (const Vec3& q : opponents) score = std::min(score, platform::Distance(c, q));
        scores[i] = score;
    }
    // The first index with the highest score wins.
    return static_cast<int>(std::max_element(scores.begin(), scores.end()) - scores.begin());
}

void PlayerController::ComputerDribble() {
    const std::vector<SceneObject*>& goal = OpposingGoal();
    if (goal.empty() || !goal[0]) return;
    const Vec3 p = object()->position();
    const Vec3 g = platform::Normalized(goal[0]->position() - p);
    const float D = DistanceFromGoal;
    const int count = D > kDribbleFarDistance    ? kDribbleDirectionsFar
                      : D < kDribbleNearDistance ? kDribbleDirectionsNear
                                                 : static_cast<int>(DribbleOffsets().size());
    std::vector<Vec3> opponents;
    for (PlayerController* o : matchController->Squad(!HomePlayer)) {
        if (!o) continue;
        const auto* body = o->object()->GetComponent<platform::Rigidbody>();
        const Vec3 w = body ? body->velocity() : Vec3(0.0f);
        opponents.push_back(o->object()->position() + w * kOpponentPrediction);
    }
    LastDribbleIndex = ChooseDribbleIndex(p, g, count, LastDribbleIndex, opponents);
    const Vec3 r = platform::RotateYaw(g, DribbleOffsets()[LastDribbleIndex]);
    SetBallVelocity(platform::Normalized(r) * kDribbleSpeed);
    FaceAlong(r);
    StartRoutine(routines::kBallTouched);
}

void PlayerController::UserContact(PlayerController* freest1, PlayerController* freest2) {
    MatchController& mc = *matchController;
    const Vec3 p = object()->position();
    const platform::Vec2 axes = JoystickAxes();
    const Vec3 a = platform::Normalized(Vec3(axes.x, 0.0f, axes.y));

    if (PassOnFirstTouch) {
        SetTrigger(anim::kPass);
        if (PlayerController* receiver = Teammate(kUserFirstTouchReceiver)) {
            const Vec3 n = platform::Normalized(receiver->object()->position() - p);
            PassKick(Vec3(n.x, kPassLift, n.z));
        }
        BallTouches = 0;
        PassOnFirstTouch = false;
    } else if (mc.IsShootPending) {
        SetTrigger(anim::kShoot);
        const Vec3 target = mc.MinorAngleGoalTarget(HomePlayer, a, p);
        const Vec3 n = platform::Normalized(target - p);
        const float deviation = kUserShotDeviations[platform::Rng().Range(
            0, static_cast<int>(kUserShotDeviations.size()))];
        const Vec3 v = platform::RotateYaw(Vec3(n.x, kUserShotLift, n.z), deviation);
        SetBallVelocity(v * kUserShotSpeed);
        PlayKickSound();
        mc.Stats.Shot(HomePlayer);
        FaceAlong(v);
        mc.IsShootPending = false;
    } else if (mc.IsPassPending) {
        SetTrigger(anim::kPass);
        PlayerController* receiver = mc.MinorAnglePlayer(HomePlayer, a, p);
        Vec3 aim;
        if (receiver && receiver != this) {
            aim = AimVector(receiver->object()->position());
        } else if (a != Vec3(0.0f)) {
            aim = Vec3(a.x, kPassLift, a.z);
        } else if (freest1 && freest1 != this) {
            aim = AimVector(freest1->object()->position());
        } else if (freest2 && freest2 != this) {
            aim = AimVector(freest2->object()->position());
        } else {
            const Vec3 f = ModelNode()->forward();
            aim = Vec3(f.x, kPassLift, f.z);
        }
        PassKick(aim);
        mc.IsPassPending = false;
        mc.LastPlayerPosse = this;
        BallTouches = 0;
    } else {
        // A centred joystick stops the ball dead.
        SetBallVelocity(a * (mc.IsDribbling ? kSprintTouchSpeed : kDribbleSpeed));
        if (a != Vec3(0.0f)) FaceAlong(a);
    }
    // The user's side has the ball; the selection follows it.
    mc.IsHomeBall = HomePlayer;
    mc.LastPlayerTouch = this;
    mc.UpdateSelectedPlayer(false);
    mc.UpdateTextCommandButtons();
}

float PlayerController::CatchSpeed() const {
    if (!matchController || !matchController->IsComputerSide(HomePlayer)) return kCatchSpeed;
    return kCatchSpeed * matchController->Tuning().keeperCatchFactor;
}

// At Normal the kick keeps its line and the generator is not drawn from, so the match runs as
// the rules give it.
Vec3 PlayerController::ComputerSpread(Vec3 v, float degrees) const {
    if (degrees <= 0.0f) return v;
    return platform::RotateYaw(v, platform::Rng().Range(-degrees, degrees));
}

platform::Routine PlayerController::BallTouched() {
    BallTouches += 1;
    co_await platform::WaitSeconds(kTouchCounterSeconds);
    if (matchController && matchController->LastPlayerTouch != this) BallTouches = 0;
}

}  // namespace football
