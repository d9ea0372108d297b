#pragma once
// A collider of the game scene described as data: the builder creates a named object on its
// layer at its centre; the physics layer gives it the shape (a trigger volume or a solid).

#include <string>

#include "platform/core/Math.h"
#include "platform/physics/PhysicMaterial.h"

namespace football {

enum class VolumeShape { Box, Sphere, Capsule };

struct VolumeDesc {
    std::string name;
    VolumeShape shape = VolumeShape::Box;
    platform::Vec3 centre{0.0f};
    platform::Vec3 size{1.0f};  // box: full extents; sphere: x is the radius; capsule: x radius, y
                                // full height along y
    int layer = 0;
    bool trigger = true;                // a trigger volume (events only) or a solid collider
    platform::PhysicMaterial material;  // solids only

    // Axis-aligned bounds (of the whole shape for spheres and capsules), for checks and debug
    // drawing.
    platform::Vec3 Min() const;
    platform::Vec3 Max() const;
    bool Contains(const platform::Vec3& p) const;
};

inline platform::Vec3 VolumeDesc::Min() const {
    switch (shape) {
        case VolumeShape::Box:
            return centre - size * 0.5f;
        case VolumeShape::Sphere:
            return centre - platform::Vec3(size.x);
        case VolumeShape::Capsule:
            return centre - platform::Vec3(size.x, size.y * 0.5f, size.x);
    }
    return centre;
}

inline platform::Vec3 VolumeDesc::Max() const {
    return centre + (centre - Min());
}

inline bool VolumeDesc::Contains(const platform::Vec3& p) const {
    const platform::Vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

}  // namespace football
