#pragma once
// The keyframed clips of the footballers, goalkeepers, referee and menu figures, and the clip
// each animation trigger of the game plays, named as the character controllers name them. The
// four clips the game asks for by name are "Chute" (shot), "Passe" (pass), "Pulo Direita" and
// "Pulo Esquerda" (the dives).

#include <string_view>
#include <vector>

#include "art/PoseClip.h"

namespace art {

namespace clip {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kShot = "Chute";
inline constexpr std::string_view kPass = "Passe";
inline constexpr std::string_view kSlideTackle = "Carrinho";
inline constexpr std::string_view kFall = "Caido";
inline constexpr std::string_view kSuffering = "Lamento";
inline constexpr std::string_view kCelebrateArmsUp = "Comemoracao 2";
inline constexpr std::string_view kCelebrateKneeSlide = "Comemoracao 3";
inline constexpr std::string_view kCelebrateFistPump = "Comemoracao 4";
inline constexpr std::string_view kCelebrateAeroplane = "Comemoracao 5";
inline constexpr std::string_view kLineUp = "Perfilado";
inline constexpr std::string_view kLineUpHandOnHeart = "Perfilado 2";
inline constexpr std::string_view kLineUpArmsCrossed = "Perfilado 3";
inline constexpr std::string_view kCrouchRight = "Abaixado Direita";
inline constexpr std::string_view kCrouchCentre = "Abaixado Centro";
inline constexpr std::string_view kCrouchLeft = "Abaixado Esquerda";
inline constexpr std::string_view kTrophyLift = "Levantar Taca";
inline constexpr std::string_view kThrowInHold = "Lateral Parado";
inline constexpr std::string_view kThrowInThrow = "Lateral Cobranca";
inline constexpr std::string_view kGoalkeeperReady = "Goleiro Parado";
inline constexpr std::string_view kDiveRight = "Pulo Direita";
inline constexpr std::string_view kDiveLeft = "Pulo Esquerda";
inline constexpr std::string_view kGoalkeeperJumpUp = "Defesa Alta";
inline constexpr std::string_view kGoalkeeperFlatten = "Espalmar";
inline constexpr std::string_view kGoalkeeperCatch = "Segurar";
inline constexpr std::string_view kGoalkeeperLaunch = "Reposicao";
inline constexpr std::string_view kRefereeIdle = "Arbitro Parado";
inline constexpr std::string_view kRefereeRun = "Arbitro Correndo";
// The trophy lift of each trophy id: "Levantar Taca 0" and so on.
inline constexpr std::string_view kTrophyLiftPrefix = "Levantar Taca ";
inline constexpr int kTrophyIds = 4;
}  // namespace clip

struct TriggerClip {
    std::string_view trigger;
    std::string_view clip;
};

class AnimationClips {
  public:
    // Every clip, each made once.
    static const std::vector<PoseClip>& All();
    // Null when there is no clip of that name.
    static const PoseClip* Find(std::string_view name);
    // The clip each trigger the game fires plays. "levantar-taca-" followed by a trophy id
    // plays that trophy's lift ("Levantar Taca 2"), or the plain lift for an id without one.
    static const std::vector<TriggerClip>& Triggers();
    static std::string_view ClipForTrigger(std::string_view trigger);
};

}  // namespace art
