#pragma once
// A keyframed clip: per-bone tracks of local rotation and, optionally, local position. Sampling
// interpolates between the two keys around the time (slerp for rotations), holds the first and
// last keys outside them, and wraps the time of a looping clip.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct RotationKey {
    float time = 0.0f;
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct PositionKey {
    float time = 0.0f;
    Vec3 position{0.0f};
};

struct BoneTrack {
    std::string bone;                    // bone name
    std::vector<RotationKey> rotations;  // sorted by time
    std::vector<PositionKey> positions;  // sorted by time; empty: the position is not animated
};

// One bone's sampled local pose.
struct BonePose {
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 position{0.0f};
    bool hasPosition = false;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool looping = false;
    std::vector<BoneTrack> tracks;

    // Time within the clip: wrapped when looping, else clamped to [0, length].
    float LocalTime(double time) const;
    // Pose of track i at a time (in clip seconds).
    BonePose Sample(std::size_t track, double time) const;
    // Sorts every track's keys by time (for clips built in code out of order).
    void SortKeys();
};

}  // namespace platform
