#pragma once
// Inside the physics world: the Bullet objects of each collider and the pair bookkeeping.
// Only the physics sources include this (it brings in Bullet).

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// The Bullet side of one registered collider. Never copied; the world owns it.
struct ColliderProxy {
    Collider* collider = nullptr;
    std::uint32_t serial = 0;
    ColliderShape shape;
    Vec3 offset{0.0f};  // scaled centre in the node's rotated frame
    std::unique_ptr<btCollisionShape> primitive;
    std::unique_ptr<btCompoundShape> compound;  // when the centre is off the node
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody when it carries a body
    Rigidbody* body = nullptr;                  // the body it carries
    bool built = false;
    bool dirty = true;
    // What was last pushed to or pulled from Bullet.
    std::uint64_t nodeStamp = 0;  // the node's worldStamp() when position and rotation were read
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    int layer = 0;
    bool trigger = false;
    bool kinematic = false;
    bool gravity = true;
    float mass = 0.0f;
    btTransform before;        // pose before the step, for sweeping fast bodies
    btVector3 velocityBefore;  // velocity before the step, for bounces of fast bodies
    // A static volume's bounding box as Bullet computes it, kept until the volume moves.
    btVector3 staticAabbMin, staticAabbMax;
    bool staticAabbValid = false;

    bool dynamic() const { return body && !kinematic; }
    btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

// A pair of colliders, lower registration serial first.
struct ColliderPair {
    std::uint32_t a = 0, b = 0;
    std::uint64_t key() const { return (std::uint64_t(a) << 32) | b; }
    bool operator<(const ColliderPair& o) const { return key() < o.key(); }
    bool operator==(const ColliderPair& o) const { return key() == o.key(); }
};

struct ContactInfo {
    ColliderPair pair;
    Vec3 point{0.0f};
    Vec3 normalOnB{0.0f};  // points from b towards a
};

enum class EventKind { Exit, Enter, Stay, Collision };

struct PendingEvent {
    EventKind kind;
    ContactInfo contact;  // pair, and for collisions the contact
};

// What a step left touching, each list sorted by pair with no repeats.
struct StepContacts {
    std::vector<ColliderPair> overlapping;  // trigger pairs overlapping now
    std::vector<ContactInfo> touching;      // solid pairs touching now
    std::vector<ColliderPair> present;      // solid pairs with contact points at all
    void clear() {
        overlapping.clear();
        touching.clear();
        present.clear();
    }
};

// The lists one step's events are worked out in, kept from step to step so that a step
// allocates nothing once they have grown.
struct EventScratch {
    StepContacts now;
    std::vector<PendingEvent> events;
    std::vector<ColliderPair> diff;
    std::vector<ColliderPair> nextContacts;
    std::vector<Component*> targets;
};

// Lets the events see the contacts Bullet makes for fast bodies ahead of time. A static volume
// (a collider without a rigid body) keeps its bounding box until it moves instead of having it
// recomputed from its shape every step; the broadphase still gets it each step, as before, so
// pairs are found in the same order (a box the broadphase's leaf still holds is booked the way
// the broadphase would book it, without the call). A volume on a layer that meets none (the
// pass-lane blockers) is booked without the broadphase's search for its new pairs, when that
// search could change nothing (LonelyAabb).
class FootballDynamicsWorld : public btDiscreteDynamicsWorld {
  public:
    FootballDynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                          btConstraintSolver* solver, btCollisionConfiguration* config,
                          const LayerMatrix& layers)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), layers_(layers) {}
    void updateAabbs() override;
    void StillAabb(btBroadphaseProxy* handle, const btVector3& min, const btVector3& max,
                   bool lonely);
    void LonelyAabb(btDbvtProxy* proxy, const btVector3& min, const btVector3& max);
    const btAlignedObjectArray<btPersistentManifold*>& predictiveManifolds() const {
        return m_predictiveManifolds;
    }

  private:
    const LayerMatrix& layers_;
};

// Bullet stops a fast body at the first collider in its path but drops the bounce: put it back.
void RestoreFastBounces(const FootballDynamicsWorld& world);

class LayerFilter : public btOverlapFilterCallback {
  public:
    explicit LayerFilter(const LayerMatrix& layers) : layers_(layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    // Whether two colliders interact at all (push, events).
    bool Wanted(const ColliderProxy& a, const ColliderProxy& b) const;

  private:
    const LayerMatrix& layers_;
};

struct PhysicsWorld::Impl {
    explicit Impl(const LayerMatrix& layers);
    ~Impl();

    // Bullet's default pools hold 4096 contact manifolds and algorithms, about 3.5 MB written
    // through at start; a match has a few hundred pairs at most, and past the pool Bullet
    // allocates as it goes, with the same results.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    LayerFilter filter;
    FootballDynamicsWorld world;

    std::vector<std::unique_ptr<ColliderProxy>> proxies;  // registration order
    std::unordered_map<std::uint32_t, ColliderProxy*> bySerial;
    std::vector<ColliderPair> overlaps;  // trigger pairs overlapping after the last step
    std::vector<ColliderPair> contacts;  // solid pairs in contact after the last step
    EventScratch scratch;
    bool refilter = false;  // the layer matrix changed

    ColliderProxy* Find(std::uint32_t serial) const {
        auto it = bySerial.find(serial);
        return it == bySerial.end() ? nullptr : it->second;
    }
    void Build(ColliderProxy& p, const Vec3& gravity);
    void Remove(ColliderProxy& p);
    void Sync(const Vec3& gravity);
    void DropPairs(std::uint32_t serial);
};

// World pose of a node: position, rotation and scale.
void NodePose(const SceneObject& node, Vec3& position, Quat& rotation, Vec3& scale);

inline btVector3 ToBt(const Vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline btQuaternion ToBt(const Quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Vec3 FromBt(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace platform
