#pragma once
// A camera preset: where the camera stands and the point it looks at.

#include <string_view>

#include "platform/core/Math.h"

namespace football {

struct CameraPose {
    std::string_view name;
    platform::Vec3 position{0.0f};
    platform::Vec3 target{0.0f};

    platform::Quat Rotation() const { return platform::LookRotation(target - position); }
};

}  // namespace football
