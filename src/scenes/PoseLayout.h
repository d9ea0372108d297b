#pragma once
// Where figures stand outside play: the pre-match line-up (home row, referees, away row along
// the near touch line, facing the main camera), the team photo, the trophy ceremony on its podium
// (the away squad then stands on line-up places 0 to 10 beside it), and the menu figures.

#include <array>
#include <vector>

#include "scenes/Pose.h"
#include "scenes/VolumeDesc.h"

namespace football {

inline constexpr int kCeremonyPoseCount = 12;  // 0-10 home footballers, 11 the captain
inline constexpr int kLineUpPoseCount = 22;    // 0-10 home, 11-21 away
inline constexpr int kPhotoPoseCount = 11;     // 0-5 standing at the back, 6-10 crouching
inline constexpr int kRefereeLineUpCount = 3;
inline constexpr int kCaptainCeremonyPose = 11;

class PoseLayout {
  public:
    static std::array<Pose, kCeremonyPoseCount> Ceremony();
    static std::array<Pose, kLineUpPoseCount> LineUp();
    static std::array<Pose, kPhotoPoseCount> Photo();
    // Mount points of the referee figures of the line-up, all under one parent.
    static std::array<Pose, kRefereeLineUpCount> RefereeLineUp();
    // The podium and backdrop of the ceremony, shown only while it runs.
    static std::vector<VolumeDesc> CeremonyScenery();
    // Mount points of the menus' figures: 0 the friendly and team-choice screens, 1 the
    // pre-match screen. They stand on a stage away from the pitch.
    static std::vector<Pose> MenuFigures(bool home);
    static platform::Vec3 MenuStage();
};

}  // namespace football
