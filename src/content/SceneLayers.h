#pragma once
// Layers of the game scene: those the game's rules name (game/SceneLayers.h) and those the
// scene's layout adds for its own colliders. The ball reports by the layer of the volume it
// enters, the footballers recognise each other by theirs, the pass-lane ray by the blockers'.

#include "game/SceneLayers.h"

namespace football::layers {

inline constexpr int kDefault = 0;          // ground, goal nets, scenery
inline constexpr int kGoalkeeperDive = 17;  // beside each goal: a corner dive or a deflection
inline constexpr int kBall = 18;
inline constexpr int kGoalFrame = 19;     // posts and crossbars: the frame-hit sound
inline constexpr int kModelSkipped = 22;  // a part of a character model no field takes
inline constexpr int kCount = 32;

}  // namespace football::layers
