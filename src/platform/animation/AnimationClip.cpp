/*
 * Turns a time into a bone's pose and keeps a registry of clips by name. Sample maps the time into
 * the clip with LocalTime, picks the surrounding keys with KeyBefore and blends them by Fraction.
 * The search is binary, so keys added out of order need SortKeys before the first Sample.
 */
#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipLibrary.h"
#include "platform/animation/Skeleton.h"

namespace platform {
namespace {
// Index of the last key at or before t (keys sorted by time, at least one).
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const Key& k) { return v < k.time; });
    // With keys at 0, 1 and 2, t = 1 finds the key at 2 and steps back to index 1. A time before
    // the first key gives 0, and Fraction's clamp then holds that key.
    return it == keys.begin() ? 0 : std::size_t(it - keys.begin()) - 1;
}

template <class Key>
float Fraction(const Key& a, const Key& b, float t) {
    const float span = b.time - a.time;
    // Two keys at the same time would divide by zero; the earlier one is used instead.
    return span > 0 ? Clamp01((t - a.time) / span) : 0.0f;
}
}  // namespace

int Skeleton::Find(std::string_view name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

float AnimationClip::LocalTime(double time) const {
    if (!(length > 0)) return 0.0f;
    if (looping) {
        double t = std::fmod(time, double(length));
        // fmod keeps the sign of its argument: at length 2, time -0.5 stays -0.5 and becomes 1.5
        // here.
        if (t < 0) t += length;
        return float(t);
    }
    return float(std::clamp(time, 0.0, double(length)));
}

BonePose AnimationClip::Sample(std::size_t track, double time) const {
    BonePose pose;
    if (track >= tracks.size()) return pose;
    const BoneTrack& tr = tracks[track];
    const float t = LocalTime(time);
    if (!tr.rotations.empty()) {
        const std::size_t i = KeyBefore(tr.rotations, t);
        const RotationKey& a = tr.rotations[i];
        if (i + 1 < tr.rotations.size()) {
            const RotationKey& b = tr.rotations[i + 1];
            pose.rotation = glm::slerp(a.rotation, b.rotation, Fraction(a, b, t));
        } else {
            pose.rotation = a.rotation;
        }
    }
    if (!tr.positions.empty()) {
        const std::size_t i = KeyBefore(tr.positions, t);
        const PositionKey& a = tr.positions[i];
        pose.position = i + 1 < tr.positions.size()
                            ? glm::mix(a.position, tr.positions[i + 1].position,
                                       Fraction(a, tr.positions[i + 1], t))
                            : a.position;
        // Lets the caller tell an animated position of zero from a track without position keys.
        pose.hasPosition = true;
    }
    return pose;
}

void AnimationClip::SortKeys() {
    for (BoneTrack& tr : tracks) {
        std::stable_sort(
            tr.rotations.begin(), tr.rotations.end(),
            [](const RotationKey& a, const RotationKey& b) { return a.time < b.time; });
        std::stable_sort(
            tr.positions.begin(), tr.positions.end(),
            [](const PositionKey& a, const PositionKey& b) { return a.time < b.time; });
    }
}

ClipLibrary& ClipLibrary::Global() {
    static ClipLibrary library;
    return library;
}

void ClipLibrary::Register(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    // A second clip of the same name replaces the first, so a pointer from Find stays valid only
    // while something still owns that clip.
    clips_[clip->name] = std::move(clip);
}

const AnimationClip* ClipLibrary::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

}  // namespace platform
