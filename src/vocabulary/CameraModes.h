#pragma once
// The match camera's modes (`SmoothFollow.positionID`): 0 follows play, 99 holds wherever the
// camera stands, and a mode n from 1 to 9 holds the preset pose at entry n - 1 of
// `SmoothFollow.cameraTransforms`, except the intro pan (4), which starts on its entry's pose and
// then pans along the line-up.

namespace football::camera_mode {

inline constexpr int kFollow = 0;
inline constexpr int kCeremony = 1;     // the trophy ceremony on its podium
inline constexpr int kPenalty = 2;      // behind the penalty taker, at the home goal
inline constexpr int kTrophyPose = 3;   // the trophy pose on the photo places
inline constexpr int kIntroPan = 4;     // pans along the line-up from its start pose
inline constexpr int kTeamPhoto = 5;    // the team photo
inline constexpr int kKickOffWide = 6;  // both squads on their kick-off places
inline constexpr int kHalfTime = 7;     // the pitch towards the benches and the exit
inline constexpr int kTopDown = 8;      // a tactical view the game itself does not use
inline constexpr int kLineUp = 9;       // the whole line-up, start of the intro
inline constexpr int kHeldView = 99;

// The preset pose a holding mode shows.
constexpr int PresetEntry(int mode) {
    return mode - 1;
}

}  // namespace football::camera_mode
