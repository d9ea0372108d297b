#pragma once
// Animation triggers fired on the footballers' models and the clip names the rules look for.

namespace football::anim {

// Triggers
inline constexpr const char* kIdle = "idle";
inline constexpr const char* kRun = "run";
inline constexpr const char* kShoot = "shoot";
inline constexpr const char* kPass = "pass";
inline constexpr const char* kTackle = "tackle";
inline constexpr const char* kTackled = "tackled";
inline constexpr const char* kGoalkeeperIdle = "goalkeeper-idle";
inline constexpr const char* kGoalkeeperFlatten = "goalkeeper-flatten";
inline constexpr const char* kGoalkeeperDefends = "goalkeeper-defends";
inline constexpr const char* kGoalkeeperLaunchBall = "goalkeeper-launch-ball";

// Clips playing on layer 0
inline constexpr const char* kClipShot = "Chute";
inline constexpr const char* kClipPass = "Passe";
inline constexpr const char* kClipDiveRight = "Pulo Direita";
inline constexpr const char* kClipDiveLeft = "Pulo Esquerda";

}  // namespace football::anim
