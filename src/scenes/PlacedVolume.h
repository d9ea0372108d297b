#pragma once
// A scene object made for a collider, with the description its collider is built from.

#include "scenes/VolumeDesc.h"

namespace platform {
class SceneObject;
}

namespace football {

struct PlacedVolume {
    platform::SceneObject* object = nullptr;
    VolumeDesc spec;
};

}  // namespace football
