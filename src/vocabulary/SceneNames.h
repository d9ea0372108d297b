/*
 * Holds the strings that name scene objects, so that the code which makes an object and the code
 * which finds it can share one constant. The constants are views of string literals, which live
 * for the whole run, so a copy of a view can be kept without owning any memory. Being inline, each
 * has one definition however many source files include the header. Footballers are numbered, so
 * their names are put together at run time and every call hands back a new string that the caller
 * owns.
 */
#pragma once
// Names of the game scene's objects made by the match scene builder. Code that looks an object
// up by name uses these, never a retyped literal.

#include <string>
#include <string_view>

namespace football::names {

inline constexpr std::string_view kMatchRoot = "Match";
inline constexpr std::string_view kPitch = "Pitch";
inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kOutOfPlayVolumes = "Out Of Play Volumes";
inline constexpr std::string_view kGoalFrames = "Goal Frames";
inline constexpr std::string_view kGoalNets = "Goal Nets";
inline constexpr std::string_view kKeeperVolumes = "Keeper Volumes";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kMarkers = "Markers";
inline constexpr std::string_view kCorners = "Corners";
inline constexpr std::string_view kGoalKicks = "Goal Kicks";
inline constexpr std::string_view kHomeGoalTargets = "Home Goal Targets";
inline constexpr std::string_view kAwayGoalTargets = "Away Goal Targets";
inline constexpr std::string_view kPenaltyShootSpot = "Penalty Shoot Spot";
inline constexpr std::string_view kHomeBench = "Home Bench";
inline constexpr std::string_view kAwayBench = "Away Bench";
inline constexpr std::string_view kExit = "Exit";
inline constexpr std::string_view kReferee = "Referee";
inline constexpr std::string_view kHomeSquad = "Home Squad";
inline constexpr std::string_view kAwaySquad = "Away Squad";
inline constexpr std::string_view kHomeFormation = "Home Formation";
inline constexpr std::string_view kAwayFormation = "Away Formation";
// The three position names are written without a space, unlike "Home Formation" above. The
// spelling is part of the name: "Initial Position" would be a different string.
inline constexpr std::string_view kInitialPosition = "InitialPosition";
inline constexpr std::string_view kAttackPosition = "AttackPosition";
inline constexpr std::string_view kDefensePosition = "DefensePosition";
inline constexpr std::string_view kPassBlock = "Pass Block";
inline constexpr std::string_view kHighlightSelected = "Highlight Selected";
inline constexpr std::string_view kHighlightShot = "Highlight Shot";
inline constexpr std::string_view kHighlightSprint = "Highlight Sprint";
inline constexpr std::string_view kHighlightPass = "Highlight Pass";
inline constexpr std::string_view kPoses = "Poses";
inline constexpr std::string_view kCeremonyPoses = "Ceremony Poses";
inline constexpr std::string_view kLineUpPoses = "Line-up Poses";
inline constexpr std::string_view kPhotoPoses = "Photo Poses";
inline constexpr std::string_view kCeremonyScenery = "Ceremony Scenery";
inline constexpr std::string_view kRefereeLineUp = "Referee Line-up";
inline constexpr std::string_view kMenuStage = "Menu Stage";
inline constexpr std::string_view kMenuHomeFigures = "Menu Home Figures";
inline constexpr std::string_view kMenuAwayFigures = "Menu Away Figures";
inline constexpr std::string_view kCameraRig = "Camera Rig";
inline constexpr std::string_view kMatchCamera = "Match Camera";
inline constexpr std::string_view kCameraPoses = "Camera Poses";

// "Home Footballer 3", "Away Footballer 10".
inline std::string Footballer(bool home, int index) {
    // The side is wrapped in std::string first because two string literals cannot be joined with
    // +. The index goes in as it is, with no padding and no range check: (true, 3) gives "Home
    // Footballer 3" and (false, 10) gives "Away Footballer 10".
    return std::string(home ? "Home" : "Away") + " Footballer " + std::to_string(index);
}

// Nodes of the menus that one builder makes and another wires.
inline constexpr std::string_view kMenuCard = "Card";  // the card of a menu panel
// Constant and text differ here, as they do for the friendly button below, so search for the
// constant to find the users and for the text to find the node.
inline constexpr std::string_view kNewTournamentButton = "NewButton";
// The mode screen's buttons.
inline constexpr std::string_view kFriendlyModeButton = "QuickMatchButton";
inline constexpr std::string_view kCupModeButton = "CupButton";
inline constexpr std::string_view kLeagueModeButton = "LeagueButton";

}  // namespace football::names
