/*
 * Samples a clip at a time: Around picks two keys and an eased weight, Rotation and HipsOffset
 * blend between them, and Apply poses a model bone by bone. Keys must be in rising time order,
 * since Around walks them from the front.
 */
#include "art/PoseClip.h"

#include <cmath>

namespace art {

using platform::Quat;
using platform::Vec3;

namespace {
// A bone the key doesn't list counts as zero angles, so it returns to rest rather than keeping an
// earlier key's pose.
Vec3 AngleOf(const PoseKey& key, Bone bone) {
    for (const auto& [b, e] : key.rotations)
        if (b == bone) return e;
    return Vec3(0.0f);
}

// The two keys around a time and how far between them it lies, eased in and out.
struct Span {
    const PoseKey* a;
    const PoseKey* b;
    float k;
};

Span Around(const PoseClip& clip, float t) {
    // fmod keeps the sign, so the length is added and wrapped again: -0.25 in a clip of length 1
    // becomes 0.75.
    if (clip.loops && clip.length > 0.0f)
        t = std::fmod(std::fmod(t, clip.length) + clip.length, clip.length);
    else
        t = platform::Clamp(t, 0.0f, clip.length);
    std::size_t i = 0;
    while (i + 1 < clip.keys.size() && clip.keys[i + 1].time <= t) ++i;
    const PoseKey* a = &clip.keys[i];
    const PoseKey* b = a;
    float span = 0.0f;
    if (i + 1 < clip.keys.size()) {
        b = &clip.keys[i + 1];
        span = b->time - a->time;
    } else if (clip.loops) {  // past the last key a looping clip heads back to its first pose
        b = &clip.keys.front();
        span = clip.length - a->time;
    }
    // A zero span, as past the last key of a clip that doesn't loop, holds key a. The clamp does
    // the same for times before the first key.
    float k = span > 1e-6f ? platform::Clamp01((t - a->time) / span) : 0.0f;
    k = k * k * (3.0f - 2.0f * k);
    return {a, b, k};
}
}  // namespace

Quat PoseClip::Rotation(Bone bone, float t) const {
    if (keys.empty()) return platform::Identity();
    const Span s = Around(*this, t);
    return glm::slerp(platform::Euler(AngleOf(*s.a, bone)), platform::Euler(AngleOf(*s.b, bone)),
                      s.k);
}

Vec3 PoseClip::HipsOffset(float t) const {
    if (keys.empty()) return Vec3(0.0f);
    const Span s = Around(*this, t);
    return s.a->hips + (s.b->hips - s.a->hips) * s.k;
}

void PoseClip::Apply(platform::SceneObject& model, float t) const {
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<Bone>(i);
        platform::SceneObject* node = model.FindChild(std::string(BoneName(bone)));
        // Models may lack some bones; the rest are still posed.
        if (!node) continue;
        node->SetLocalRotation(Rotation(bone, t));
        // The clip's offset is added to the rest position, so a zero offset leaves the hips at
        // rest.
        if (bone == Bone::Hips) node->SetLocalPosition(kBones[0].offset + HipsOffset(t));
    }
}

}  // namespace art
