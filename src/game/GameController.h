#pragma once
// The long-lived controller of the game scene: the team database, the fixture being set up or
// played, the match clock and score, the tournament state and the shared assets (character
// templates, materials, sound sources) that other components borrow.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/TournamentRules.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Material;
class ParticleEffect;
class AudioSource;
class Text;
class Image;
class Button;
}  // namespace platform

namespace football {

class AdsController;
class Adview;
class GUIManager;
class MatchController;
class PlayerController;
class PlayerDataObject;
class SmoothFollow;
class TeamDataObject;

using MaterialPtr = std::shared_ptr<platform::Material>;

class GameController : public platform::ComponentOf<GameController> {
  public:
    // One fixture, rebuilt from the preference store whenever a fixture list is asked for.
    using Match = TournamentRules::Match;
    // One standings row.
    using TeamRanked = TournamentRules::TeamRanked;

    // Team id marker: no fixture for the user's team this round, or a slot not decided yet.
    static constexpr int kNoTeam = TournamentRules::kNoTeam;
    // More teams than this: cup mode (built for 32); this many or fewer: league mode (for 20).
    static constexpr int kLeagueMaxTeams = TournamentRules::kLeagueMaxTeams;

    GameController();

    AdsController* adsController = nullptr;
    Adview* review = nullptr;
    static inline GameController* instance = nullptr;
    GUIManager* guiManager = nullptr;
    MatchController* matchController = nullptr;
    std::string GameTitle;
    int TrophyID = 0;
    // 0/1 home/away menu figures, 2/3 home/away outfield, 4/5 home/away goalkeepers, 6 referee.
    std::vector<platform::SceneObject*> CharacterTemplates;
    std::vector<MaterialPtr> PlayerBodyType0Materials;
    std::vector<platform::SceneObject*> CharactersUIHomeParent;
    std::vector<platform::SceneObject*> CharactersUIAwayParent;
    platform::SceneObject* RefereeParent = nullptr;
    std::vector<platform::SceneObject*> RefereePerfilados;
    int TournamentTeamID = 0;
    int QuickMatchHomeTeamID = 0;
    int QuickMatchAwayTeamID = 0;
    int SelectedToUnlockTeamID = 0;
    int CurrentHomeTeamID = 0;
    int CurrentAwayTeamID = 0;
    int CurrentMatchType = 0;  // 0 friendly, 1 tournament
    int MatchTimer = 0;        // clock seconds left in the half
    int MatchHalf = 0;
    int HomeScore = 0;
    int AwayScore = 0;
    int TournamentMatchID = 0;
    int PreviewHomeTeamID = 0;
    int PreviewAwayTeamID = 0;
    int KitHomeTeamID = 0;  // 0 the team's home jersey, 1 its away jersey
    int KitAwayTeamID = 0;
    int HomePenaltyScore = 0;
    int AwayPenaltyScore = 0;
    bool playerGenerated = false;
    platform::SceneObject* TeamDataParent = nullptr;
    std::vector<TeamDataObject*> TeamDataObjects;
    std::vector<platform::Image*> ButtonLogoTeams;
    MaterialPtr HomeBodyMaterial;
    MaterialPtr HomeHairMaterial;
    MaterialPtr AwayBodyMaterial;
    MaterialPtr AwayHairMaterial;
    std::vector<platform::Text*> LeaderboardTeamNames;
    std::vector<platform::Text*> LeaderboardTeamPts;
    std::vector<platform::Text*> LeaderboardTeamGb;
    std::vector<platform::Image*> LeaderboardTeamLogo;
    std::vector<platform::Text*> RRLeaderboardTeamNames;
    std::vector<platform::Text*> RRLeaderboardTeamPts;
    std::vector<platform::Text*> RRLeaderboardTeamGb;
    std::vector<platform::Image*> RRLeaderboardTeamLogo;
    // The other columns of a table row: entry kStatColumns * row + c. Cup: P W D L GF GA (GD
    // and PTS are LeaderboardTeamGb and Pts); league: P D L GF GA GD (W and PTS are
    // RRLeaderboardTeamGb and Pts).
    static constexpr int kStatColumns = 6;
    std::vector<platform::Text*> LeaderboardTeamStats;
    std::vector<platform::Text*> RRLeaderboardTeamStats;
    std::vector<platform::Image*> MatchesHomeTeams;
    std::vector<platform::Image*> MatchesAwayTeams;
    std::vector<platform::Text*> MatchesHomeScores;
    std::vector<platform::Text*> MatchesAwayScores;
    std::vector<platform::Image*> TournamentHomeTeams;
    std::vector<platform::Image*> TournamentAwayTeams;
    std::vector<platform::Text*> TournamentScores;
    std::vector<platform::Text*> TournamentHomeNames;  // beside the bracket's crests
    std::vector<platform::Text*> TournamentAwayNames;
    std::vector<platform::Text*> StrikerNames;
    std::vector<platform::Text*> StrikerGoals;
    std::vector<platform::Image*> StrikerTeams;
    std::vector<MaterialPtr> HomeTeamMaterials;
    std::vector<MaterialPtr> AwayTeamMaterials;
    std::vector<MaterialPtr> PlayerHairMaterials;
    std::vector<MaterialPtr> PlayerEyesMaterials;
    std::vector<MaterialPtr> PlayerBootsMaterials;
    platform::ParticleEffect* GoalParticles = nullptr;
    // 0 menu music, 1 match ambience, 2 kick-off whistle, 3 end-of-half whistle, 4 kick, 5 goal,
    // 6 ball against the goal frame.
    std::vector<platform::AudioSource*> AudioSources;
    std::vector<int> GroupMatchesHomeTeam;
    std::vector<int> GroupMatchesAwayTeam;
    SmoothFollow* cameraSmoothFollow = nullptr;
    platform::Sprite knobSprite;
    bool matchInit = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True when the database runs a cup (more than 20 teams), false for a league.
    bool IsCupMode() const { return static_cast<int>(TeamDataObjects.size()) > kLeagueMaxTeams; }
    // The team for an id, or null (logged) for the marker 99 or any id outside the database.
    TeamDataObject* Team(int teamID) const;
    // A sound source by index, or null (logged).
    platform::AudioSource* Audio(int index) const;

    // Clock seconds of a half; the clock counts MatchTimer down from here.
    static constexpr int kClockStart = 2700;
    // Sound sources by index.
    static constexpr int kMenuMusicSource = 0;
    static constexpr int kAmbienceSource = 1;
    static constexpr int kWhistleSource = 2;
    static constexpr int kEndWhistleSource = 3;

    // Names of the routines started by name.
    static constexpr const char* kTimerRun = "TimerRun";
    static constexpr const char* kEndHalf = "EndHalf";
    static constexpr const char* kPenaltyInit = "PenaltyInit";  // of MatchController

    // --- Tournament store ---
    void CheckContinueTournamentButton();
    // True when the store holds a started tournament of this scene's kind.
    bool HasTournamentToContinue() const;
    // The "tournamentMode" value of this scene's kind of tournament.
    int TournamentModeKey() const;
    // Saves the store, so that a stored result survives quitting.
    void SaveTournament();

    // --- Team, kit and player customisation ---
    void UpdateButtonLogos();
    void SelectTournamentTeam(int selectedTeamID);
    void SelectQuickMatchHomeTeam(int selectedTeamID);
    void SelectQuickMatchAwayTeam(int selectedTeamID);
    void UpdateHomeUniform();
    void UpdateUniformSelection(bool isHome, int selectedTeamID);
    void ChangeUniformColor(bool isHome);
    void ChangeTournamentUniformColor(bool isHome);
    void PlayerCustomization();
    // When the kits the two current sides would wear are too alike to tell apart, moves the away
    // side (or, failing that, the home side) to its other kit. Returns true when the kits still
    // clash whatever they wear.
    bool AvoidKitClash();
    // "number. name" lines, one per footballer of the side's squad, each ending in a line feed.
    std::string SquadListText(int teamID, bool isHome) const;

    // --- Match setup and intro ---
    // The friendly's opening pair: the player's last choice when it still names two different
    // teams of the database, else the first team and the first other team whose home shirt
    // does not clash with it.
    void ChooseFriendlyTeams();
    static constexpr const char* kLastFriendlyHomeKey = "lastFriendlyHome";
    static constexpr const char* kLastFriendlyAwayKey = "lastFriendlyAway";
    void QuickMatchOpen();
    void StartQuickMatch();
    // Fills and opens the pre-match screen for CurrentHomeTeamID against CurrentAwayTeamID.
    void PreMatch();
    void PreMatchAdvance();
    void PreMatchBack();
    platform::Routine MatchIntro();
    // The intro's fifteen steps; a tap, click, Space, Enter or pad button skips what is left of
    // them (`SkipIntro` runs the remaining steps at once, kick-off included).
    static constexpr int kIntroSteps = 15;
    static constexpr const char* kMatchIntro = "MatchIntro";
    void IntroStep(int step);
    bool IntroRunning() const;
    // The step under way, -1 outside the intro.
    int introStep() const { return introStep_; }
    bool introSkipped() const { return introSkipped_; }
    void SkipIntro();
    void PoseInit(int poseID);
    std::string LineUpText(int teamID) const;

    // --- Clock, halves and score board ---
    platform::Routine TimerRun();
    platform::Routine EndHalf();
    void StartSecondHalf();
    platform::Routine StartSecondHalfRoutine();
    void UpdateScoreBoard();
    // "mm:ss" of the clock seconds elapsed in the half.
    static std::string ClockText(int matchTimer);

    // --- Competition ---
    // Tournament store and flow.
    void NewTournamentPopUp();
    void StartNewTournament();
    void ContinueTournament();
    platform::Routine ContinueTournamentRoutine();
    void ExitTournament();
    platform::Routine ExitTournamentRoutine();
    void ResetTournament();
    // Cup: 0-2 group rounds, 3 round of 16, 4 quarter-finals, 5 semi-finals, 6 third place and
    // final, 7 over. League: rounds played so far, 19 when over.
    int GetCurrentRound() const;
    // Starts the user's next match, plays the rest of the cup out once his team is out, or ends
    // the tournament.
    void StartTournamentMatch();
    // Writes the user's result for the round that was current when the match started.
    void StoreTournamentResult(int round);
    // Fixtures, rebuilt from the store on every call.
    std::vector<Match> Matches() const;
    std::vector<Match> MatchesFinals() const;
    std::vector<Match> MatchesFinals2() const;
    void UpdateFinals2();
    // Knock-out matches 48 to 63 only; 99 while unplayed.
    int GetWinnerTeamID(int matchID) const;
    int GetLoserTeamID(int matchID) const;
    // Simulation of the other fixtures of a round.
    void SimulateMatches(int round);
    float GetTeamForce(int TeamID) const;
    float GetPlayerForce(int TeamID, int PlayerID) const;
    int GetHomeScore(float forceDiference) const;
    int GetAwayScore(float forceDiference) const;
    // Standings and the tournament views.
    std::vector<TeamRanked> TeamsRanked(int groupID) const;
    void UpdateLeaderboardMatches();
    platform::Routine EndTournament();

    static constexpr const char* kContinueTournamentRoutine = "ContinueTournamentRoutine";
    static constexpr const char* kExitTournamentRoutine = "ExitTournamentRoutine";
    static constexpr int kCupTeams = TournamentRules::kCupTeams;
    static constexpr int kLeagueTeams = TournamentRules::kLeagueTeams;
    static constexpr int kCupRounds = TournamentRules::kCupRounds;
    static constexpr int kLeagueRounds = TournamentRules::kLeagueRounds;
    static constexpr int kFirstKnockOutMatch = TournamentRules::kFirstKnockOutMatch;
    static constexpr int kFinalMatch = TournamentRules::kFinalMatch;

    // The tournament's rules over the store and the generator of the run and this scene's
    // database; they hold the knock-out slots and the simulation's goal tables.
    TournamentRules& Rules() const;

    // Matches played to their end since the scene loaded (for the autoplay report).
    int matchesFinished = 0;

    // --- The kind of tournament ---
    // Set by the scene's registration when the other kind of tournament is available: reloads
    // the game scene with that kind's database (true: the cup), landing on its tournament menu.
    std::function<void(bool cup)> SwitchTournamentMode;
    // The first frame opens the tournament menu instead of the main menu (after a switch).
    bool OpenTournamentMenuOnStart = false;
    // The mode screen's CUP (true) or LEAGUE button: this scene's tournament menu, or the
    // other kind's scene.
    void OpenTournament(bool cup);
    // Whether OpenTournament(cup) can be followed.
    bool CanOpenTournament(bool cup) const;
    // The pre-match screen's heading (the round of a tournament match) and the marks over the
    // user's side.
    platform::Text* PreMatchHeading = nullptr;
    platform::Text* PreMatchHomeMark = nullptr;
    platform::Text* PreMatchAwayMark = nullptr;
    // The champion's name on the end-of-tournament panel, under the crest.
    platform::Text* ChampionName = nullptr;
    // The mode screen's CUP and LEAGUE buttons, greyed when their kind cannot be opened.
    platform::Button* CupModeButton = nullptr;
    platform::Button* LeagueModeButton = nullptr;

  private:
    void ToggleKit(bool isHome, int teamID);
    void DressSquad(bool isHome);
    void DressFace(PlayerController& footballer, const PlayerDataObject& p) const;
    void DressHair(PlayerController& footballer, const PlayerDataObject& p) const;
    void DressBoots(PlayerController& footballer) const;
    void CloneFootballers();
    void SetFootballersActive(bool active);
    void SetCamera(int positionID);
    void CameraToFollow();
    void StopBall();
    void ResetReferee();
    void ReviewPlay();
    void ShowInterstitial();
    bool secondHalfStarting_ = false;
    mutable TournamentRules rules_;
    int introStep_ = -1;
    bool introSkipped_ = false;
    // --- Competition (private) ---
    void RegisterCompetitionRoutines();
    // True when the cup goes on without the user's team: no fixture of its in the next round.
    bool IsUserOutOfCup() const;
    // Simulates every cup round still to come, each one's bracket slots filled first.
    void PlayOutCup();
    bool showTeamOut_ = false;  // the knocked-out notice comes up with the view
    // Starts the trophy ceremony of the user's team; false when the match has none to play.
    bool StartTrophyCeremony();
};

}  // namespace football
