#pragma once
// A place and facing for a figure or a camera.

#include "platform/core/Math.h"

namespace football {

struct Pose {
    platform::Vec3 position{0.0f};
    platform::Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace football
