#pragma once
// The live match: both squads, the ball, the flags that describe the state of play, the
// footballer the user steers, the on-screen action buttons and the selection queries that pick
// the nearest, freest and best-placed footballers. One per match scene; the footballers read its
// flags every frame and write possession back on each touch.
//
// Operation families live in separate files:
//   MatchController.cpp          creation, first frame, start/stop, kick-off reset, selection
//   MatchControllerButtons.cpp   action buttons, pause panel, button labels, reset routines
//   MatchControllerQueries.cpp   nearest, second nearest, freest, aiming queries, distance pass
//   MatchControllerGoals.cpp     goals and their celebration, the trophy ceremony
//   MatchControllerRestarts.cpp  throw-ins, corners and goal kicks

#include <string>
#include <vector>

#include "match/MatchStats.h"
#include "platform/core/CachedComponent.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "vocabulary/Difficulty.h"
#include "vocabulary/UiIds.h"

namespace platform {
class Rigidbody;
}

namespace football {

class GameController;
class GUIManager;
class AdsController;
class PlayerController;
class BallObject;

class MatchController : public platform::ComponentOf<MatchController> {
  public:
    // One candidate of a ranking query: a squad index and its sort key.
    class playerDistance {
      public:
        int playerID = 0;
        float distance = 0.0f;
    };

    // Ids of the scene's UI that this class drives.
    static constexpr int kControlsPanel = uiid::kMatchControls;
    static constexpr int kPausePanel = uiid::kPause;
    static constexpr int kShootButtonLabel = uiid::kLabelShootButton;
    static constexpr int kSprintButtonLabel = uiid::kLabelSprintButton;
    static constexpr int kPassButtonLabel = uiid::kLabelPassButton;
    static constexpr int kMatchAmbienceSource = 1;
    static constexpr int kTitleScene = 0;
    static constexpr const char* kJoystickName = "General";

    // Time scales: play, pause, and the one the title scene is left with after the home button.
    static constexpr double kPlayTimeScale = 0.65;
    static constexpr double kPausedTimeScale = 0.0;
    static constexpr double kHomeTimeScale = 0.55;

    // Button cool-downs, seconds of game time.
    static constexpr double kPendingPassSeconds = 3.0;
    static constexpr double kPendingShootSeconds = 3.0;
    static constexpr double kTackleCooldownSeconds = 3.5;
    static constexpr double kPressureReleaseSeconds = 3.0;
    static constexpr double kClosestOpponentInterval = 0.1;

    MatchController();
    MatchController(const MatchController& other);

    static inline MatchController* instance = nullptr;

    GameController* gameController = nullptr;
    GUIManager* guiManager = nullptr;
    bool PlayingMatch = false;
    bool IsHomeBall = false;
    bool GoToBanch = false;
    bool GoToExit = false;
    bool IsPlayerHome = true;
    bool IsGoalScored = false;
    bool IsBallExit = false;
    bool IsCorner = false;
    bool IsGoalkeeperBall = false;
    bool JustTackle = false;
    bool IsDribbling = false;
    bool IsShootPending = false;
    bool IsPassPending = false;
    bool PenaltyAuthorization = false;
    bool IsPenaltyShooting = false;
    bool FirstShootOK = false;
    bool ButtonPressureHold = false;
    int PressureLevel = 0;
    int PenaltyPlayerTargetID = 0;
    int PenaltyCPUTargetID = 0;
    std::vector<PlayerController*> HomeTeamPlayers;
    std::vector<PlayerController*> AwayTeamPlayers;
    PlayerController* LastPlayerTouch = nullptr;
    PlayerController* LastPlayerPosse = nullptr;
    PlayerController* SelectedPlayer = nullptr;
    platform::SceneObject* BallTransform = nullptr;
    platform::SceneObject* HomeBanchTransform = nullptr;
    platform::SceneObject* AwayBanchTransform = nullptr;
    platform::SceneObject* ExitTransform = nullptr;
    std::vector<platform::SceneObject*> HomeGoalTransform;
    std::vector<platform::SceneObject*> AwayGoalTransform;
    std::vector<platform::SceneObject*> CornerTransform;
    std::vector<platform::SceneObject*> GoalkickTransform;
    std::vector<platform::SceneObject*> CelebrationTransform;
    std::vector<platform::SceneObject*> PerfiladosTransform;
    std::vector<platform::SceneObject*> FotoTransform;
    std::vector<platform::SceneObject*> GoalCelebrationTransform;
    std::vector<platform::SceneObject*> MiniFieldObjects;
    platform::SceneObject* PenaltyShootTransform = nullptr;
    platform::SceneObject* CelebrationScenaryObject = nullptr;
    int PenaltyRound = 0;
    AdsController* adsController = nullptr;
    // How hard the computer's side plays this match; the match intro sets it from the settings.
    Difficulty difficulty = Difficulty::Normal;
    const DifficultyTuning& Tuning() const { return TuningOf(difficulty); }
    // What each side has done in play so far in this scene (the match report reads it).
    MatchStats Stats;
    // The squad the computer plays.
    bool IsComputerSide(bool homeSquad) const { return homeSquad != IsPlayerHome; }

    // --- Lifecycle ---
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // --- Play ---
    void RunMatch();
    void StopMatch();
    void ResetPlayers(bool isHomeBall);
    void SelectPlayer(int playerID);
    void SelectPlayer(PlayerController* playerController);

    // --- Action buttons and the pause panel ---
    void ButtonPressureClick(bool isDouble);
    void ButtonPressureRelease();
    void ButtonSpeedDribblingClick();
    void ButtonSpeedDribblingRelease();
    void ButtonPassClick();
    void ButtonShootClick();
    void ButtonTackleClick();
    void ButtonChangePlayerClick();
    void ButtonPauseClick();
    void ButtonUnpauseClick();
    void ButtonHomelick();
    void UpdateTextCommandButtons();

    platform::Routine ResetPass();
    platform::Routine ResetShoot();
    platform::Routine ResetTackleButton();
    platform::Routine ButtonPressureReleaseRoutine();

    // --- Selection and spatial queries ---
    void UpdateSelectedPlayer(bool changePlayer);
    PlayerController* ClosestPlayerFromBall(bool homeTeam, bool tolerance);
    PlayerController* SecondClosestPlayerFromBall(bool homeTeam);
    PlayerController* FreestPlayerFromOpponents(bool homeTeam, PlayerController* thisPlayer,
                                                bool returnSecond);
    PlayerController* MinorAnglePlayer(bool homeTeam, platform::Vec3 initialDirection,
                                       platform::Vec3 currentPosition);
    platform::Vec3 MinorAngleGoalTarget(bool homeTeam, platform::Vec3 initialDirection,
                                        platform::Vec3 currentPosition);
    platform::Routine UpdateClosestOpponent();

    // One pass of the distance refresh that UpdateClosestOpponent runs every 0.1 s.
    void UpdateClosestOpponentPass();

    // The ball's position extrapolated by |v| × k seconds, as the nearest-player queries rank.
    platform::Vec3 PredictedBallPosition(float k) const;

    // Squad entry by index; null (and a log line) for an index outside the squad.
    PlayerController* SquadPlayer(bool homeTeam, int playerID) const;
    const std::vector<PlayerController*>& Squad(bool homeTeam) const;
    bool IsUserSideDefending() const { return IsHomeBall != IsPlayerHome; }
    // Play, a goal's celebration or the shoot-out (its walk-off included) is under way: the
    // phases a pause freezes.
    bool Pausable() const;

    platform::Vec3 BallPosition() const;
    platform::Vec3 BallVelocity() const;
    platform::Rigidbody* BallRigidbody() const;

    // --- Goals, restarts and the trophy ceremony ---
    // One goal as the match report lists it. `match` counts the matches finished before it
    // (GameController::matchesFinished), so a report picks the goals of the match it describes.
    struct GoalRecord {
        int match = 0;
        int half = 0;
        std::string clock;        // "mm:ss" of the half, as the score board shows it
        bool isHomeGoal = false;  // the home squad scored
        std::string scorer;       // name of the footballer who touched the ball last
        bool scorerHome = false;  // his squad: differs from isHomeGoal for an own goal
        int scorerIndex = -1;     // his squad index; -1 when nobody had touched the ball
    };
    std::vector<GoalRecord> GoalRecords;

    static constexpr int kWhistleSource = 2;
    static constexpr int kGoalCheerSource = 5;
    static constexpr int kGoalBannerPanel = uiid::kGoalBanner;
    static constexpr float kThrowInSpeed = 30.0f;

    void GoalScored(bool isHomeGoal);
    void BallSideExit(platform::Vec3 exitPosition);
    void BallBottomExit(bool isHomeSide, platform::Vec3 exitPosition);
    platform::Routine GoalScoredRoutine(bool isHomeGoal);
    platform::Routine BallSideExitRoutine(platform::Vec3 exitPosition);
    platform::Routine BallBottomExitRoutine(bool isHomeSide, platform::Vec3 exitPosition);
    // Started directly: mc->StartRoutine(mc->CelebrationInit(isTesting)).
    platform::Routine CelebrationInit(bool isTesting);
    // A goal during the penalty shoot-out (MatchControllerPenalty.cpp).
    void GoalPenaltyScored(bool isHomeGoal);
    BallObject* Ball() const;

    // --- Penalty shoot-out (MatchControllerPenalty.cpp) ---
    static constexpr int kPenaltyButtonsPanel = uiid::kPenaltyButtons;
    static constexpr int kPenaltyBoardPanel = uiid::kPenaltyBoard;
    static constexpr int kPenaltyMarkerCount =
        uiid::kImagePenaltyMarkerLast - uiid::kImagePenaltyMarkerFirst + 1;
    // Kicks each side takes before sudden death.
    static constexpr int kPenaltyFirstKicksPerSide = 5;
    static inline const platform::Vec4 kPenaltyMarkerNotTaken{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const platform::Vec4 kPenaltyMarkerGoal{0.15f, 0.75f, 0.25f, 1.0f};
    static inline const platform::Vec4 kPenaltyMarkerMiss{0.85f, 0.15f, 0.12f, 1.0f};
    // A choice pressed this long (game time, about half a second at play speed) before the
    // buttons open is kept and taken as they open: a press just ahead of the whistle is meant
    // for it.
    static constexpr double kPenaltyEarlyPressSeconds = 0.35;

    platform::Routine PenaltyInit();
    void PositionPenaltyObjects();
    void ButtonPenaltyClick(int positionID);
    platform::Routine PerformPenalty();
    platform::Routine GoalPenaltyScoredRoutine();

    // Squad index of the taker of kick n (home kicks even n, away odd n): 10 - n for the first
    // eleven kicks, then the rest of the side, so nobody kicks twice before everyone kicked once.
    static int PenaltyTakerIndex(int kick);
    // Whether the shoot-out is decided once kick n has been taken with these scores.
    static bool PenaltyShootOutOver(int kick, int homeScore, int awayScore);
    // Image of kick n's marker; the ten markers are reused for every five rounds.
    static int PenaltyMarkerImage(int kick);
    // Spot (entry of HomeGoalTransform) of a penalty button, or -1 for a position outside 0-2.
    static int PenaltySpotOfButton(int positionID);
    // The goalkeeper's dive trigger for a spot.
    static const std::string& PenaltyDiveTrigger(int spot);

  private:
    // gameController and guiManager from their singletons.
    void HookUpControllers();
    // The side of the scene this controller cannot reach without the game controller, the panel
    // manager, the ad service and the joystick; each is a no-op when the scene lacks it.
    void SetJoystickEnabled(bool enabled);
    void HideAndDestroyBanner();
    void ShowInterstitial();
    void SetPanel(int panelID, bool open);
    void SetAmbiencePlaying(bool playing);
    void SetLabelText(int labelID, const std::string& text);
    void PauseOnFocusLoss();
    void BindActionInput();

    // Goals, restarts and the ceremony: their links to the scene; no-ops where it lacks them.
    void StopBallAt(platform::Vec3 position);
    void PlaySound(int sourceIndex);
    void PlayGoalParticles();
    void ViewScorer();
    void CameraToFollow();
    void ResetReferee();
    void RecordGoal(bool isHomeGoal);
    void BuildCeremonyModels();

    // Penalty shoot-out internals.
    void RegisterPenaltyRoutines();
    void BindPenaltyInput();
    void SetPenaltyMarker(int kick, const platform::Vec4& colour);
    void ClearPenaltyMarkers();
    void PlayGameSound(int index);
    // Opens the choice for the next kick and takes a press kept from just before.
    void OpenPenaltyChoice();
    bool penaltyKickLive_ = false;        // a kick is under way: the first goal counts for it
    bool penaltyKickScored_ = false;      // the kick under way has been counted as a goal
    int earlyPenaltyPress_ = -1;          // button pressed while no choice was open, or -1
    double earlyPenaltyPressTime_ = 0.0;  // game time of that press
    // The ball's body and behaviour: the footballers ask for them many times a frame.
    platform::CachedComponent<platform::Rigidbody> ballBody_;
    platform::CachedComponent<BallObject> ballObject_;
};

}  // namespace football
