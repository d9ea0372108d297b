/*
 * Ties a collider's lifetime to the physics world: enabling registers it with the active world,
 * disabling or destroying it unregisters it. The world sets and clears world_, so while that is
 * null, Rebuild and the teardown calls do nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      center(other.center),
      material(other.material) {}

Collider::~Collider() {
    // Already null if OnDisable ran first, since Unregister clears it.
    if (world_) world_->Unregister(*this);
}

int Collider::layer() const {
    return object() ? object()->layer() : 0;
}

Rigidbody* Collider::attachedRigidbody() const {
    return object() ? object()->GetComponent<Rigidbody>() : nullptr;
}

void Collider::Rebuild() {
    if (world_) world_->MarkDirty(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Active()) world->Register(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Unregister(*this);
}

SceneObject* Collision::object() const {
    return collider ? collider->object() : nullptr;
}

}  // namespace platform
