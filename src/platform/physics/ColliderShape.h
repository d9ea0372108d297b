#pragma once
// A collider's primitive in world units, centred on its own origin and aligned with its object.

#include "platform/core/Math.h"

namespace platform {

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    float radius = 0.5f;      // sphere and capsule
    Vec3 halfExtents{0.5f};   // box
    float halfLength = 0.0f;  // capsule: half the length of the straight part
    int axis = 1;             // capsule: 0 x, 1 y, 2 z

    // Radius of a sphere around the shape.
    float BoundingRadius() const;
    // Radius of a sphere inside the shape (used to sweep fast bodies).
    float InnerRadius() const;
};

}  // namespace platform
