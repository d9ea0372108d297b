#pragma once
// Animation triggers fired on the footballers' models and the clip names the rules look for.

#include <string>

namespace football::anim {

// Triggers
inline const std::string kIdle = "idle";
inline const std::string kRun = "run";
inline const std::string kShoot = "shoot";
inline const std::string kPass = "pass";
inline const std::string kTackle = "tackle";
inline const std::string kTackled = "tackled";
inline const std::string kGoalkeeperIdle = "goalkeeper-idle";
inline const std::string kGoalkeeperFlatten = "goalkeeper-flatten";
inline const std::string kGoalkeeperDefends = "goalkeeper-defends";
inline const std::string kGoalkeeperLaunchBall = "goalkeeper-launch-ball";

// Clips playing on layer 0
inline const std::string kClipShot = "Chute";
inline const std::string kClipPass = "Passe";
inline const std::string kClipDiveRight = "Pulo Direita";
inline const std::string kClipDiveLeft = "Pulo Esquerda";

}  // namespace football::anim
