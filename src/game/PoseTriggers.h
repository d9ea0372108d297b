#pragma once
// Animation triggers of the line-up, team-photo and trophy poses.

#include <string>

namespace football::pose {

inline const std::string kLineUp[3] = {"perfilado", "perfilado2", "perfilado3"};
inline const std::string kCrouchRight = "abaixado-direita";
inline const std::string kCrouchCentre = "abaixado-centro";
inline const std::string kCrouchLeft = "abaixado-esquerda";
inline const std::string kLiftTrophy = "levantar-taca";

}  // namespace football::pose
