#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenes/CameraRigLayout.h"
#include "scenes/Formation.h"
#include "scenes/PitchMarkers.h"
#include "scenes/PoseLayout.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/PitchLayout.h"

namespace football {
namespace {

using platform::Vec3;

// Is a point inside the picture of a camera at pose (60 degrees vertical, 16:9), with a margin?
bool InPicture(const Vec3& position, const platform::Quat& rotation, const Vec3& p) {
    const Vec3 local = glm::inverse(rotation) * (p - position);
    if (local.z < 0.5f) return false;
    const float v = std::tan(glm::radians(CameraRigLayout::kFieldOfView * 0.5f)) * 0.95f;
    const float h = v * 16.0f / 9.0f;
    return std::abs(local.x / local.z) < h && std::abs(local.y / local.z) < v;
}

bool Frames(const CameraPose& c, const Vec3& p) {
    return InPicture(c.position, c.Rotation(), p);
}

std::vector<Vec3> Positions(const auto& poses) {
    std::vector<Vec3> out;
    for (const Pose& p : poses) out.push_back(p.position);
    return out;
}

// Head and feet of a figure whose node is at p.
std::vector<Vec3> Figure(const Vec3& p) {
    return {p + Vec3(0, 1, 0), p - Vec3(0, 1, 0)};
}

void ExpectFrames(const CameraPose& c, const std::vector<Vec3>& nodes) {
    for (const Vec3& n : nodes)
        for (const Vec3& p : Figure(n))
            EXPECT_TRUE(Frames(c, p))
                << c.name << " misses (" << p.x << ", " << p.y << ", " << p.z << ")";
}

TEST(PoseLayout, FiguresNeverShareAPlace) {
    std::vector<Vec3> preMatch = Positions(PoseLayout::LineUp());
    for (const Pose& r : PoseLayout::RefereeLineUp()) preMatch.push_back(r.position);
    const auto ceremony = PoseLayout::Ceremony();
    // During the ceremony the away squad stands on line-up places 0 to 10.
    std::vector<Vec3> atCeremony = Positions(ceremony);
    for (int i = 0; i < 11; ++i) atCeremony.push_back(PoseLayout::LineUp()[i].position);
    for (const auto& group : {preMatch, atCeremony, Positions(PoseLayout::Photo())})
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_GT(glm::length(group[i] - group[j]), 1.0f) << i << " and " << j;
    // The captain stands in front of the team on the podium.
    for (int i = 0; i < 11; ++i)
        EXPECT_LT(ceremony[kCaptainCeremonyPose].position.z, ceremony[i].position.z);
}

TEST(CameraRig, EveryPresetFramesWhatItsCallerShows) {
    const auto& p = CameraRigLayout::Presets();
    ASSERT_GE(p.size(), 9u);
    ExpectFrames(p[camera_entry::kCeremony], Positions(PoseLayout::Ceremony()));
    ExpectFrames(p[camera_entry::kTeamPhoto], Positions(PoseLayout::Photo()));
    std::vector<Vec3> trophy;
    for (int i = 5; i < 11; ++i) trophy.push_back(PoseLayout::Photo()[i].position);
    ExpectFrames(p[camera_entry::kTrophyPose], trophy);
    std::vector<Vec3> lineUp = Positions(PoseLayout::LineUp());
    for (const Pose& r : PoseLayout::RefereeLineUp()) lineUp.push_back(r.position);
    ExpectFrames(p[camera_entry::kLineUp], lineUp);

    // Penalty view: spot, taker, the keeper on his line and the three target spots.
    const Vec3 spot = PitchMarkers::PenaltyShootSpot();
    const auto targets = PitchMarkers::GoalTargets(true);
    EXPECT_TRUE(Frames(p[camera_entry::kPenalty], spot));
    ExpectFrames(p[camera_entry::kPenalty], {spot + Vec3(4, 0.7f, -4), spot + Vec3(-12, 0.7f, 0),
                                             targets[2], targets[3], targets[6]});

    // Kick-off view: all 22 on their places.
    std::vector<Vec3> kickOff;
    for (bool home : {true, false})
        for (const SquadPlace& s : Formation::For(home)) kickOff.push_back(s.InitialPosition);
    ExpectFrames(p[camera_entry::kKickOffWide], kickOff);

    // Half time: both benches and the exit the squads walk to.
    ExpectFrames(p[camera_entry::kHalfTime],
                 {PitchMarkers::Bench(true), PitchMarkers::Bench(false), PitchMarkers::Exit()});
}

TEST(CameraRig, IntroPanSweepsAlongTheLineUp) {
    const CameraPose start = CameraRigLayout::Presets()[camera_entry::kIntroPan];
    CameraPose end = start;
    end.position.x -= CameraRigLayout::kIntroPanDistance;  // the pan keeps y, z and the rotation
    end.target.x -= CameraRigLayout::kIntroPanDistance;
    int seenAtStart = 0, seenAtEnd = 0;
    for (const Pose& pose : PoseLayout::LineUp()) {
        seenAtStart += Frames(start, pose.position);
        seenAtEnd += InPicture(end.position, start.Rotation(), pose.position);
    }
    EXPECT_GE(seenAtStart, 3);
    EXPECT_GE(seenAtEnd, 3);
    for (const Pose& r : PoseLayout::RefereeLineUp())
        EXPECT_TRUE(InPicture(end.position, start.Rotation(), r.position));
}

// The follow camera keeps its height and rotation and sits initialZ behind the ball in z, never
// below z = -50; its x leads the ball by 5 and is clamped. The ball must stay in the picture.
TEST(CameraRig, FollowCameraKeepsTheBallInPicture) {
    const CameraPose start = CameraRigLayout::FollowStart();
    const float initialZ = start.position.z;
    for (float bx : {-60.0f, -30.0f, 0.0f, 30.0f, 60.0f})
        for (float bz : {-41.0f, -20.0f, 0.0f, 20.0f, 41.0f})
            for (float lead : {5.0f, -5.0f}) {
                const Vec3 ball{bx, pitch::kBallRadius, bz};
                const Vec3 cam{
                    glm::clamp(bx, -SmoothFollow::kFollowMaxX, SmoothFollow::kFollowMaxX) + lead,
                    start.position.y, std::max(bz + initialZ, SmoothFollow::kMinZ)};
                EXPECT_TRUE(InPicture(cam, start.Rotation(), ball)) << bx << ", " << bz;
            }
}

}  // namespace
}  // namespace football
