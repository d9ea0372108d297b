#pragma once
// Render and physics layers of the game scene. The ball reports by the layer of the volume it
// enters, the footballers recognise each other by theirs, and the pass-lane ray by the blockers'.

namespace football::layers {

inline constexpr int kDefault = 0;     // ground, goal nets, scenery
inline constexpr int kUi = 5;          // user-interface objects
inline constexpr int kHomeBodies = 8;  // home footballers' volumes
inline constexpr int kAwayBodies = 9;  // away footballers' volumes
inline constexpr int kTouchLine = 10;  // beyond each touch line: a throw-in
inline constexpr int kHomeGoal =
    11;  // inside the goal the home squad defends: the away squad scores
inline constexpr int kAwayGoal =
    12;  // inside the goal the away squad defends: the home squad scores
inline constexpr int kHomeGoalLine = 13;   // beyond the goal line at the home end, outside the goal
inline constexpr int kAwayGoalLine = 14;   // the same at the away end
inline constexpr int kHomePassBlock = 15;  // on the home squad: blocks the away squad's pass lanes
inline constexpr int kAwayPassBlock = 16;  // on the away squad: blocks the home squad's pass lanes
inline constexpr int kGoalkeeperDive = 17;  // beside each goal: a corner dive or a deflection
inline constexpr int kBall = 18;
inline constexpr int kGoalFrame = 19;  // posts and crossbars: the frame-hit sound
// Parts of a character model, found by layer when a figure is cloned.
inline constexpr int kBodyMesh = 20;
inline constexpr int kBootsMesh = 21;
inline constexpr int kModelSkipped = 22;
inline constexpr int kHairShapes = 23;
inline constexpr int kBallHoldPoint = 24;

inline constexpr int kCount = 32;

}  // namespace football::layers
