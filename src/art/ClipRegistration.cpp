/*
 * Samples each eased pose clip at even steps into one track per moved bone and registers the
 * results with the engine's library.
 */
#include "art/ClipRegistration.h"

#include <cmath>
#include <set>
#include <string>

#include "art/AnimationClips.h"

namespace art {

std::shared_ptr<platform::AnimationClip> ToAnimationClip(const PoseClip& clip) {
    auto out = std::make_shared<platform::AnimationClip>();
    out->name = clip.name;
    out->length = clip.length;
    out->looping = clip.loops;
    // Hips goes in first so that its track, which also holds the positions, exists even when no
    // key rotates it.
    std::set<Bone> moved{Bone::Hips};
    for (const PoseKey& k : clip.keys)
        for (const auto& [bone, euler] : k.rotations) moved.insert(bone);
    // Rounding up keeps the keys at most 1/30 s apart, and the minimum of 1 prevents a division by
    // zero for an empty clip. A clip of 0.75 s gives 22.5, so 23 steps and 24 keys, the last
    // exactly at its end.
    const int steps = std::max(1, static_cast<int>(std::ceil(clip.length * kClipSampleRate)));
    for (Bone bone : moved) {
        platform::BoneTrack track;
        track.bone = std::string(BoneName(bone));
        for (int i = 0; i <= steps; ++i) {
            const float t = clip.length * static_cast<float>(i) / static_cast<float>(steps);
            track.rotations.push_back({t, clip.Rotation(bone, t)});
            // HipsOffset is relative to the rest pose; without the added 0.98 of height the hips
            // would sink to the feet.
            if (bone == Bone::Hips)
                track.positions.push_back({t, kBones[0].offset + clip.HipsOffset(t)});
        }
        out->tracks.push_back(std::move(track));
    }
    return out;
}

void RegisterAnimationClips(platform::ClipLibrary& library) {
    for (const PoseClip& clip : AnimationClips::All()) library.Register(ToAnimationClip(clip));
}

}  // namespace art
