#pragma once
// The jointed figure shared by footballers, goalkeepers and the referee: bone nodes (child scene
// objects the animation clips rotate) and the render layers by which the game finds the parts.

#include <array>
#include <string_view>

#include "platform/core/Math.h"
#include "vocabulary/SceneLayers.h"

namespace art {

// The parts carry the render layers of football::layers (kBody ... kBallHolder).
inline constexpr int kHairShapes = 9;

enum class Bone {
    Hips,
    Spine,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
};
inline constexpr int kBoneCount = 15;

struct BoneInfo {
    std::string_view name;
    int parent;             // index of the parent bone; -1 for the hips (child of the model)
    platform::Vec3 offset;  // rest position relative to the parent joint
};

// Figures face +z with their right hand towards +x; the model's origin is between the feet.
inline constexpr std::array<BoneInfo, kBoneCount> kBones{{
    {"Hips", -1, {0.0f, 0.98f, 0.0f}},
    {"Spine", 0, {0.0f, 0.1f, 0.0f}},
    {"Head", 1, {0.0f, 0.5f, 0.0f}},
    {"UpperArm.L", 1, {-0.235f, 0.42f, 0.0f}},
    {"LowerArm.L", 3, {0.0f, -0.28f, 0.0f}},
    {"Hand.L", 4, {0.0f, -0.25f, 0.0f}},
    {"UpperArm.R", 1, {0.235f, 0.42f, 0.0f}},
    {"LowerArm.R", 6, {0.0f, -0.28f, 0.0f}},
    {"Hand.R", 7, {0.0f, -0.25f, 0.0f}},
    {"UpperLeg.L", 0, {-0.1f, -0.05f, 0.0f}},
    {"LowerLeg.L", 9, {0.0f, -0.44f, 0.0f}},
    {"Foot.L", 10, {0.0f, -0.41f, 0.0f}},
    {"UpperLeg.R", 0, {0.1f, -0.05f, 0.0f}},
    {"LowerLeg.R", 12, {0.0f, -0.44f, 0.0f}},
    {"Foot.R", 13, {0.0f, -0.41f, 0.0f}},
}};

inline std::string_view BoneName(Bone b) {
    return kBones[static_cast<std::size_t>(b)].name;
}

// Names of the parts the game and the tests look up.
inline constexpr std::string_view kBodyName = "Body";
inline constexpr std::string_view kBootsName = "Boots";
inline constexpr std::string_view kHairParentName = "Hair";
inline constexpr std::string_view kBallHoldName = "BallHoldPoint";
inline constexpr std::string_view kShirtNumberName = "ShirtNumber";
inline constexpr std::string_view kNameLabelName = "NameLabel";

}  // namespace art
