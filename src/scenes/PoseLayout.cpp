/*
 * Computes fixed world poses for figures outside play, and the boxes of the ceremony scenery, from
 * a few constants. The functions are static and keep no state, so they can be called in any order
 * and give the same result each time. Figure heights start at pitch::kPlayHeight and add the tier
 * height on the podium, so the ceremony poses and its scenery must change together.
 */
#include "scenes/PoseLayout.h"

#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::Quat;
using platform::Vec3;

namespace {

constexpr float kSpacing = 1.2f;    // between figures standing in a row
constexpr float kLineUpZ = -20.0f;  // line-up rows, in front of the main camera
constexpr float kPodiumZ = -15.0f;  // centre of the ceremony podium
constexpr float kPhotoZ = -25.0f;   // back row of the team photo
constexpr float kBackTierHeight = 0.8f;
constexpr float kFrontTierHeight = 0.4f;

// Figures face the main camera, which looks along +z from negative z.
Quat FacingCamera() {
    return platform::LookRotation(Vec3(0.0f, 0.0f, -1.0f));
}

Pose At(float x, float y, float z) {
    return {Vec3(x, y, z), FacingCamera()};
}

}  // namespace

std::array<Pose, kCeremonyPoseCount> PoseLayout::Ceremony() {
    std::array<Pose, kCeremonyPoseCount> p;
    const float y = pitch::kPlayHeight;
    // Back row of six: x runs from -3.0 to -3.0 + 1.2 * 5 = 3.0, centred on 0, and z = -14.2 is
    // the middle of the back tier.
    for (int i = 0; i < 6; ++i)
        p[i] = At(-3.0f + kSpacing * i, y + kBackTierHeight, kPodiumZ + 0.8f);
    // These five start half a spacing further in, from x = -2.4 to 2.4, so each stands in a gap of
    // the row behind.
    for (int i = 6; i < 11; ++i)
        p[i] = At(-2.4f + kSpacing * (i - 6), y + kFrontTierHeight, kPodiumZ - 0.4f);
    // At z = -16.6 the captain is ahead of the others but still on the front tier, which spans
    // -17.0 to -14.6.
    p[kCaptainCeremonyPose] = At(0.0f, y + kFrontTierHeight, kPodiumZ - 1.6f);
    return p;
}

std::array<Pose, kLineUpPoseCount> PoseLayout::LineUp() {
    std::array<Pose, kLineUpPoseCount> p;
    for (int i = 0; i < 11; ++i) {
        // Home fills x = -15.5 to -3.5 and away 3.5 to 15.5; the referees stand in the gap
        // between.
        p[i] = At(-15.5f + kSpacing * i, pitch::kPlayHeight, kLineUpZ);
        p[11 + i] = At(3.5f + kSpacing * i, pitch::kPlayHeight, kLineUpZ);
    }
    return p;
}

std::array<Pose, kPhotoPoseCount> PoseLayout::Photo() {
    std::array<Pose, kPhotoPoseCount> p;
    for (int i = 0; i < 6; ++i) p[i] = At(-3.0f + kSpacing * i, pitch::kPlayHeight, kPhotoZ);
    for (int i = 6; i < 11; ++i)
        p[i] = At(-2.4f + kSpacing * (i - 6), pitch::kPlayHeight, kPhotoZ - 1.2f);
    return p;
}

std::array<Pose, kRefereeLineUpCount> PoseLayout::RefereeLineUp() {
    return {At(-1.6f, pitch::kPlayHeight, kLineUpZ), At(0.0f, pitch::kPlayHeight, kLineUpZ),
            At(1.6f, pitch::kPlayHeight, kLineUpZ)};
}

std::vector<VolumeDesc> PoseLayout::CeremonyScenery() {
    auto box = [](const char* name, Vec3 c, Vec3 s) {
        VolumeDesc v;
        v.name = name;
        v.centre = c;
        v.size = s;
        v.layer = layers::kDefault;
        v.trigger = false;
        return v;
    };
    // Boxes are placed by their centre, so half a tier's height puts its base at y = 0 and its top
    // at the height Ceremony() adds.
    return {
        box("Podium Back Tier", {0.0f, kBackTierHeight * 0.5f, kPodiumZ + 0.8f},
            {8.0f, kBackTierHeight, 1.2f}),
        box("Podium Front Tier", {0.0f, kFrontTierHeight * 0.5f, kPodiumZ - 0.8f},
            {8.0f, kFrontTierHeight, 2.4f}),
        box("Ceremony Backdrop", {0.0f, 3.0f, kPodiumZ + 2.5f}, {12.0f, 6.0f, 0.2f}),
    };
}

Vec3 PoseLayout::MenuStage() {
    return {0.0f, 0.0f, -120.0f};
}

std::vector<Pose> PoseLayout::MenuFigures(bool home) {
    const Vec3 s = MenuStage();
    const float x = home ? -2.5f : 2.5f;
    return {At(s.x + x, pitch::kPlayHeight, s.z), At(s.x + x, pitch::kPlayHeight, s.z + 6.0f)};
}

}  // namespace football
