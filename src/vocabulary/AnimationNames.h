#pragma once
// The animation triggers the game fires on its character models and the clip names its logic
// asks for. The controllers that define them are assets/animation/*.json; a test checks that
// each controller offers every trigger its kind of character receives.

#include <string>

namespace football::anim {

// Triggers of every footballer (outfield players and goalkeepers).
inline const std::string kIdle = "idle";
inline const std::string kRun = "run";
inline const std::string kShoot = "shoot";
inline const std::string kPass = "pass";
inline const std::string kTackle = "tackle";
inline const std::string kTackled = "tackled";
inline const std::string kSuffering = "suffering";
inline const std::string kCelebratePrefix = "celebrate-";  // followed by 2 to 5
inline constexpr int kFirstCelebration = 2;
inline constexpr int kLastCelebration = 5;
inline const std::string kPerfilado = "perfilado";
inline const std::string kPerfilado2 = "perfilado2";
inline const std::string kPerfilado3 = "perfilado3";
inline const std::string kAbaixadoDireita = "abaixado-direita";
inline const std::string kAbaixadoCentro = "abaixado-centro";
inline const std::string kAbaixadoEsquerda = "abaixado-esquerda";
inline const std::string kLevantarTaca = "levantar-taca";
inline const std::string kLevantarTacaPrefix = "levantar-taca-";  // followed by a trophy id
inline constexpr int kFirstTrophyId = 0;  // the controllers know trophy ids 0 to 3
inline constexpr int kLastTrophyId = 3;
inline const std::string kLateralIdle = "lateral-idle";
inline const std::string kLateralCobra = "lateral-cobra";

// Triggers of goalkeepers only.
inline const std::string kGoalkeeperIdle = "goalkeeper-idle";
inline const std::string kGoalkeeperJumpRight = "goalkeeper-jump-right";
inline const std::string kGoalkeeperJumpLeft = "goalkeeper-jump-left";
inline const std::string kGoalkeeperJumpUp = "goalkeeper-jump-up";
inline const std::string kGoalkeeperFlatten = "goalkeeper-flatten";
inline const std::string kGoalkeeperDefends = "goalkeeper-defends";
inline const std::string kGoalkeeperLaunchBall = "goalkeeper-launch-ball";

// Clips the logic reads back as the current clip.
inline const std::string kClipIdle = "Idle";
inline const std::string kClipRun = "Run";
inline const std::string kClipRefereeIdle = "Arbitro Parado";
inline const std::string kClipRefereeRun = "Arbitro Correndo";
inline const std::string kClipShot = "Chute";
inline const std::string kClipPass = "Passe";
inline const std::string kClipDiveRight = "Pulo Direita";
inline const std::string kClipDiveLeft = "Pulo Esquerda";

inline std::string Celebrate(int n) {
    return kCelebratePrefix + std::to_string(n);
}
inline std::string LevantarTaca(int trophyId) {
    return kLevantarTacaPrefix + std::to_string(trophyId);
}

}  // namespace football::anim
