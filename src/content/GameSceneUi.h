#pragma once
// The user interface of the game scene: one canvas holding every panel, label, button, slider,
// image and object that the game names by id, registered in GUIManager's arrays at those ids.
// Panels start closed (inactive); the game opens them through GUIManager.

#include <array>
#include <vector>

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class GUIManager;
class GameController;

namespace uiid {
inline constexpr int kPanelCount = 32;
inline constexpr int kLabelCount = 40;
inline constexpr int kImageCount = 20;
inline constexpr int kButtonCount = 8;
inline constexpr int kSliderCount = 3;
inline constexpr int kObjectCount = 5;

// Panels the code opens and closes by id.
inline constexpr int kOverlay = 0;
inline constexpr int kMenuBackdrop = 1;
inline constexpr int kMainMenu = 2;
inline constexpr int kModeMenu = 3;  // friendly or tournament
inline constexpr int kTournamentInfo = 4;
inline constexpr int kFriendly = 6;
inline constexpr int kTournamentTeamChoice = 7;
inline constexpr int kReplaceTournament = 8;
inline constexpr int kTournamentMenu = 9;
inline constexpr int kMatchIntro = 12;
inline constexpr int kScoreBoard = 13;
inline constexpr int kResult = 14;
inline constexpr int kCupView = 15;
inline constexpr int kChampion = 16;
inline constexpr int kMatchControls = 17;
inline constexpr int kGoalBanner = 18;
inline constexpr int kGroupTables = 20;
inline constexpr int kBracket = 23;
inline constexpr int kTournamentFrame = 24;
inline constexpr int kTeamOut = 25;
inline constexpr int kPreMatch = 26;
inline constexpr int kPenaltyButtons = 27;
inline constexpr int kPenaltyBoard = 28;
inline constexpr int kPause = 29;
inline constexpr int kLeagueView = 30;
inline constexpr int kLeagueTable = 31;

inline constexpr int kButtonContinueTournament = 0;
inline constexpr int kLabelTitleFirst = 31;
inline constexpr int kLabelTitleLast = 37;
}  // namespace uiid

// What the builder made beyond GUIManager's arrays, for the code that wires the rest.
struct GameSceneUi {
    platform::SceneObject* canvas = nullptr;
    std::array<platform::SceneObject*, uiid::kPanelCount> panels{};
    // Three grids of 32 team buttons (friendly home, friendly away, tournament).
    std::vector<platform::SceneObject*> teamButtons;
};

// Builds the canvas and fills gui's arrays; buttons call into game (which may be wired later).
GameSceneUi BuildGameSceneUi(platform::Scene& scene, GUIManager& gui, GameController& game,
                             bool cupMode);

}  // namespace football
