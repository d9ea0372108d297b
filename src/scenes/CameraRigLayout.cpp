#include "scenes/CameraRigLayout.h"

#include "scenes/PitchMarkers.h"

namespace football {

using platform::Vec3;

CameraPose CameraRigLayout::FollowStart() {
    // 15 up and 19 behind the ball, looking at it: close enough that on a phone the ball and
    // the footballers read, while the picture still spans some 50 units of pitch across. The
    // follow keeps this offset in z, so the ball sits in the middle of the picture.
    return {"Follow", {0.0f, 15.0f, -19.0f}, {0.0f, 0.0f, 0.0f}};
}

const std::vector<CameraPose>& CameraRigLayout::Presets() {
    static const std::vector<CameraPose> presets = [] {
        const Vec3 spot = PitchMarkers::PenaltyShootSpot();
        std::vector<CameraPose> p(camera_entry::kCount);
        p[camera_entry::kCeremony] = {"Ceremony", {0.0f, 3.5f, -27.0f}, {0.0f, 1.6f, -15.0f}};
        p[camera_entry::kPenalty] = {"Penalty", spot + Vec3(12.0f, 4.1f, 0.0f),
                                     spot + Vec3(-12.0f, 1.0f, 0.0f)};
        p[camera_entry::kTrophyPose] = {"Trophy Pose", {0.0f, 2.6f, -32.0f}, {0.0f, 1.5f, -25.6f}};
        p[camera_entry::kIntroPan] = {"Intro Pan", {9.5f, 2.0f, -26.0f}, {9.5f, 1.2f, -20.0f}};
        p[camera_entry::kTeamPhoto] = {"Team Photo", {0.0f, 2.2f, -33.0f}, {0.0f, 1.1f, -25.6f}};
        p[camera_entry::kKickOffWide] = {
            "Kick-off Wide", {0.0f, 40.0f, -66.0f}, {0.0f, 0.0f, 0.0f}};
        p[camera_entry::kHalfTime] = {"Half Time", {0.0f, 26.0f, -50.0f}, {0.0f, 0.0f, 22.0f}};
        p[camera_entry::kTopDown] = {"Top Down", {0.0f, 95.0f, -1.0f}, {0.0f, 0.0f, 0.0f}};
        p[camera_entry::kLineUp] = {"Line-up", {0.0f, 4.0f, -38.0f}, {0.0f, 1.2f, -20.0f}};
        return p;
    }();
    return presets;
}

}  // namespace football
