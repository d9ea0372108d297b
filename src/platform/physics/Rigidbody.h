#pragma once
// A rigid body: moves its object's node by physics. It uses the first collider of its object as
// its shape (a body needs one; without a collider it only keeps its velocity values). The
// settings are plain fields read at every physics step. Moving the node from game code teleports
// the body and keeps its velocity.
//
// Drag works like a per-step damping: each step velocity *= 1 / (1 + drag × 0.02).

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class btRigidBody;

namespace platform {

class PhysicsWorld;

enum class ForceMode {
    Force,          // mass × units/s², applied over the next step
    Impulse,        // mass × units/s, at once
    VelocityChange  // units/s, at once, whatever the mass
};

class Rigidbody : public ComponentOf<Rigidbody> {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Follows its node like a collider without a body; pushes dynamic bodies, is never pushed.
    bool isKinematic = false;
    // Sweeps fast motion so the body cannot pass through thin colliders or volumes.
    bool continuousCollision = true;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const;  // radians per second about world axes
    void SetAngularVelocity(const Vec3& w);
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    btRigidBody* body_ = nullptr;  // owned by the world; null until built and for kinematic bodies
    Vec3 velocity_{0.0f};          // kept while no Bullet body exists
    Vec3 angularVelocity_{0.0f};
    Vec3 pendingForce_{0.0f};
};

}  // namespace platform
