#pragma once
// Render and physics layers of the game scene. The ball reports by the layer of the volume it
// enters, the footballers recognise each other by theirs, the pass-lane ray by the blockers',
// and a cloned character model's parts are found by theirs.

namespace football::layers {

inline constexpr int kDefault = 0;       // ground, goal nets, scenery
inline constexpr int kHomeBody = 8;      // footballers' volumes, home squad
inline constexpr int kAwayBody = 9;      // footballers' volumes, away squad
inline constexpr int kSideLine = 10;     // beyond each touch line: a throw-in
inline constexpr int kGoalNotHome = 11;  // inside the goal the home squad defends: isHomeGoal false
inline constexpr int kGoalHome = 12;     // inside the goal the away squad defends: isHomeGoal true
inline constexpr int kGoalLineHome = 13;     // goal line beside the home goal: isHomeSide true
inline constexpr int kGoalLineAway = 14;     // goal line beside the away goal: isHomeSide false
inline constexpr int kAwayPassBlocker = 15;  // on the home squad: blocks the away squad's lanes
inline constexpr int kHomePassBlocker = 16;  // on the away squad: blocks the home squad's lanes
inline constexpr int kGoalkeeperDive = 17;   // beside each goal: a corner dive or a deflection
inline constexpr int kBall = 18;
inline constexpr int kGoalFrame = 19;  // posts and crossbars: the frame-hit sound
// Parts of a character model.
inline constexpr int kBodyMesh = 20;
inline constexpr int kBootsMesh = 21;
inline constexpr int kModelSkipped = 22;   // no field takes it
inline constexpr int kHairShapes = 23;     // parent of the hair shapes
inline constexpr int kBallHoldPoint = 24;  // where the hands hold the ball

inline constexpr int kCount = 32;

}  // namespace football::layers
