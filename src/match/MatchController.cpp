/*
 * Sets up a running match and keeps track of which footballer the user steers. The constructor
 * registers the timed routines by name, Start marks the two squads and launches one of those
 * routines, and Update adds to the live-time statistics while play is on. ResetPlayers prepares a
 * kick-off and ends by handing the user a footballer through SelectPlayer, which keeps the flags
 * on the players in step with SelectedPlayer. Squad entries may be null, so loops over them test
 * each pointer.
 */
#include "match/MatchController.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "vocabulary/RoutineNames.h"

namespace football {

using platform::Vec3;

namespace {
// The takers stand 1.7 from the ball along z, the home one on the positive side and the away one
// on the negative.
const Vec3 kKickOffBallPosition{0.0f, 0.5f, 0.0f};
const Vec3 kHomeKickOffTakerPosition{0.0f, 1.0f, 1.7f};
const Vec3 kAwayKickOffTakerPosition{0.0f, 1.0f, -1.7f};
}  // namespace

MatchController::MatchController() {
    // Start launches a routine by its name, so the names have to be registered here, before any of
    // them is started.
    RegisterRoutine<MatchController>(routines::kResetPass, &MatchController::ResetPass);
    RegisterRoutine<MatchController>(routines::kResetShoot, &MatchController::ResetShoot);
    RegisterRoutine<MatchController>(routines::kResetTackleButton,
                                     &MatchController::ResetTackleButton);
    RegisterRoutine<MatchController>(routines::kButtonPressureReleaseRoutine,
                                     &MatchController::ButtonPressureReleaseRoutine);
    RegisterRoutine<MatchController>(routines::kUpdateClosestOpponent,
                                     &MatchController::UpdateClosestOpponent);
    RegisterPenaltyRoutines();
}

// The copied squad vectors and node pointers still refer to the source's objects; RemapReferences
// is where they are exchanged.
MatchController::MatchController(const MatchController& other) = default;

void MatchController::Awake() {
    instance = this;
}

void MatchController::OnDestroy() {
    // If another controller has woken since, instance already points to it and must not be
    // cleared.
    if (instance == this) instance = nullptr;
}

void MatchController::Start() {
    HookUpControllers();
    for (PlayerController* p : HomeTeamPlayers)
        if (p) p->HomePlayer = true;
    for (PlayerController* p : AwayTeamPlayers)
        if (p) p->HomePlayer = false;
    SetJoystickEnabled(false);
    BindActionInput();
    StartRoutine(routines::kUpdateClosestOpponent);
}

void MatchController::Update() {
    PauseOnFocusLoss();
    // Stoppages do not count as live time: the frame is skipped while the ball is out, after a
    // goal and during a penalty.
    if (PlayingMatch && !IsBallExit && !IsGoalScored && !IsPenaltyShooting)
        Stats.LiveTime(IsHomeBall, platform::GameTime().DeltaTime());
}

// Every member that points into the cloned scene needs its line here; a new pointer left out would
// keep referring to the source's object in the copy.
void MatchController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(HomeTeamPlayers);
    map.Remap(AwayTeamPlayers);
    map.Remap(LastPlayerTouch);
    map.Remap(LastPlayerPosse);
    map.Remap(SelectedPlayer);
    map.Remap(BallTransform);
    map.Remap(HomeBanchTransform);
    map.Remap(AwayBanchTransform);
    map.Remap(ExitTransform);
    for (auto* list : {&HomeGoalTransform, &AwayGoalTransform, &CornerTransform, &GoalkickTransform,
                       &CelebrationTransform, &PerfiladosTransform, &FotoTransform,
                       &GoalCelebrationTransform, &MiniFieldObjects})
        for (auto*& node : *list) map.Remap(node);
    map.Remap(PenaltyShootTransform);
    map.Remap(CelebrationScenaryObject);
}

void MatchController::RunMatch() {
    PlayingMatch = true;
    UpdateSelectedPlayer(false);
    HideAndDestroyBanner();
}

void MatchController::StopMatch() {
    PlayingMatch = false;
    ShowInterstitial();
}

void MatchController::ResetPlayers(bool isHomeBall) {
    for (PlayerController* p : HomeTeamPlayers)
        if (p) p->ResetPlayer();
    for (PlayerController* p : AwayTeamPlayers)
        if (p) p->ResetPlayer();

    if (platform::Rigidbody* ball = BallRigidbody()) {
        // Both velocities are cleared along with the move, otherwise the ball would roll or spin
        // away from the centre spot.
        ball->SetVelocity(Vec3(0.0f));
        ball->SetAngularVelocity(Vec3(0.0f));
    }
    if (BallTransform) BallTransform->SetPosition(kKickOffBallPosition);

    const std::vector<PlayerController*>& kickingSide =
        isHomeBall ? HomeTeamPlayers : AwayTeamPlayers;
    // The home squad is tested even when the away side kicks off, because its last entry is read
    // below in either case and back() on an empty vector is undefined. The players and the ball
    // have already been reset by then.
    if (kickingSide.empty() || HomeTeamPlayers.empty()) {
        platform::DebugLog("ResetPlayers: a squad is empty; no kick-off taker");
        return;
    }
    // The last entry of the squad takes the kick-off and must not be null, as it is used directly.
    PlayerController* taker = kickingSide.back();
    const Vec3 takerPlace = isHomeBall ? kHomeKickOffTakerPosition : kAwayKickOffTakerPosition;
    taker->object()->SetPosition(takerPlace);
    taker->PlayerLastPosition = takerPlace;
    taker->PassOnFirstTouch = true;
    LastPlayerTouch = HomeTeamPlayers.back();
    // Every kick-off hands the user his outfield footballer nearest the ball; after a goal he
    // would otherwise keep whoever he steered before it. Everyone stands behind the ball here, so
    // no goal-side filter applies (and the distances it reads are from before the reset).
    const std::vector<PlayerController*>& users = Squad(IsPlayerHome);
    PlayerController* nearest = nullptr;
    float best = 0.0f;
    // Entry 0 is passed over, so it is never handed to the user here. With no other footballer in
    // the squad, the selection stays as it was.
    for (std::size_t i = 1; i < users.size(); ++i) {
        if (!users[i]) continue;
        const float d = platform::Distance(users[i]->object()->position(), kKickOffBallPosition);
        // The strict comparison keeps the lower squad index when two footballers are equally far
        // away.
        if (!nearest || d < best) {
            nearest = users[i];
            best = d;
        }
    }
    if (nearest) SelectPlayer(nearest);
}

// The index refers to the user's own squad; a bad one is logged by SquadPlayer and leaves the
// selection alone.
void MatchController::SelectPlayer(int playerID) {
    PlayerController* chosen = SquadPlayer(IsPlayerHome, playerID);
    if (!chosen) return;
    SelectPlayer(chosen);
}

void MatchController::SelectPlayer(PlayerController* playerController) {
    if (!playerController) {
        platform::DebugLog("SelectPlayer: no footballer given; selection unchanged");
        return;
    }
    // All flags in both squads are cleared before one is set, so at most one squad member stays
    // marked, even when the user changes sides.
    for (std::size_t i = 0; i < HomeTeamPlayers.size(); ++i) {
        if (HomeTeamPlayers[i]) HomeTeamPlayers[i]->SelectedPlayer = false;
        if (i < AwayTeamPlayers.size() && AwayTeamPlayers[i])
            AwayTeamPlayers[i]->SelectedPlayer = false;
    }
    // Covers an away squad longer than the home one: with 11 and 13 footballers, the loop above
    // stops at index 10 and this one clears 11 and 12.
    for (std::size_t i = HomeTeamPlayers.size(); i < AwayTeamPlayers.size(); ++i)
        if (AwayTeamPlayers[i]) AwayTeamPlayers[i]->SelectedPlayer = false;
    playerController->SelectedPlayer = true;
    SelectedPlayer = playerController;
}

const std::vector<PlayerController*>& MatchController::Squad(bool homeTeam) const {
    return homeTeam ? HomeTeamPlayers : AwayTeamPlayers;
}

PlayerController* MatchController::SquadPlayer(bool homeTeam, int playerID) const {
    const std::vector<PlayerController*>& squad = Squad(homeTeam);
    // The range tests must come before the element access, which does no checking itself. An empty
    // place in the squad is treated like a bad index.
    if (playerID < 0 || playerID >= static_cast<int>(squad.size()) || !squad[playerID]) {
        platform::DebugLog("squad index " + std::to_string(playerID) + " is outside the " +
                           (homeTeam ? "home" : "away") + " squad; ignored");
        return nullptr;
    }
    return squad[playerID];
}

platform::Rigidbody* MatchController::BallRigidbody() const {
    return ballBody_.Get(BallTransform);
}

Vec3 MatchController::BallPosition() const {
    // The origin stands in for a missing ball, so callers that must tell the two apart need to
    // test BallTransform.
    return BallTransform ? BallTransform->position() : Vec3(0.0f);
}

Vec3 MatchController::BallVelocity() const {
    const platform::Rigidbody* ball = BallRigidbody();
    // Zero means either a ball at rest or no rigid body to ask.
    return ball ? ball->velocity() : Vec3(0.0f);
}

}  // namespace football
