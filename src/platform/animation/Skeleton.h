#pragma once
// A character skeleton: bones with a name, a parent and a bind pose (local to the parent).
// In the scene the bones are child objects of the animated model, found by name.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct SkeletonBone {
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for the root bone
    Vec3 bindPosition{0.0f};
    Quat bindRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class Skeleton {
  public:
    std::vector<SkeletonBone> bones;

    // Index of the bone with this name; -1 when there is none.
    int Find(std::string_view name) const;
};

}  // namespace platform
