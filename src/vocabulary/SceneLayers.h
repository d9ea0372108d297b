#pragma once
// Layers of the game scene's objects. The ball reports by the layer of the volume it enters,
// the footballers recognise each other by theirs, the pass-lane ray by the blockers'.

namespace football::layers {

inline constexpr int kDefault = 0;           // ground, goal nets, scenery
inline constexpr int kHomeBody = 8;          // footballers' bodies, home squad
inline constexpr int kAwayBody = 9;          // footballers' bodies, away squad
inline constexpr int kSideLine = 10;         // touch-line volumes
inline constexpr int kGoalNotHome = 11;      // inside a goal: a goal with isHomeGoal false
inline constexpr int kGoalHome = 12;         // inside a goal: a goal with isHomeGoal true
inline constexpr int kGoalLineHome = 13;     // goal line beside a goal, isHomeSide true
inline constexpr int kGoalLineAway = 14;     // goal line beside a goal, isHomeSide false
inline constexpr int kAwayPassBlocker = 15;  // blocks a pass lane of the away squad
inline constexpr int kHomePassBlocker = 16;  // blocks a pass lane of the home squad
inline constexpr int kGoalkeeperDive = 17;   // beside each goal: a corner dive or a deflection
inline constexpr int kBall = 18;
inline constexpr int kGoalFrame = 19;  // posts and crossbars: the frame-hit sound
// The parts of a character model, by which the game finds them.
inline constexpr int kBody = 20;         // the head, with skin at slot 0 and eyes at slot 1
inline constexpr int kBoots = 21;        // the left boot (the right one copies its material)
inline constexpr int kShirtNumber = 22;  // the number on the back, which no field takes
inline constexpr int kHair = 23;         // parent of the hair shapes
inline constexpr int kBallHolder = 24;   // where the hands hold the ball
inline constexpr int kCount = 32;

}  // namespace football::layers
