#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    Vec3 size{1.0f};  // full edge lengths along the object's local axes

    ColliderShape Shape(const Vec3& scale) const override;
};

}  // namespace platform
