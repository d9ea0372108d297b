#pragma once
// Colliders: the shapes the physics world knows. A collider is on its object's layer and follows
// its object's node: with no rigid body on the object it is static, or moved kinematically when
// the game moves the node. A trigger collider (isTrigger) never pushes anything; it reports
// OnTriggerEnter/Stay/Exit while it overlaps another collider. Solid colliders touching a rigid
// body report OnCollisionEnter.
//
// Shape settings (center, size, radius...) are read when the collider is enabled; change them on
// a live collider with Rebuild(). The object's world scale scales the shape.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicMaterial.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
  public:
    Collider() = default;
    // A copy is a fresh collider: same settings, no physics objects (it makes its own when
    // enabled).
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center{0.0f};  // shape centre in the object's local space
    PhysicMaterial material;

    int layer() const;
    // The rigid body on this collider's object, if any.
    Rigidbody* attachedRigidbody() const;

    // Applies changed shape or material settings of a live collider at the next physics step.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;

    // The primitive under the given world scale, centred on the shape's own origin (the world
    // adds the scaled centre offset).
    virtual ColliderShape Shape(const Vec3& scale) const = 0;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;   // the world it is registered with, null when not
    std::uint32_t serial_ = 0;        // registration number: orders events deterministically
    ColliderProxy* proxy_ = nullptr;  // owned by the world
};

}  // namespace platform
