#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included; never less than 2 × radius
    Axis direction = Axis::Y;

    ColliderShape Shape(const Vec3& scale) const override;
};

}  // namespace platform
