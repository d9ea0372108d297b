#pragma once
// The physics world: a subsystem over Bullet, stepped once per fixed step of 0.02 s game time.
// Colliders and rigid bodies register themselves while enabled. Each step, in this order:
//   1. sync: colliders whose node moved are teleported (bodies keep their velocity); new or
//      changed colliders get their Bullet objects
//   2. one Bullet step of exactly 0.02 s; drag; rigid-body poses written back to their nodes
//   3. events, collected first, then delivered (see DispatchEvents in PhysicsEvents.cpp):
//      OnTriggerExit, OnTriggerEnter, OnTriggerStay, then OnCollisionEnter, each kind ordered by
//      the two colliders' registration order; every event goes to the enabled components of the
//      first collider's object, then of the second's. A collider disabled, deactivated or
//      destroyed by a handler receives nothing more and its pairs end without an exit event.
//
//   platform::PhysicsWorld physics(engine);   // adds itself to the engine's subsystems

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Engine;
class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld : public Subsystem {
  public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world colliders register with: the newest one alive. Null when there is none.
    static PhysicsWorld* Active();

    // --- The layer collision matrix, set by the scene; reset when a scene unloads. ---
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    void SetGravity(const Vec3& g);
    Vec3 gravity() const { return gravity_; }

    // First collider hit by the ray from origin along direction, within maxDistance. Colliders
    // containing the origin are skipped; triggers only with QueryTriggers::Collide. Brings
    // moved colliders up to date first, so it sees the nodes where the game put them.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = kUnlimitedRay,
                                      std::uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore);

    // Pushes moved nodes and new colliders into the world now (every step does it too).
    void SyncTransforms();

    std::size_t colliderCount() const;
    std::uint64_t stepCount() const { return steps_; }

    // Subsystem
    void FixedStep(double dt) override;
    void SceneUnloading(Scene& scene) override;

    // --- Called by the components ---
    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkDirty(Collider& c);
    void BodyEnabled(Rigidbody& rb);
    void BodyDisabled(Rigidbody& rb);

    struct Impl;

  private:
    void Step(double dt);
    void CollectAndDispatchEvents();

    Engine& engine_;
    std::unique_ptr<Impl> impl_;
    LayerMatrix layers_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::uint32_t nextSerial_ = 1;
    std::uint64_t steps_ = 0;
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace platform
