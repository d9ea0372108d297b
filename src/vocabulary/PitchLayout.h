#pragma once
// Geometry of the pitch in scene units. The pitch lies in the x-z plane, y up, the centre spot at
// the origin; the home squad defends the goal at negative x, the away squad the one at positive x.
// One scene unit is about 0.88 m: footballers are two units tall, their nodes held at y = 1.

#include "platform/core/Math.h"

namespace football::pitch {

inline constexpr float kTouchLineZ = 41.0f;  // touch lines at z = +41 and z = -41
inline constexpr float kGoalLineX = 60.0f;   // goal lines at x = -60 (home end) and x = +60
inline constexpr float kPlayHeight = 1.0f;   // footballers' node height during play

inline constexpr float kCentreCircleRadius = 10.0f;
inline constexpr float kPenaltySpotDistance = 12.0f;  // from the goal line
inline constexpr float kPenaltyAreaDepth = 18.8f;
inline constexpr float kPenaltyAreaHalfWidth = 23.0f;
inline constexpr float kGoalAreaDepth = 6.3f;
inline constexpr float kGoalAreaHalfWidth = 10.5f;
inline constexpr float kCornerArcRadius = 1.1f;
inline constexpr float kLineWidth = 0.14f;

// The goal mouth: inner faces of the posts at z = +-kGoalHalfWidth, underside of the bar at
// kGoalHeight. The net reaches kGoalDepth behind the line.
inline constexpr float kGoalHalfWidth = 4.2f;
inline constexpr float kGoalHeight = 2.8f;
inline constexpr float kGoalDepth = 2.6f;
inline constexpr float kPostRadius = 0.12f;

// The ball, with the body settings the physics materials are tuned for.
inline constexpr float kBallRadius = 0.25f;
// The ball is drawn a little larger than its body so that it reads on a phone screen; the extra
// sinks into the grass unseen from the match camera.
inline constexpr float kBallDrawRadius = 0.31f;
inline constexpr float kBallMass = 0.45f;
inline constexpr float kBallDrag = 0.3f;
inline constexpr float kBallAngularDrag = 0.5f;
// Restart spots hold the ball this high; it settles onto the grass. A goal-kick taker placed
// 0.61 above a spot then stands at the play height.
inline constexpr float kRestartSpotHeight = 0.39f;
// Hardest kick the game makes (a computer shot at power 60 with lift 0.28 is about 62 units/s).
inline constexpr float kMaxBallSpeed = 70.0f;
// Kicks here are about 1.7 times real speeds (a shot at 50 units/s), so gravity is scaled by the
// square of that to keep real trajectories: the user's shot (lift 0.23) then peaks at 2.65 units,
// about 21 units out, and stays under the bar from any range, and a 40-unit pass drops at its
// receiver instead of sailing over him.
inline constexpr float kGravity = 27.0f;
inline constexpr float kPhysicsStep = 0.02f;  // seconds of game time per physics step

// Out-of-play volumes start where the whole ball is over the line and are this thick and high,
// so a ball at kMaxBallSpeed cannot cross one between two physics steps.
inline constexpr float kOutVolumeThickness = 4.0f;
inline constexpr float kOutVolumeHeight = 30.0f;
inline constexpr float kOutVolumeInset = 2.0f * kBallRadius;  // from the line to the volume

// Kick-off places set by the kick-off reset.
inline constexpr platform::Vec3 kBallKickOff{0.0f, 0.5f, 0.0f};
inline constexpr platform::Vec3 kHomeKickOffTaker{0.0f, 1.0f, 1.7f};
inline constexpr platform::Vec3 kAwayKickOffTaker{0.0f, 1.0f, -1.7f};

// x of the goal line at one end: the home end is at negative x.
constexpr float GoalLineX(bool homeEnd) {
    return homeEnd ? -kGoalLineX : kGoalLineX;
}

}  // namespace football::pitch
