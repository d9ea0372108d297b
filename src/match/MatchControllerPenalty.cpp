// MatchController: the penalty shoot-out. All kicks are taken at the home squad's goal from
// PenaltyShootTransform, home first. Before each kick the user picks a spot with the three
// penalty buttons (or keys, or the pad): where he aims when his side kicks, where his goalkeeper
// dives when the computer's side kicks. Five kicks each, ended early once one side cannot catch
// up, then sudden death in pairs of kicks until one side leads after an equal number.
#include <array>
#include <string>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ActionInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Image.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "ui/GUIManager.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/CameraModes.h"
#include "vocabulary/RoutineNames.h"

namespace football {

using platform::Routine;
using platform::Vec3;
using platform::WaitSeconds;

namespace {

constexpr int kSquadSize = 11;
constexpr int kGoalkeeper = 0;
// Before the first kick nobody has taken one; this away footballer is sent to the centre.
constexpr int kFirstKickStandIn = 5;
// The penalty view of the camera rig.
constexpr int kPenaltyCamera = camera_mode::kPenalty;
constexpr int kWhistle = 2;
constexpr int kLongWhistle = 3;
constexpr int kGoalCheer = 5;
// The spots of buttons 0, 1 and 2, in that order: also the computer's candidates.
constexpr std::array<int, 3> kButtonSpots = {2, 6, 3};
constexpr int kRightSpot = 2;
constexpr int kLeftSpot = 3;
constexpr int kMinSpotEntries = 7;
// From this kick on the computer's taker aims where the user's goalkeeper dives.
constexpr int kFirstKickAimedAtTheDive = 4;
// Who kicks, per side, in order: the first eleven kicks take 10 - n, the rest of each side
// follows, so every footballer (goalkeeper included) kicks once before anyone kicks twice.
constexpr std::array<int, kSquadSize> kHomeTakers = {10, 8, 6, 4, 2, 0, 9, 7, 5, 3, 1};
constexpr std::array<int, kSquadSize> kAwayTakers = {9, 7, 5, 3, 1, 10, 8, 6, 4, 2, 0};

const Vec3 kBallAtCentre{0.0f, 0.5f, 0.0f};
const Vec3 kCentreSpot{0.0f, 1.0f, 0.0f};
// Those who have kicked stand side by side across the centre, a place each, home on one side of
// the halfway line and away on the other: piled on one point they would push each other apart
// on every physics step.
constexpr float kCentreLineSpacing = 1.6f;
const Vec3 kTakerFromSpot{4.0f, 0.7f, -4.0f};
const Vec3 kGoalkeeperFromSpot{-12.0f, 0.7f, 0.0f};  // on the goal line
const Vec3 kWaitingGoalkeeperPlace{0.0f, 0.7f, 0.0f};
const Vec3 kDiveBeyondSpot{3.0f, 0.0f, 0.0f};
constexpr float kDiveReachUserHome = 0.7f;
constexpr float kDiveReachUserAway = 0.9f;

constexpr double kBenchWalkSeconds = 1.0;
constexpr double kOverlayInSeconds = 0.5;
constexpr double kOverlayHoldSeconds = 1.0;
constexpr double kOverlayOutSeconds = 1.0;
constexpr double kRunUpSeconds = 1.0;
// A taker who has not struck by then (he never reached the ball) gets the dive anyway.
constexpr double kLongestRunUpSeconds = 3.0;
constexpr double kDiveSeconds = 0.5;
constexpr double kResultSeconds = 2.0;
constexpr double kNextKickSeconds = 2.0;
constexpr double kGoalRearmSeconds = 2.0;
constexpr int kFirstGoalCelebration = 3;
constexpr int kLastGoalCelebration = 5;

bool HomeKicks(int kick) {
    return kick % 2 == 0;
}

Vec3 CentrePlace(bool home, int squadIndex) {
    return kCentreSpot + Vec3(home ? -kCentreLineSpacing : kCentreLineSpacing, 0.0f,
                              (squadIndex - kSquadSize / 2) * kCentreLineSpacing);
}

}  // namespace

void MatchController::RegisterPenaltyRoutines() {
    RegisterRoutine<MatchController>(GameController::kPenaltyInit, &MatchController::PenaltyInit);
}

// The three penalty actions press the three buttons: left of the picture is button 0.
void MatchController::BindPenaltyInput() {
    platform::ActionInput* actions = platform::ActionInput::Current();
    if (!actions) return;
    using platform::Action;
    const std::array<Action, 3> buttons = {Action::PenaltyLeft, Action::PenaltyCentre,
                                           Action::PenaltyRight};
    for (int position = 0; position < static_cast<int>(buttons.size()); ++position)
        actions->Bind(buttons[position], [this, position] {
            if (IsPenaltyShooting && platform::GameTime().scale != kPausedTimeScale)
                ButtonPenaltyClick(position);
        });
}

// --- Rules ---

int MatchController::PenaltyTakerIndex(int kick) {
    if (kick < 0) return kHomeTakers[0];
    const auto& order = HomeKicks(kick) ? kHomeTakers : kAwayTakers;
    return order[(kick / 2) % kSquadSize];
}

bool MatchController::PenaltyShootOutOver(int kick, int homeScore, int awayScore) {
    if (kick < 2 * kPenaltyFirstKicksPerSide) {
        // Over as soon as the side behind cannot catch up with the kicks it has left of five.
        const int homeLeft = kPenaltyFirstKicksPerSide - (kick / 2 + 1);
        const int awayLeft = kPenaltyFirstKicksPerSide - (kick + 1) / 2;
        return homeLeft < awayScore - homeScore || awayLeft < homeScore - awayScore;
    }
    // Sudden death: decided only once both sides have taken the same number of kicks.
    return !HomeKicks(kick) && homeScore != awayScore;
}

int MatchController::PenaltyMarkerImage(int kick) {
    if (kick < 0) kick = 0;
    return uiid::kImagePenaltyMarkerFirst + kick % kPenaltyMarkerCount;
}

int MatchController::PenaltySpotOfButton(int positionID) {
    if (positionID < 0 || positionID >= static_cast<int>(kButtonSpots.size())) return -1;
    return kButtonSpots[positionID];
}

const std::string& MatchController::PenaltyDiveTrigger(int spot) {
    if (spot == kRightSpot) return anim::kGoalkeeperJumpRight;
    if (spot == kLeftSpot) return anim::kGoalkeeperJumpLeft;
    return anim::kGoalkeeperFlatten;
}

// --- Board and sounds ---

void MatchController::SetPenaltyMarker(int kick, const platform::Vec4& colour) {
    if (!guiManager) return;
    if (platform::Image* marker = guiManager->ImageAt(PenaltyMarkerImage(kick)))
        marker->color = colour;
}

void MatchController::ClearPenaltyMarkers() {
    for (int kick = 0; kick < kPenaltyMarkerCount; ++kick)
        SetPenaltyMarker(kick, kPenaltyMarkerNotTaken);
}

void MatchController::PlayGameSound(int index) {
    if (!gameController) return;
    if (platform::AudioSource* source = gameController->Audio(index)) source->Play();
}

// --- The shoot-out ---

Routine MatchController::PenaltyInit() {
    // Play stops; both squads walk off towards their benches.
    PlayGameSound(kLongWhistle);
    GoToBanch = true;
    SetPanel(uiid::kScoreBoard, false);
    SetPanel(kControlsPanel, false);
    SetJoystickEnabled(false);
    StopMatch();
    // The ball stops dead.
    if (platform::Rigidbody* ball = BallRigidbody()) {
        ball->SetVelocity(Vec3(0.0f));
        ball->SetAngularVelocity(Vec3(0.0f));
    }
    if (BallTransform) BallTransform->SetPosition(kBallAtCentre);
    // A fresh shoot-out: no kicks taken, no score, no markers.
    PenaltyRound = 0;
    PenaltyAuthorization = false;
    penaltyKickLive_ = false;
    earlyPenaltyPress_ = -1;
    if (gameController) gameController->AwayPenaltyScore = gameController->HomePenaltyScore = 0;
    ClearPenaltyMarkers();
    // The board comes up with the whistle: it carries the pause button while the match controls
    // are closed, the walk-off included.
    SetPanel(kPenaltyBoardPanel, true);
    if (HomeGoalTransform.size() < static_cast<std::size_t>(kMinSpotEntries))
        platform::DebugLog("PenaltyInit: HomeGoalTransform has " +
                           std::to_string(HomeGoalTransform.size()) +
                           " entries, the penalty spots need 7");
    co_await WaitSeconds(kBenchWalkSeconds);
    // Fade out to the shoot-out.
    GoToBanch = false;
    IsPenaltyShooting = true;
    SetPanel(uiid::kOverlay, true);
    co_await WaitSeconds(kOverlayInSeconds);
    // Behind the dark overlay: the penalty view and the first kick's places.
    if (gameController && gameController->cameraSmoothFollow)
        gameController->cameraSmoothFollow->positionID = kPenaltyCamera;
    PositionPenaltyObjects();
    co_await WaitSeconds(kOverlayHoldSeconds);
    SetPanel(uiid::kOverlay, false);
    co_await WaitSeconds(kOverlayOutSeconds);
    // The first choice.
    OpenPenaltyChoice();
}

void MatchController::PositionPenaltyObjects() {
    const int n = PenaltyRound;
    const bool homeKicks = HomeKicks(n);
    // The ball, out of any goalkeeper's hands, still on the spot and able to report again.
    if (!PenaltyShootTransform) {
        platform::DebugLog("PositionPenaltyObjects: the scene has no penalty spot");
        return;
    }
    const Vec3 spot = PenaltyShootTransform->position();
    if (BallTransform) {
        if (auto* ball = BallTransform->GetComponent<BallObject>()) {
            ball->FollowParent = false;
            ball->JustCollide = false;
        }
        BallTransform->SetPosition(spot);
    }
    if (platform::Rigidbody* ball = BallRigidbody()) {
        ball->SetVelocity(Vec3(0.0f));
        ball->SetAngularVelocity(Vec3(0.0f));
    }
    IsGoalkeeperBall = false;
    for (bool home : {true, false})
        if (PlayerController* keeper = SquadPlayer(home, kGoalkeeper))
            keeper->StopRoutine(routines::kGoalkeeperDefendRoutine);
    // Nobody is left waiting to take a restart with his first touch.
    for (const auto* squad : {&HomeTeamPlayers, &AwayTeamPlayers})
        for (PlayerController* p : *squad)
            if (p) p->PassOnFirstTouch = false;

    // The previous taker back to the centre.
    const int previousIndex = n >= 1 ? PenaltyTakerIndex(n - 1) : kFirstKickStandIn;
    if (PlayerController* previous = SquadPlayer(!homeKicks, previousIndex)) {
        const Vec3 place = CentrePlace(!homeKicks, previousIndex);
        previous->IsShootingPenalty = false;
        previous->object()->SetPosition(place);
        previous->PlayerLastPosition = place;
    }
    // This kick's taker, beside the spot.
    PlayerController* taker = SquadPlayer(homeKicks, PenaltyTakerIndex(n));
    if (taker) taker->TakePenaltyPlace(spot + kTakerFromSpot);
    // The defending goalkeeper on his line, facing the spot.
    if (PlayerController* keeper = SquadPlayer(!homeKicks, kGoalkeeper)) {
        keeper->TakePenaltyPlace(spot + kGoalkeeperFromSpot);
        // Only the model turns: the footballer's own node carries his moves.
        if (keeper->ModelNode() != keeper->object())
            keeper->ModelNode()->SetRotation(platform::LookRotation(Vec3(1.0f, 0.0f, 0.0f)));
    }
    // The kicking side's goalkeeper waits at the centre, unless he takes this kick himself.
    if (PlayerController* keeper = SquadPlayer(homeKicks, kGoalkeeper); keeper && keeper != taker) {
        keeper->object()->SetPosition(kWaitingGoalkeeperPlace);
        keeper->PlayerLastPosition = kWaitingGoalkeeperPlace;
    }
}

void MatchController::ButtonPenaltyClick(int positionID) {
    const int spot = PenaltySpotOfButton(positionID);
    if (spot < 0) {
        platform::DebugLog("ButtonPenaltyClick: position " + std::to_string(positionID) +
                           " is not a penalty button (0 to 2); ignored");
        return;
    }
    // A press while no choice is open is remembered, in case the choice opens a moment later;
    // one long before (during the kick, before the shoot-out) is forgotten by then.
    if (!PenaltyAuthorization) {
        if (IsPenaltyShooting) {
            earlyPenaltyPress_ = positionID;
            earlyPenaltyPressTime_ = platform::GameTime().time;
        }
        return;
    }
    PenaltyAuthorization = false;
    SetPanel(kPenaltyButtonsPanel, false);
    PenaltyPlayerTargetID = spot;
    StartRoutine(PerformPenalty());
}

Routine MatchController::PerformPenalty() {
    const int n = PenaltyRound;
    const bool homeKicks = HomeKicks(n);
    const bool userKicks = IsPlayerHome == homeKicks;
    PlayerController* taker = SquadPlayer(homeKicks, PenaltyTakerIndex(n));
    PlayerController* keeper = SquadPlayer(!homeKicks, kGoalkeeper);
    penaltyKickLive_ = true;
    penaltyKickScored_ = false;
    // The taker runs up.
    if (taker) taker->IsShootingPenalty = true;
    // The computer's choice: its goalkeeper never dives where the user aims; its taker avoids
    // the user's dive for the first two kicks, later it aims right at it. On the hardest level
    // the computer does not read the user's choice and picks any spot.
    if (!Tuning().shootOutReadsUser) {
        PenaltyCPUTargetID = kButtonSpots[static_cast<std::size_t>(
            platform::Rng().Range(0, static_cast<int>(kButtonSpots.size())))];
    } else if (userKicks || n < kFirstKickAimedAtTheDive) {
        std::array<int, 2> others{};
        std::size_t count = 0;
        for (int candidate : kButtonSpots)
            if (candidate != PenaltyPlayerTargetID && count < others.size())
                others[count++] = candidate;
        PenaltyCPUTargetID = others[static_cast<std::size_t>(platform::Rng().Range(0, 2))];
    } else {
        PenaltyCPUTargetID = PenaltyPlayerTargetID;
    }
    // The taker runs in. The keeper leaves his line as the taker strikes, however long the
    // run-up took: a dive on a fixed clock went before or after the kick depending on the
    // taker's speed, and then where the keeper happened to stand decided the kick.
    if (taker) {
        const double runUpEnds = platform::GameTime().time + kLongestRunUpSeconds;
        co_await platform::WaitUntil([taker, runUpEnds] {
            return !taker->IsShootingPenalty || platform::GameTime().time >= runUpEnds;
        });
    } else {
        co_await WaitSeconds(kRunUpSeconds);
    }
    // The dive.
    const int diveSpot = userKicks ? PenaltyCPUTargetID : PenaltyPlayerTargetID;
    if (keeper) {
        Vec3 hitPoint(0.0f);
        if (diveSpot >= 0 && diveSpot < static_cast<int>(HomeGoalTransform.size()) &&
            HomeGoalTransform[diveSpot])
            hitPoint = HomeGoalTransform[diveSpot]->position() + kDiveBeyondSpot;
        else
            platform::DebugLog("PerformPenalty: no goal node " + std::to_string(diveSpot) +
                               " to dive to");
        hitPoint.z *= IsPlayerHome ? kDiveReachUserHome : kDiveReachUserAway;
        keeper->StartDive(PenaltyDiveTrigger(diveSpot), hitPoint);
    }
    co_await WaitSeconds(kDiveSeconds);
    if (keeper) keeper->EndDive();
    co_await WaitSeconds(kResultSeconds);
    // The result of kick n; a goal after this counts for no kick.
    penaltyKickLive_ = false;
    if (!penaltyKickScored_) SetPenaltyMarker(n, kPenaltyMarkerMiss);
    // A taker who never reached the ball stops his run-up here.
    if (taker) taker->IsShootingPenalty = false;
    PenaltyRound = n + 1;
    // Any celebration still running ends.
    for (const auto* squad : {&HomeTeamPlayers, &AwayTeamPlayers})
        for (PlayerController* p : *squad)
            if (p) {
                p->SetTrigger(anim::kIdle);
                p->IsCelebrating = false;
            }
    // Is the shoot-out decided?
    const int home = gameController ? gameController->HomePenaltyScore : 0;
    const int away = gameController ? gameController->AwayPenaltyScore : 0;
    if (PenaltyShootOutOver(n, home, away)) {
        SetPanel(kPenaltyBoardPanel, false);
        if (gameController)
            gameController->StartRoutine(GameController::kEndHalf);
        else
            platform::DebugLog(
                "PerformPenalty: the shoot-out is over but there is no game "
                "controller to end the match");
        co_return;
    }
    // The next kick.
    PositionPenaltyObjects();
    co_await WaitSeconds(kNextKickSeconds);
    // Every five rounds the board starts afresh with the ten markers, once the last result has
    // been on show.
    if (PenaltyRound % kPenaltyMarkerCount == 0) ClearPenaltyMarkers();
    OpenPenaltyChoice();
}

void MatchController::OpenPenaltyChoice() {
    SetPanel(kPenaltyButtonsPanel, true);
    PlayGameSound(kLongWhistle);
    PenaltyAuthorization = true;
    const int early = earlyPenaltyPress_;
    earlyPenaltyPress_ = -1;
    if (early >= 0 &&
        platform::GameTime().time - earlyPenaltyPressTime_ <= kPenaltyEarlyPressSeconds)
        ButtonPenaltyClick(early);
}

// The shoot-out's side of GoalScored. All kicks go at one goal: the kick, not the goal, tells
// who scored.
void MatchController::GoalPenaltyScored(bool /*isHomeGoal*/) {
    // One goal per kick, and only while a kick is under way: a ball that bounces back into the
    // net, or comes in after the result, changes nothing.
    if (!penaltyKickLive_ || penaltyKickScored_) {
        platform::DebugLog("GoalPenaltyScored: no kick under way to count the goal for; ignored");
        return;
    }
    penaltyKickScored_ = true;
    SetPenaltyMarker(PenaltyRound, kPenaltyMarkerGoal);
    if (gameController) {
        if (HomeKicks(PenaltyRound))
            ++gameController->HomePenaltyScore;
        else
            ++gameController->AwayPenaltyScore;
    }
    StartRoutine(GoalPenaltyScoredRoutine());
}

Routine MatchController::GoalPenaltyScoredRoutine() {
    const bool homeScored = HomeKicks(PenaltyRound);
    const std::vector<PlayerController*>& scorers = Squad(homeScored);
    const std::vector<PlayerController*>& others = Squad(!homeScored);
    // The squad's scorers celebrate.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSquadSize); ++i) {
        if (i < scorers.size() && scorers[i]) {
            PlayerController* p = scorers[i];
            p->ResetTrigger(anim::kRun);
            p->ResetTrigger(anim::kIdle);
            p->IsCelebrating = true;
            p->SetTrigger(anim::Celebrate(
                platform::Rng().Range(kFirstGoalCelebration, kLastGoalCelebration + 1)));
        }
        if (i < others.size() && others[i]) {
            PlayerController* p = others[i];
            if (!p->IsGoalkeeperSideJumping && !p->IsGoalkeeperUpJumping)
                p->SetTrigger(anim::kSuffering);
        }
    }
    // The cheer, the whistle and the fireworks.
    PlayGameSound(kGoalCheer);
    PlayGameSound(kWhistle);
    if (gameController && gameController->GoalParticles) gameController->GoalParticles->Play();
    co_await WaitSeconds(kGoalRearmSeconds);
    // The ball can report again.
    if (BallTransform)
        if (auto* ball = BallTransform->GetComponent<BallObject>()) ball->JustCollide = false;
}

}  // namespace football
