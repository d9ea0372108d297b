// The three primitive shapes, scaled by their object's world scale like the editor would.
#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace platform {
namespace {
constexpr float kMinExtent = 1e-3f;  // a zero-sized shape would divide by zero in Bullet

float MaxAbs(float a, float b) {
    return std::max(std::fabs(a), std::fabs(b));
}
}  // namespace

float ColliderShape::BoundingRadius() const {
    switch (kind) {
        case Kind::Sphere:
            return radius;
        case Kind::Box:
            // Distance from centre to corner: half extents (1, 2, 2) give 3.
            return glm::length(halfExtents);
        case Kind::Capsule:
            return radius + halfLength;
    }
    return radius;
}

// Radius of the largest centred sphere that fits inside; for a capsule its length adds nothing.
float ColliderShape::InnerRadius() const {
    if (kind == Kind::Box) return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return radius;
}

ColliderShape SphereCollider::Shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    s.radius = std::max(kMinExtent, std::fabs(radius) * MaxAbs(MaxAbs(scale.x, scale.y), scale.z));
    return s;
}

ColliderShape BoxCollider::Shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // The absolute value lets mirrored (negative) scales still give positive extents.
    s.halfExtents = glm::max(glm::abs(size * scale) * 0.5f, Vec3(kMinExtent));
    return s;
}

ColliderShape CapsuleCollider::Shape(const Vec3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    // The clamp also keeps the a[s.axis] index below within the vector.
    s.axis = std::clamp(static_cast<int>(direction), 0, 2);
    const Vec3 a = glm::abs(scale);
    // The radius follows the larger of the two scales across the axis, the length only the scale
    // along it.
    const float across = s.axis == 0   ? MaxAbs(a.y, a.z)
                         : s.axis == 1 ? MaxAbs(a.x, a.z)
                                       : MaxAbs(a.x, a.y);
    s.radius = std::max(kMinExtent, std::fabs(radius) * across);
    // Height includes both caps: height 2 and radius 0.5 leave 0.5. A height under twice the
    // radius gives 0, a plain sphere.
    s.halfLength = std::max(0.0f, std::fabs(height) * a[s.axis] * 0.5f - s.radius);
    return s;
}

}  // namespace platform
