#pragma once
// The match camera: its starting pose (which fixes the follow camera's height, rotation and its
// z offset from the ball) and the preset poses of `SmoothFollow.cameraTransforms`. Mode n >= 1
// holds entry n - 1; `SetInitialPositionByID(n)` jumps to entry n itself.

#include <vector>

#include "scenes/CameraPose.h"
#include "vocabulary/CameraModes.h"

namespace football {

// Entries of the preset list, one per holding mode of vocabulary/CameraModes.h.
namespace camera_entry {
using camera_mode::PresetEntry;
inline constexpr int kCeremony = PresetEntry(camera_mode::kCeremony);
inline constexpr int kPenalty = PresetEntry(camera_mode::kPenalty);
inline constexpr int kTrophyPose = PresetEntry(camera_mode::kTrophyPose);
inline constexpr int kIntroPan = PresetEntry(camera_mode::kIntroPan);  // then pans 12 along -x
inline constexpr int kTeamPhoto = PresetEntry(camera_mode::kTeamPhoto);
inline constexpr int kKickOffWide = PresetEntry(camera_mode::kKickOffWide);
inline constexpr int kHalfTime = PresetEntry(camera_mode::kHalfTime);
inline constexpr int kTopDown = PresetEntry(camera_mode::kTopDown);
inline constexpr int kLineUp = PresetEntry(camera_mode::kLineUp);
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
