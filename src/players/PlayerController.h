#pragma once
// One footballer of a match: outfield player or goalkeeper (IsGoalkeeper). Finds the parts of its
// character model, returns to its kick-off place, keeps its view of the ball fresh in the
// background, runs and turns every frame and plays the ball on contact.
//
// Operation families live in separate files:
//   PlayerController.cpp              activation, reset, background routines
//   PlayerControllerMovement.cpp      the frame step: facing, animation, decisions, the move
//   PlayerControllerBallContact.cpp   volume events, BallCollide, BallTouched
//   PlayerControllerTackle.cpp        tackle lunge, fall, body contact and its push
//   PlayerControllerGoalkeeper.cpp    watching the ball's line, dives, hold, throw, flatten

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Animator;
class Collider;
class Rigidbody;
class TextLabel3D;
}  // namespace platform

namespace football {

class GameController;
class MatchController;
struct PlayerControllerAccess;

class PlayerController : public platform::ComponentOf<PlayerController> {
  public:
    // Highlight effects under the footballer.
    static constexpr int kHighlightSelected = 0;
    static constexpr int kHighlightShoot = 1;
    static constexpr int kHighlightSprint = 2;
    static constexpr int kHighlightPass = 3;

    static constexpr float kDefaultPlayerSpeed = 4.0f;
    static constexpr double kVarTimerInterval = 0.1;
    static constexpr double kBallLagInterval = 0.25;
    static constexpr float kBallLagDivisor = 25.0f;
    static constexpr float kPlayHeight = 1.0f;
    // A goalkeeper catches a ball slower than this and parries a faster one. Kicks leave at
    // 30 to 62 units/s and lose a little on the way, so this splits the shots that reach him.
    static constexpr float kCatchSpeed = 44.0f;

    PlayerController();
    PlayerController(const PlayerController& other);

    bool SelectedPlayer = false;
    bool HomePlayer = false;
    bool Tackled = false;
    bool Tackling = false;
    bool IsPassPending = false;
    bool IsShootPending = false;
    bool PassOnFirstTouch = false;
    bool IsGoalkeeper = false;
    bool IsSideExitPlayer = false;
    bool IsGoalkeeperJumping = false;
    bool IsGoalkeeperSideJumping = false;
    bool IsGoalkeeperUpJumping = false;
    bool IsCelebrating = false;
    bool IsPressing = false;
    bool IsShootingPenalty = false;
    platform::SceneObject* InitialPosition = nullptr;
    platform::SceneObject* AttackPosition = nullptr;
    platform::SceneObject* DefensePosition = nullptr;
    platform::SceneObject* GoalkeeperBallParent = nullptr;
    float PlayerSpeed = kDefaultPlayerSpeed;
    float ClosestOpponent = 0.0f;
    float DistanceFromGoal = 0.0f;
    float DistanceFromDefenseGoal = 0.0f;
    float GoToAttackSpeed = 0.0f;
    float GoToDefenseSpeed = 0.0f;
    platform::Vec3 CollidingDirection{0.0f};
    platform::Vec3 PlayerVelocity{0.0f};
    platform::Vec3 PlayerLastPosition{0.0f};
    platform::Vec3 DefenseHitPoint{0.0f};
    platform::Vec3 BallFuturePosition{0.0f};
    int BallTouches = 0;
    std::vector<platform::SceneObject*> ParticleHighlightObjects;
    platform::SceneObject* BodyShapeObject = nullptr;
    platform::SceneObject* HairShapeObjectsParent = nullptr;
    std::vector<platform::SceneObject*> HairShapeObjects;
    platform::SceneObject* BootsShapeObject = nullptr;
    std::vector<platform::SceneObject*> TrophyShapeObjects;
    platform::TextLabel3D* PlayerName = nullptr;

    // --- Lifecycle ---
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;
    void RemapReferences(const platform::CloneMap& map) override;

    // --- Core ---
    void ResetPlayer();
    void PerformTackle();
    platform::Routine VarTimerUpdate10();
    platform::Routine UpdateBallLagPosition();
    platform::Routine BallTouched();
    platform::Routine TackleRoutine();
    // Run by the footballer who won the ball; subject is the one who lost it.
    static platform::Routine TackledRoutine(PlayerController* subject);
    platform::Routine GoalkeeperDefendRoutine();
    platform::Routine GoalkeeperFlattenRoutine();

    // --- Tackles and body contact ---
    // Clears this footballer's push 0.5 s after the last touch; restarted by name on each touch.
    platform::Routine CollidingRoutine();

    // --- Goalkeeper dives (the penalty shoot-out drives its keeper's dive with these too) ---
    // Watches the ball's line about thirty times a second and dives, saves upward or smothers.
    platform::Routine GoalkeeperBallAttention();
    // Resets "goalkeeper-idle" and "run", fires the dive's trigger and sends the keeper toward
    // hitPoint at the dive speed until EndDive.
    void StartDive(const std::string& trigger, platform::Vec3 hitPoint);
    void EndDive();

    // The computer's dribble search: among the first `count` yaw offsets from goalDirection, the
    // index whose look-ahead point stays farthest from every opponent's predicted position.
    // Indices off the field or equal to lastIndex score 0; the first best index wins.
    static int ChooseDribbleIndex(platform::Vec3 p, platform::Vec3 goalDirection, int count,
                                  int lastIndex, const std::vector<platform::Vec3>& opponents);
    static const std::vector<float>& DribbleOffsets();

    // The node of the character model (the one carrying the animator), turned to face the run;
    // the footballer's own node when there is no model.
    platform::SceneObject* ModelNode() const;
    // Name of the clip playing on layer 0 of the model's animator; empty without one. The
    // string is the animation controller's own (not a copy), so it does not change under a
    // caller holding it while the clip changes.
    const std::string& CurrentClipName() const;
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);

    // --- Penalty shoot-out (PlayerControllerPenalty.cpp) ---
    // Back to the kick-off state (ResetPlayer), the floating name hidden, standing at position.
    void TakePenaltyPlace(platform::Vec3 position);

  private:
    friend struct PlayerControllerAccess;

    // --- Frame step stages ---
    void MeasureVelocity(platform::Vec3 p, float dt);
    float FaceOutfield(platform::Vec3 p, platform::Vec3 last, float dt);
    void FaceGoalkeeper(platform::Vec3 p, float dt);
    void TurnModelToward(const platform::Quat& target, float degreesPerSecond, float dt);
    platform::Quat BallFacing(platform::Vec3 p) const;
    void UpdateHighlights();
    void SetHighlight(int index, bool on);
    void UpdateNameLabel();
    bool InPlayMove(platform::Vec3 p, float f, platform::Vec3& m);
    platform::Vec3 PressingPoint() const;
    platform::Vec3 BenchPosition() const;
    platform::Vec2 JoystickAxes() const;
    bool IsOnUserSide() const;
    bool SideHasBall() const;
    // Run or idle from the speed the footballer means to move at, with a band and a short hold
    // between the two, so drifting about a spot or a nudge does not flicker the clips.
    bool UpdateRunning(float wantedSpeed);
    // PlayerSpeed, changed by the difficulty for the computer's outfield footballers.
    float PlayingSpeed() const;
    // kCatchSpeed, changed by the difficulty for the computer's goalkeeper.
    float CatchSpeed() const;
    // A computer's kick leaves up to this many degrees off its line at the difficulty.
    platform::Vec3 ComputerSpread(platform::Vec3 v, float degrees) const;

    // --- Body contact: both footballers are pushed apart ---
    void BodyContact(platform::Collider& other);

    // --- Ball contact ---
    void BallCollide(platform::Collider& ball);
    bool GoalkeeperContact(float speed);
    void PenaltyKick();
    bool ControlGate(float speed) const;
    void ComputerContact(PlayerController* freest1, PlayerController* freest2);
    void ComputerDribble();
    void UserContact(PlayerController* freest1, PlayerController* freest2);
    void PassKick(platform::Vec3 v);
    void ComputerShot(platform::SceneObject* target, float power, float lift);
    void LeadPass(PlayerController* receiver);
    platform::Vec3 AimVector(platform::Vec3 target) const;
    const std::vector<platform::SceneObject*>& OpposingGoal() const;
    void SetBallVelocity(platform::Vec3 v);
    void FaceAlong(platform::Vec3 v);
    PlayerController* Teammate(int squadIndex) const;

    // --- Links to the game controller (score, kick sound); no-ops when the scene lacks it ---
    void HookUpControllers();
    bool SquadIsLeading() const;
    void PlayKickSound();

    MatchController* matchController = nullptr;
    GameController* gameController = nullptr;
    platform::Collider* ballCollider = nullptr;
    platform::Animator* playerAnimator = nullptr;
    int BallInPlayerCount = 0;
    int LastDribbleIndex = 0;
    platform::Vec3 ballDistance{0.0f};
    platform::Vec3 BallDirection{0.0f};
    platform::Vec3 ballDistanceLag{0.0f};
    PlayerController* closestPlayerFromBallTeam = nullptr;
    PlayerController* closestPlayerFromBallOpponent = nullptr;
    PlayerController* secondClosestPlayerFromBall = nullptr;
    platform::Rigidbody* ballRigidBody = nullptr;

    // The move the last frame step chose, before the turn slowed it and without pushes: what
    // the footballer means to do, which his clip and facing follow.
    platform::Vec3 wantedMove_{0.0f};
    bool running_ = false;
    double runningHeldUntil_ = 0.0;
    // The automatic tackle fires once per approach: re-armed when the ball gets away from him.
    bool autoTackleArmed_ = true;
    // The last facing BallFacing made and the direction it was made from: the direction to the
    // ball is refreshed ten times a second, and facing it is asked for every frame.
    mutable platform::Vec3 ballFacingFrom_{0.0f};
    mutable platform::Quat ballFacing_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool ballFacingKnown_ = false;
};

}  // namespace football
