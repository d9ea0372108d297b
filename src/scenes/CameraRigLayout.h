#pragma once
// The match camera: its starting pose (which fixes the follow camera's height, rotation and its
// z offset from the ball) and the preset poses of `SmoothFollow.cameraTransforms`. Mode n >= 1
// holds entry n - 1; `SetInitialPositionByID(n)` jumps to entry n itself.

#include <vector>

#include "scenes/CameraPose.h"

namespace football {

namespace camera_entry {
inline constexpr int kCeremony = 0;     // mode 1: the trophy ceremony on its podium
inline constexpr int kPenalty = 1;      // mode 2: behind the penalty taker, at the home goal
inline constexpr int kTrophyPose = 2;   // mode 3: the trophy pose on the photo places
inline constexpr int kIntroPan = 3;     // SetInitialPositionByID(3), then mode 4 pans 12 along -x
inline constexpr int kTeamPhoto = 4;    // mode 5: the team photo
inline constexpr int kKickOffWide = 5;  // mode 6: both squads on their kick-off places
inline constexpr int kHalfTime = 6;     // mode 7: the pitch towards the benches and the exit
inline constexpr int kTopDown = 7;      // mode 8: unused by the game, a tactical view
inline constexpr int kLineUp = 8;       // mode 9: the whole line-up, start of the intro
inline constexpr int kCount = 9;
}  // namespace camera_entry

class CameraRigLayout {
  public:
    static CameraPose FollowStart();
    static const std::vector<CameraPose>& Presets();
    static constexpr float kFollowSpeed = 2.0f;
    static constexpr float kFieldOfView = 60.0f;  // vertical, degrees
    static constexpr float kIntroPanDistance = 12.0f;
};

}  // namespace football
