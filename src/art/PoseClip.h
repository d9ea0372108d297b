#pragma once
// A keyframed clip of the character rig: at each key some bones take a rotation (Euler degrees,
// the engine's order) and the hips may shift from their rest place. Bones a key leaves out stand
// at rest. Sampling interpolates between the keys around a time; looping clips wrap round.

#include <string>
#include <utility>
#include <vector>

#include "art/CharacterRig.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace art {

struct PoseKey {
    float time = 0.0f;
    std::vector<std::pair<Bone, platform::Vec3>> rotations;  // Euler degrees per bone
    platform::Vec3 hips{0.0f};                               // offset from the hips' rest place
};

struct PoseClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loops = false;
    std::vector<PoseKey> keys;  // in time order, the first at 0

    // The rotation of a bone and the hips' offset at time t (clamped, or wrapped when looping).
    platform::Quat Rotation(Bone bone, float t) const;
    platform::Vec3 HipsOffset(float t) const;
    // Poses a figure built by CharacterTemplates: writes the local rotations of its bone nodes
    // and the hips' local position.
    void Apply(platform::SceneObject& model, float t) const;
};

}  // namespace art
