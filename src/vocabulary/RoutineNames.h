/*
 * Keeps each routine's name in one constant, so that registering, starting and stopping it use the
 * same text and a misspelt constant fails to compile. The values are C strings, so comparing two
 * with == compares addresses, not characters. Being inline, each constant is a single object
 * across all the sources that include it.
 */
#pragma once
// Names under which the match's timed routines are registered, started and stopped.

namespace football::routines {

// MatchController
inline constexpr const char* kResetPass = "ResetPass";
inline constexpr const char* kResetShoot = "ResetShoot";
inline constexpr const char* kResetTackleButton = "ResetTackleButton";
inline constexpr const char* kButtonPressureReleaseRoutine = "ButtonPressureReleaseRoutine";
inline constexpr const char* kUpdateClosestOpponent = "UpdateClosestOpponent";

// PlayerController
inline constexpr const char* kVarTimerUpdate10 = "VarTimerUpdate10";
inline constexpr const char* kUpdateBallLagPosition = "UpdateBallLagPosition";
inline constexpr const char* kBallTouched = "BallTouched";
inline constexpr const char* kTackleRoutine = "TackleRoutine";
inline constexpr const char* kTackledRoutine = "TackledRoutine";
inline constexpr const char* kCollidingRoutine = "CollidingRoutine";
inline constexpr const char* kGoalkeeperBallAttention = "GoalkeeperBallAttention";
inline constexpr const char* kGoalkeeperDefendRoutine = "GoalkeeperDefendRoutine";
inline constexpr const char* kGoalkeeperFlattenRoutine = "GoalkeeperFlattenRoutine";

}  // namespace football::routines
