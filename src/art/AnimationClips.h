#pragma once
// The keyframed clips of the footballers, goalkeepers, referee and menu figures, and the clip
// each animation trigger of the game plays. The four clips the game asks for by name are
// "Chute" (shot), "Passe" (pass), "Pulo Direita" and "Pulo Esquerda" (the dives).

#include <string_view>
#include <vector>

#include "art/PoseClip.h"

namespace art {

namespace clip {
inline constexpr std::string_view kIdle = "Idle";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kShot = "Chute";
inline constexpr std::string_view kPass = "Passe";
inline constexpr std::string_view kSlideTackle = "Slide Tackle";
inline constexpr std::string_view kFall = "Fall";
inline constexpr std::string_view kSuffering = "Suffering";
inline constexpr std::string_view kCelebrateArmsUp = "Celebrate Arms Up";
inline constexpr std::string_view kCelebrateKneeSlide = "Celebrate Knee Slide";
inline constexpr std::string_view kCelebrateFistPump = "Celebrate Fist Pump";
inline constexpr std::string_view kCelebrateAeroplane = "Celebrate Aeroplane";
inline constexpr std::string_view kLineUp = "Line Up";
inline constexpr std::string_view kLineUpHandOnHeart = "Line Up Hand On Heart";
inline constexpr std::string_view kLineUpArmsCrossed = "Line Up Arms Crossed";
inline constexpr std::string_view kCrouchRight = "Photo Crouch Right";
inline constexpr std::string_view kCrouchCentre = "Photo Crouch Centre";
inline constexpr std::string_view kCrouchLeft = "Photo Crouch Left";
inline constexpr std::string_view kTrophyLift = "Trophy Lift";
inline constexpr std::string_view kThrowInHold = "Throw-In Hold";
inline constexpr std::string_view kThrowInThrow = "Throw-In Throw";
inline constexpr std::string_view kGoalkeeperReady = "Goalkeeper Ready";
inline constexpr std::string_view kDiveRight = "Pulo Direita";
inline constexpr std::string_view kDiveLeft = "Pulo Esquerda";
inline constexpr std::string_view kGoalkeeperJumpUp = "Goalkeeper Jump Up";
inline constexpr std::string_view kGoalkeeperFlatten = "Goalkeeper Flatten";
inline constexpr std::string_view kGoalkeeperCatch = "Goalkeeper Catch";
inline constexpr std::string_view kGoalkeeperLaunch = "Goalkeeper Launch";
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
    // plays the trophy lift like "levantar-taca".
    static const std::vector<TriggerClip>& Triggers();
    static std::string_view ClipForTrigger(std::string_view trigger);
};

}  // namespace art
