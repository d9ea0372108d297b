// MatchController: goals and their celebration, and the trophy ceremony of a won tournament.
// Each sequence is a timed routine whose steps are separated by fixed waits; while a goal is
// celebrated IsGoalScored holds the footballers still, and the ball stays deaf to volumes
// (BallObject::JustCollide) until the routine re-arms it.
#include <array>
#include <string>

#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "match/MatchController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Checked.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/TextLabel3D.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "players/RefereeController.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/AnimationNames.h"
#include "vocabulary/CameraModes.h"

namespace football {

using platform::Routine;
using platform::SceneObject;
using platform::Vec3;
using platform::WaitSeconds;

namespace {

constexpr int kSquadSize = 11;
constexpr int kFirstGoalCelebration = 3;  // goal celebrations "celebrate-3" to "celebrate-5"
constexpr int kLastGoalCelebration = 5;
constexpr float kScorerViewDistance = 3.5f;
const Vec3 kBallAfterGoal{0.0f, 1.0f, 0.0f};

// Goal routine waits, seconds of game time: 6.25 s from the goal to the re-armed ball.
constexpr double kBeforeScorerView = 0.5;
constexpr double kScorerView = 3.0;
constexpr double kBeforeControls = 2.0;
constexpr double kBeforeReArm = 0.75;

// The trophy ceremony.
constexpr int kCeremonyCamera = camera_mode::kCeremony;
constexpr int kCaptainPose = 11;
constexpr double kModelsSettle = 0.1;
constexpr double kCeremonyHold = 1.0;
constexpr std::array<int, 15> kCeremonyCelebrations{2, 4, 3, 5, 4, 2, 3, 5, 2, 4, 5, 2, 4, 3, 5};

// Character templates of the ceremony's footballers.
constexpr int kHomeOutfieldTemplate = 2;
constexpr int kAwayOutfieldTemplate = 3;
constexpr int kHomeGoalkeeperTemplate = 4;
constexpr int kAwayGoalkeeperTemplate = 5;
constexpr int kCeremonyAwayTeam = 1;

using platform::At;

// Moves a footballer to a pose: the footballer's node to its position, the model to its rotation.
void PlaceOnPose(PlayerController* p, const SceneObject* pose, bool turn) {
    if (!p || !pose) return;
    p->object()->SetPosition(pose->position());
    if (SceneObject* model = p->ModelNode(); turn && model != p->object())
        model->SetRotation(pose->rotation());
}

}  // namespace

// --- Goals ---

void MatchController::GoalScored(bool isHomeGoal) {
    // Shoot-out goals take their own path.
    if (IsPenaltyShooting) {
        GoalPenaltyScored(isHomeGoal);
        return;
    }
    // The score and the scorer are recorded.
    Stats.Goal(isHomeGoal);
    FirstShootOK = false;
    if (gameController) {
        (isHomeGoal ? gameController->HomeScore : gameController->AwayScore) += 1;
        gameController->UpdateScoreBoard();
    }
    RecordGoal(isHomeGoal);
    // The celebration.
    StartRoutine(GoalScoredRoutine(isHomeGoal));
}

Routine MatchController::GoalScoredRoutine(bool isHomeGoal) {
    // The scorers celebrate, the others suffer; a diving goalkeeper keeps his dive.
    IsGoalScored = true;
    for (int i = 0; i < kSquadSize; ++i) {
        if (PlayerController* p = At(Squad(isHomeGoal), i)) {
            p->ResetTrigger(anim::kIdle);
            p->ResetTrigger(anim::kRun);
            p->SetTrigger(anim::Celebrate(
                platform::Rng().Range(kFirstGoalCelebration, kLastGoalCelebration + 1)));
        }
        if (PlayerController* p = At(Squad(!isHomeGoal), i))
            if (!p->IsGoalkeeperSideJumping && !p->IsGoalkeeperUpJumping)
                p->SetTrigger(anim::kSuffering);
    }
    // The cheer, the whistle and the fireworks; the controls close.
    PlaySound(kGoalCheerSource);
    PlaySound(kWhistleSource);
    PlayGoalParticles();
    SetPanel(kControlsPanel, false);
    SetJoystickEnabled(false);
    // The banner names the scorer; the HUD steps aside so nothing covers the celebration.
    SetPanel(kGoalBannerPanel, true);
    SetPanel(uiid::kScoreBoard, false);
    co_await WaitSeconds(kBeforeScorerView);
    // The camera shows the scorer.
    ViewScorer();
    co_await WaitSeconds(kScorerView);
    // The conceding side kicks off.
    CameraToFollow();
    StopBallAt(kBallAfterGoal);
    ResetPlayers(!isHomeGoal);
    ResetReferee();
    // Everyone stands at his kick-off place; the banner closes and the whistle blows.
    for (int i = 0; i < kSquadSize; ++i)
        for (bool home : {true, false})
            if (PlayerController* p = At(Squad(home), i)) {
                p->ResetTrigger(anim::kRun);
                p->SetTrigger(anim::kIdle);
            }
    SetPanel(kGoalBannerPanel, false);
    SetPanel(uiid::kScoreBoard, true);
    PlaySound(kWhistleSource);
    co_await WaitSeconds(kBeforeControls);
    // The controls come back.
    SetPanel(kControlsPanel, true);
    if (auto* joystick = platform::VirtualJoystick::Find(kJoystickName)) {
        joystick->Enable();
        joystick->RefreshPlacement();
    }
    co_await WaitSeconds(kBeforeReArm);
    // The ball may score again.
    IsGoalScored = false;
    if (BallObject* ball = Ball()) ball->JustCollide = false;
}

void MatchController::RecordGoal(bool isHomeGoal) {
    GoalRecord goal;
    goal.isHomeGoal = isHomeGoal;
    if (gameController) {
        goal.match = gameController->matchesFinished;
        goal.half = gameController->MatchHalf;
        goal.clock = GameController::ClockText(gameController->MatchTimer);
    }
    if (PlayerController* s = LastPlayerTouch) {
        goal.scorerHome = s->HomePlayer;
        const auto& squad = Squad(s->HomePlayer);
        for (std::size_t i = 0; i < squad.size(); ++i)
            if (squad[i] == s) goal.scorerIndex = static_cast<int>(i);
        // The name from the team database; the name label or the object's name without one.
        const TeamDataObject* team = nullptr;
        if (gameController && !gameController->TeamDataObjects.empty())
            team = gameController->Team(s->HomePlayer ? gameController->CurrentHomeTeamID
                                                      : gameController->CurrentAwayTeamID);
        if (const PlayerDataObject* record =
                team ? At(team->TeamPlayers, goal.scorerIndex) : nullptr)
            goal.scorer = record->PlayerName;
        else if (s->PlayerName && !s->PlayerName->text.empty())
            goal.scorer = s->PlayerName->text;
        else
            goal.scorer = s->object()->name();
    }
    GoalRecords.push_back(goal);
}

// --- The trophy ceremony ---

void MatchController::BuildCeremonyModels() {
    gameController->playerGenerated = true;
    platform::Scene& scene = *object()->scene();
    const auto& templates = gameController->CharacterTemplates;
    for (bool home : {true, false}) {
        const auto& squad = Squad(home);
        for (std::size_t i = 0; i < squad.size(); ++i) {
            const int kind = i == 0 ? (home ? kHomeGoalkeeperTemplate : kAwayGoalkeeperTemplate)
                                    : (home ? kHomeOutfieldTemplate : kAwayOutfieldTemplate);
            SceneObject* templ = At(templates, kind);
            if (!squad[i] || !templ) continue;
            SceneObject* figure = scene.Instantiate(*templ, squad[i]->object());
            figure->SetLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
            figure->SetLocalScale(Vec3(1.0f));
        }
    }
}

Routine MatchController::CelebrationInit(bool isTesting) {
    if (!gameController) {
        platform::DebugLog("CelebrationInit: no game controller; no trophy ceremony");
        co_return;
    }
    GameController& game = *gameController;
    // The character models, if no match has built them yet.
    if (!game.playerGenerated) {
        BuildCeremonyModels();
        co_await WaitSeconds(kModelsSettle);
    }
    // Both squads back on the pitch.
    for (bool home : {true, false})
        for (PlayerController* p : Squad(home))
            if (p) p->object()->SetActive(true);
    // The champion in the home kit, team 1 beside the podium. Only a won tournament ends
    // in the ceremony, so the winner of the cup's final (match 63) is the user's team too.
    if (!isTesting) game.CurrentHomeTeamID = game.TournamentTeamID;
    game.CurrentAwayTeamID = kCeremonyAwayTeam;
    game.PlayerCustomization();
    // The ceremony camera and its scenery.
    if (game.cameraSmoothFollow) game.cameraSmoothFollow->positionID = kCeremonyCamera;
    if (CelebrationScenaryObject) CelebrationScenaryObject->SetActive(true);
    // The champions celebrate.
    for (int i = 0; i < kSquadSize; ++i) {
        PlayerController* p = At(HomeTeamPlayers, i);
        if (!p) continue;
        p->IsCelebrating = true;
        PlaceOnPose(p, At(CelebrationTransform, i), true);
        p->ResetTrigger(anim::kIdle);
        p->ResetTrigger(anim::kGoalkeeperIdle);
        p->SetTrigger(anim::Celebrate(kCeremonyCelebrations[static_cast<std::size_t>(i)]));
    }
    // The captain lifts the trophy.
    if (const TeamDataObject* champion = game.Team(game.CurrentHomeTeamID)) {
        const int captain = champion->PlayerCaptainID;
        if (PlayerController* p =
                captain >= 0 && captain < kSquadSize ? At(HomeTeamPlayers, captain) : nullptr) {
            PlaceOnPose(p, At(CelebrationTransform, kCaptainPose), true);
            p->SetTrigger(anim::LevantarTaca(game.TrophyID));
        } else {
            platform::DebugLog("CelebrationInit: captain " + std::to_string(captain) + " of " +
                               champion->TeamName +
                               " is not a squad place; nobody lifts the trophy");
        }
    }
    // The line-up stands as posed: closer together than their bodies allow, they would
    // otherwise push each other apart.
    for (int i = 0; i < kSquadSize; ++i) {
        PlayerController* p = At(AwayTeamPlayers, i);
        if (!p) continue;
        p->IsCelebrating = true;
        PlaceOnPose(p, At(PerfiladosTransform, i), false);
    }
    co_await WaitSeconds(kCeremonyHold);
}

// --- Links to the scene ---

BallObject* MatchController::Ball() const {
    return ballObject_.Get(BallTransform);
}

void MatchController::StopBallAt(Vec3 position) {
    if (platform::Rigidbody* body = BallRigidbody()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
    if (BallTransform) BallTransform->SetPosition(position);
}

void MatchController::PlaySound(int sourceIndex) {
    if (!gameController) return;
    if (platform::AudioSource* source = gameController->Audio(sourceIndex)) source->Play();
}

void MatchController::PlayGoalParticles() {
    if (gameController && gameController->GoalParticles) gameController->GoalParticles->Play();
}

// The held camera looks at the footballer who touched the ball last (an own goal's scorer too),
// from 3.5 units in front of his model, at his head's height.
void MatchController::ViewScorer() {
    SmoothFollow* camera = gameController ? gameController->cameraSmoothFollow : nullptr;
    if (!camera || !LastPlayerTouch) return;
    const Vec3 s = LastPlayerTouch->object()->position();
    const platform::Quat q = LastPlayerTouch->ModelNode()->rotation();
    camera->tempPosition = s + platform::Forward(q) * kScorerViewDistance;
    camera->tempRotation =
        platform::LookRotation(s + platform::kUp - camera->tempPosition, platform::kUp);
    camera->positionID = camera_mode::kHeldView;
}

void MatchController::CameraToFollow() {
    if (gameController && gameController->cameraSmoothFollow)
        gameController->cameraSmoothFollow->ReturnToFollow();
}

void MatchController::ResetReferee() {
    if (!gameController || !gameController->RefereeParent) return;
    if (auto* referee = gameController->RefereeParent->GetComponent<RefereeController>())
        referee->ResetPosition();
}

}  // namespace football
