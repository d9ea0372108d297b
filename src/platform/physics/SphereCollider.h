/*
 * A collider defined by a radius, with its shape worked out per scale.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    float radius = 0.5f;

    ColliderShape Shape(const Vec3& scale) const override;
};

}  // namespace platform
