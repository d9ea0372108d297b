/*
 * Gives one view of a body's motion whether or not a Bullet body exists. Reads come from the
 * Bullet body while body_ is set, else from the stored values; writes store first, then reach a
 * non-kinematic Bullet body. Enabling and disabling just notify the active world.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
btVector3 Bt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
Vec3 Glm(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
}  // namespace

// body_ stays null in the copy, so two components never drive one Bullet body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : ComponentOf<Rigidbody>(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      continuousCollision(other.continuousCollision),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Vec3 Rigidbody::velocity() const {
    return body_ ? Glm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    velocity_ = v;
    if (body_ && !isKinematic) {
        body_->setLinearVelocity(Bt(v));
        // Bullet does not move a sleeping body, so it is woken for the new velocity to take
        // effect.
        body_->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return body_ ? Glm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    angularVelocity_ = w;
    if (body_ && !isKinematic) {
        body_->setAngularVelocity(Bt(w));
        body_->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps the impulse division finite at zero mass; with mass 2, an impulse of 6 adds
    // 3 units/s.
    const float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            // Bullet keeps applied forces until the end of the next step.
            if (body_) body_->applyCentralForce(Bt(force));
            break;
        case ForceMode::Impulse:
            SetVelocity(velocity() + force / m);
            break;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            break;
    }
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Active()) world->BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Active()) world->BodyDisabled(*this);
}

}  // namespace platform
