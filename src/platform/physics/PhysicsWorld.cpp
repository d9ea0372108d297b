#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {
namespace {
PhysicsWorld* g_active = nullptr;

constexpr float kMinMass = 1e-4f;

std::unique_ptr<btCollisionShape> MakePrimitive(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
        case ColliderShape::Kind::Capsule:
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(s.radius, 2 * s.halfLength);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, 2 * s.halfLength);
            return std::make_unique<btCapsuleShape>(s.radius, 2 * s.halfLength);
    }
    return std::make_unique<btSphereShape>(s.radius);
}

void SetGravityFlag(btRigidBody& body, bool useGravity, const Vec3& gravity) {
    int flags = body.getFlags();
    if (useGravity)
        flags &= ~BT_DISABLE_WORLD_GRAVITY;
    else
        flags |= BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(flags);
    body.setGravity(useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
}
}  // namespace

void NodePose(const SceneObject& node, Vec3& position, Quat& rotation, Vec3& scale) {
    const Mat4 m = node.WorldMatrix();
    position = Vec3(m[3]);
    scale = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    rotation = node.rotation();
}

// --- Impl ---

bool LayerFilter::Wanted(const ColliderProxy& a, const ColliderProxy& b) const {
    if (a.collider->object() == b.collider->object()) return false;
    if (!layers_.Collide(a.layer, b.layer)) return false;
    // Two colliders that never move by physics and are both solid have nothing to report.
    return a.trigger || b.trigger || a.dynamic() || b.dynamic();
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* o0 = static_cast<btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1->m_clientObject);
    auto* a = o0 ? static_cast<ColliderProxy*>(o0->getUserPointer()) : nullptr;
    auto* b = o1 ? static_cast<ColliderProxy*>(o1->getUserPointer()) : nullptr;
    return a && b && Wanted(*a, *b);
}

PhysicsWorld::Impl::Impl(const LayerMatrix& layers)
    : filter(layers), world(&dispatcher, &broadphase, &solver, &config, layers) {
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    for (auto& p : proxies) Remove(*p);
}

void PhysicsWorld::Impl::Remove(ColliderProxy& p) {
    if (!p.object) return;
    if (btRigidBody* body = p.rigid()) {
        if (!p.kinematic) {
            p.body->velocity_ = FromBt(body->getLinearVelocity());
            p.body->angularVelocity_ = FromBt(body->getAngularVelocity());
        }
        p.body->body_ = nullptr;
        world.removeRigidBody(body);
    } else {
        world.removeCollisionObject(p.object.get());
    }
    p.object.reset();
    p.compound.reset();
    p.primitive.reset();
    p.body = nullptr;
    p.built = false;
}

void PhysicsWorld::Impl::Build(ColliderProxy& p, const Vec3& gravity) {
    Remove(p);
    Collider& c = *p.collider;
    SceneObject& node = *c.object();
    NodePose(node, p.position, p.rotation, p.scale);
    p.nodeStamp = node.worldStamp();
    p.shape = c.Shape(p.scale);
    p.offset = c.center * p.scale;
    p.layer = node.layer();
    p.trigger = c.isTrigger;
    p.primitive = MakePrimitive(p.shape);
    btCollisionShape* shape = p.primitive.get();
    if (p.offset != Vec3(0.0f)) {
        p.compound = std::make_unique<btCompoundShape>(false, 1);
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(p.offset));
        p.compound->addChildShape(local, p.primitive.get());
        shape = p.compound.get();
    }
    const btTransform start(ToBt(p.rotation), ToBt(p.position));

    // The first collider of an object carries its rigid body.
    Rigidbody* rb = node.GetComponent<Rigidbody>();
    if (rb && rb->IsActiveAndEnabled())
        for (auto& q : proxies)
            if (q.get() != &p && q->body == rb) rb = nullptr;
    if (rb && !rb->IsActiveAndEnabled()) rb = nullptr;

    int flags = 0;
    if (rb) {
        p.body = rb;
        p.kinematic = rb->isKinematic;
        p.gravity = rb->useGravity;
        p.mass = rb->mass;
        const float mass = p.kinematic ? 0.0f : std::max(rb->mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = start;
        auto body = std::make_unique<btRigidBody>(info);
        if (p.kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        } else {
            body->setLinearVelocity(ToBt(rb->velocity_));
            body->setAngularVelocity(ToBt(rb->angularVelocity_));
            if (rb->continuousCollision) {
                body->setCcdMotionThreshold(p.shape.InnerRadius() * 0.5f);
                body->setCcdSweptSphereRadius(p.shape.InnerRadius() * 0.9f);
            }
        }
        SetGravityFlag(*body, p.gravity, gravity);
        p.object = std::move(body);
    } else {
        p.kinematic = false;
        p.object = std::make_unique<btCollisionObject>();
        p.object->setWorldTransform(start);
        p.object->setCollisionShape(shape);
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.object->setCollisionFlags(p.object->getCollisionFlags() | flags);
    p.object->setFriction(c.material.friction);
    p.object->setRestitution(c.material.bounciness);
    p.object->setRollingFriction(c.material.rollingResistance);
    p.object->setSpinningFriction(c.material.rollingResistance);
    // Sleeping bodies would stop reporting resting overlaps; the scenes are small.
    p.object->setActivationState(DISABLE_DEACTIVATION);
    p.object->setUserPointer(&p);
    if (btRigidBody* body = p.rigid()) {
        world.addRigidBody(body, -1, -1);
        rb->body_ = body;
    } else {
        world.addCollisionObject(p.object.get(), -1, -1);
    }
    p.built = true;
    p.dirty = false;
    p.staticAabbValid = false;
}

void FootballDynamicsWorld::updateAabbs() {
    BT_PROFILE("updateAabbs");
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* o = m_collisionObjects[i];
        auto* p = static_cast<ColliderProxy*>(o->getUserPointer());
        const bool still = p && !p->body && o->isStaticObject();
        if (!still) {
            if (m_forceUpdateAllAabbs || o->isActive()) updateSingleAabb(o);
            continue;
        }
        if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
        if (!p->staticAabbValid) {
            // The same box updateSingleAabb makes for a static object.
            const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                                      gContactBreakingThreshold);
            o->getCollisionShape()->getAabb(o->getWorldTransform(), p->staticAabbMin,
                                            p->staticAabbMax);
            p->staticAabbMin -= threshold;
            p->staticAabbMax += threshold;
            p->staticAabbValid = true;
        }
        StillAabb(o->getBroadphaseHandle(), p->staticAabbMin, p->staticAabbMax,
                  layers_.CollidesWithNothing(p->layer));
    }
}

namespace {
// Books a proxy's new box and moves it to the broadphase's current stage list, as
// btDbvtBroadphase::setAabb does after updating the tree.
void Restage(btDbvtBroadphase& bp, btDbvtProxy* proxy, const btVector3& min, const btVector3& max) {
    btDbvtProxy*& from = bp.m_stageRoots[proxy->stage];
    if (proxy->links[0])
        proxy->links[0]->links[1] = proxy->links[1];
    else
        from = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
    proxy->stage = bp.m_stageCurrent;
    btDbvtProxy*& to = bp.m_stageRoots[bp.m_stageCurrent];
    proxy->links[0] = nullptr;
    proxy->links[1] = to;
    if (to) to->links[0] = proxy;
    to = proxy;
}
}  // namespace

// What btDbvtBroadphase::setAabb does for a box its tree leaf still holds (a collider standing
// still, or moved within the leaf's margin): the leaf and the pairs stay, the proxy keeps the
// box and joins the current stage's list at its head, and the update is counted. That is most
// colliders on most steps; anything else goes through setAabb itself.
void FootballDynamicsWorld::StillAabb(btBroadphaseProxy* handle, const btVector3& min,
                                      const btVector3& max, bool lonely) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    auto& bp = static_cast<btDbvtBroadphase&>(*m_broadphasePairCache);
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT ||
        !proxy->leaf->volume.Contain(btDbvtVolume::FromMM(min, max))) {
        if (lonely && bp.m_newpairs >= bp.getOverlappingPairCache()->getNumOverlappingPairs())
            LonelyAabb(proxy, min, max);
        else
            bp.setAabb(handle, min, max, m_dispatcher1);
        return;
    }
    ++bp.m_updates_call;
    Restage(bp, proxy, min, max);
}

// btDbvtBroadphase::setAabb for a volume whose layer meets none, less the search of both trees
// for the leaf's new pairs: the layer filter refuses every pair it finds, so the search adds
// none. It also counts what it finds (m_newpairs), and the end of the step's clean-up checks
// that many of the pairs, at least; the caller leaves the search out only when the count so far
// covers every pair there is. Each pair a later search adds counts one too, so then the
// clean-up checks all of them with or without this search's count, as before. The tree, the
// stages and the counters change as setAabb changes them.
void FootballDynamicsWorld::LonelyAabb(btDbvtProxy* proxy, const btVector3& min,
                                       const btVector3& max) {
    auto& bp = static_cast<btDbvtBroadphase&>(*m_broadphasePairCache);
    btDbvtVolume aabb = btDbvtVolume::FromMM(min, max);
    bool moved = false;
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT) {  // from the fixed set to the dynamic
        bp.m_sets[1].remove(proxy->leaf);
        proxy->leaf = bp.m_sets[0].insert(aabb, proxy);
        moved = true;
    } else {
        ++bp.m_updates_call;
        if (Intersect(proxy->leaf->volume, aabb)) {  // moving
            const btVector3 delta = min - proxy->m_aabbMin;
            btVector3 velocity(((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * bp.m_prediction);
            if (delta[0] < 0) velocity[0] = -velocity[0];
            if (delta[1] < 0) velocity[1] = -velocity[1];
            if (delta[2] < 0) velocity[2] = -velocity[2];
            if (bp.m_sets[0].update(proxy->leaf, aabb, velocity, gDbvtMargin)) {
                ++bp.m_updates_done;
                moved = true;
            }
        } else {  // teleported
            bp.m_sets[0].update(proxy->leaf, aabb);
            ++bp.m_updates_done;
            moved = true;
        }
    }
    Restage(bp, proxy, min, max);
    if (moved) bp.m_needcleanup = true;
}

void PhysicsWorld::Impl::Sync(const Vec3& gravity) {
    if (refilter) {
        for (auto& p : proxies) p->dirty = true;
        refilter = false;
    }
    for (auto& ptr : proxies) {
        ColliderProxy& p = *ptr;
        if (!p.built || p.dirty) {
            Build(p, gravity);
            continue;
        }
        const SceneObject& node = *p.collider->object();
        // A node whose world matrix has not been recomputed since it was last read has the same
        // pose: most colliders stand still between steps, and raycasts sync too.
        const std::uint64_t stamp = node.worldStamp();
        const bool moved = stamp == 0 || stamp != p.nodeStamp;
        Vec3 pos = p.position, scale = p.scale;
        Quat rot = p.rotation;
        if (moved) {
            NodePose(node, pos, rot, scale);
            p.nodeStamp = node.worldStamp();
        }
        if (scale != p.scale || node.layer() != p.layer || p.collider->isTrigger != p.trigger ||
            (p.body && p.body->isKinematic != p.kinematic)) {
            Build(p, gravity);
            continue;
        }
        if (btRigidBody* body = p.rigid()) {
            if (p.body->useGravity != p.gravity) {
                p.gravity = p.body->useGravity;
                SetGravityFlag(*body, p.gravity, gravity);
            }
            if (p.body->mass != p.mass && !p.kinematic) {
                p.mass = p.body->mass;
                const float mass = std::max(p.mass, kMinMass);
                btVector3 inertia(0, 0, 0);
                body->getCollisionShape()->calculateLocalInertia(mass, inertia);
                body->setMassProps(mass, inertia);
                body->updateInertiaTensor();
            }
        }
        if (moved && (pos != p.position || rot != p.rotation)) {
            // The game moved the node: teleport. A dynamic body keeps its velocity; a kinematic
            // one gets the velocity of its move, so it pushes what it runs into.
            const btTransform t(ToBt(rot), ToBt(pos));
            p.object->setWorldTransform(t);
            if (p.dynamic()) p.rigid()->setInterpolationWorldTransform(t);
            p.staticAabbValid = false;
            p.position = pos;
            p.rotation = rot;
        }
    }
}

void PhysicsWorld::Impl::DropPairs(std::uint32_t serial) {
    auto involves = [serial](const ColliderPair& p) { return p.a == serial || p.b == serial; };
    overlaps.erase(std::remove_if(overlaps.begin(), overlaps.end(), involves), overlaps.end());
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(), involves), contacts.end());
}

void RestoreFastBounces(const FootballDynamicsWorld& world) {
    // Below this approach speed nothing bounces (Bullet's own threshold).
    constexpr btScalar kRestitutionThreshold = 0.2f;
    const auto& manifolds = world.predictiveManifolds();
    for (int i = 0; i < manifolds.size(); ++i) {
        const btPersistentManifold& m = *manifolds[i];
        // Bullet makes these for the fast body (body 0) against what its path hits (body 1).
        auto* p = static_cast<ColliderProxy*>(m.getBody0()->getUserPointer());
        if (!p || !p->dynamic()) continue;
        for (int k = 0; k < m.getNumContacts(); ++k) {
            const btManifoldPoint& pt = m.getContactPoint(k);
            if (pt.getAppliedImpulse() <= 0) continue;
            const btVector3& n = pt.m_normalWorldOnB;  // from the obstacle towards the body
            const btScalar approach = p->velocityBefore.dot(n);
            if (approach >= -kRestitutionThreshold) break;
            const btScalar e = m.getBody0()->getRestitution() * m.getBody1()->getRestitution();
            btRigidBody& body = *p->rigid();
            btVector3 v = body.getLinearVelocity();
            v += n * (-e * approach - v.dot(n));
            body.setLinearVelocity(v);
            break;
        }
    }
}

// --- PhysicsWorld ---

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), impl_(std::make_unique<Impl>(layers_)), previous_(g_active) {
    impl_->world.setGravity(ToBt(gravity_));
    g_active = this;
    engine_.AddSubsystem(this);
    // A scene loaded before the world existed: take its enabled colliders now.
    if (Scene* scene = engine_.scene())
        for (const auto& root : scene->roots())
            for (Collider* c : root->GetComponentsInChildren<Collider>())
                if (c->IsActiveAndEnabled() && !c->world_) Register(*c);
}

PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveSubsystem(this);
    for (auto& p : impl_->proxies) {
        impl_->Remove(*p);
        p->collider->world_ = nullptr;
        p->collider->proxy_ = nullptr;
    }
    impl_->proxies.clear();
    if (g_active == this) g_active = previous_;
}

PhysicsWorld* PhysicsWorld::Active() {
    return g_active;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!LayerMatrix::Valid(a) || !LayerMatrix::Valid(b)) {
        DebugLog("layer collision " + std::to_string(a) + "/" + std::to_string(b) +
                 ": layers are 0-31; ignored");
        return;
    }
    if (layers_.Collide(a, b) == collide) return;
    layers_.Set(a, b, collide);
    impl_->refilter = true;  // existing pairs are filtered again at the next sync
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    impl_->world.setGravity(ToBt(g));
    for (auto& p : impl_->proxies)
        if (btRigidBody* body = p->rigid()) SetGravityFlag(*body, p->gravity, g);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync(gravity_);
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->proxies.size();
}

void PhysicsWorld::FixedStep(double dt) {
    Step(dt);
    CollectAndDispatchEvents();
}

void PhysicsWorld::Step(double dt) {
    Impl& im = *impl_;
    im.Sync(gravity_);
    for (auto& p : im.proxies)
        if (p->dynamic()) {
            p->before = p->object->getWorldTransform();
            p->velocityBefore = p->rigid()->getLinearVelocity();
        }
    im.world.stepSimulation(btScalar(dt), 0, btScalar(dt));  // exactly one step of dt
    RestoreFastBounces(im.world);
    ++steps_;
    for (auto& ptr : im.proxies) {
        ColliderProxy& p = *ptr;
        if (!p.dynamic()) continue;
        btRigidBody& body = *p.rigid();
        const btScalar linear = btScalar(1.0 / (1.0 + std::max(0.0f, p.body->drag) * dt));
        const btScalar angular = btScalar(1.0 / (1.0 + std::max(0.0f, p.body->angularDrag) * dt));
        body.setLinearVelocity(body.getLinearVelocity() * linear);
        body.setAngularVelocity(body.getAngularVelocity() * angular);
        SceneObject& node = *p.collider->object();
        const btTransform& t = body.getWorldTransform();
        node.SetPosition(FromBt(t.getOrigin()));
        node.SetRotation(FromBt(t.getRotation()));
        // Read back what the node holds, so round-off is not taken for a teleport.
        NodePose(node, p.position, p.rotation, p.scale);
        p.nodeStamp = node.worldStamp();
    }
}

void PhysicsWorld::SceneUnloading(Scene&) {
    layers_.Reset();
    impl_->refilter = true;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.world_ == this) return;
    if (c.world_) c.world_->Unregister(c);
    auto p = std::make_unique<ColliderProxy>();
    p->collider = &c;
    p->serial = nextSerial_++;
    c.world_ = this;
    c.serial_ = p->serial;
    c.proxy_ = p.get();
    impl_->bySerial[p->serial] = p.get();
    impl_->proxies.push_back(std::move(p));
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    Impl& im = *impl_;
    auto it = std::find_if(im.proxies.begin(), im.proxies.end(),
                           [&c](const auto& p) { return p->collider == &c; });
    if (it != im.proxies.end()) {
        ColliderProxy& p = **it;
        const bool carried = p.body != nullptr;
        im.Remove(p);
        im.bySerial.erase(p.serial);
        im.DropPairs(p.serial);
        im.proxies.erase(it);
        // Another collider of the object may carry the body now.
        if (carried)
            for (auto& q : im.proxies)
                if (q->collider->object() == c.object()) q->dirty = true;
    }
    c.world_ = nullptr;
    c.proxy_ = nullptr;
    c.serial_ = 0;
}

void PhysicsWorld::MarkDirty(Collider& c) {
    if (c.world_ == this && c.proxy_) c.proxy_->dirty = true;
}

void PhysicsWorld::BodyEnabled(Rigidbody& rb) {
    for (auto& p : impl_->proxies)
        if (p->collider->object() == rb.object()) p->dirty = true;
}

void PhysicsWorld::BodyDisabled(Rigidbody& rb) {
    // Let go of the body at once: it may be destroyed before the next step.
    for (auto& p : impl_->proxies) {
        if (p->body == &rb) impl_->Remove(*p);
        if (p->collider->object() == rb.object()) p->dirty = true;
    }
}

}  // namespace platform
