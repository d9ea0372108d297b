// Physics events: which pairs overlap or touch after a step, and their safe delivery.
#include <algorithm>
#include <iterator>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {
namespace {

// A point this close (or pushed apart by the solver) counts as touching.
constexpr btScalar kTouchSlop = 0.001f;

ColliderProxy* ProxyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderProxy*>(o->getUserPointer()) : nullptr;
}

ColliderPair MakePair(const ColliderProxy& x, const ColliderProxy& y) {
    return x.serial < y.serial ? ColliderPair{x.serial, y.serial}
                               : ColliderPair{y.serial, x.serial};
}

void SortUnique(std::vector<ColliderPair>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// Collects every trigger a fast body's sphere passed through during the step.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    TriggerSweep(const ColliderProxy& self, const LayerFilter& filter,
                 std::vector<ColliderPair>& out)
        : self(self), filter(filter), out(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderProxy* other =
            ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return other && other->trigger && filter.Wanted(self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        if (const ColliderProxy* other = ProxyOf(r.m_hitCollisionObject))
            out.push_back(MakePair(self, *other));
        return m_closestHitFraction;  // keep collecting: every volume crossed counts
    }
    const ColliderProxy& self;
    const LayerFilter& filter;
    std::vector<ColliderPair>& out;
};

// One manifold's verdict: a trigger pair overlaps only at a negative distance; a solid pair
// with a moving body touches at its closest point within the slop (or one the solver pushed).
// Predictive manifolds only ever report touches.
void ScanManifold(const btPersistentManifold& m, bool predictive, StepContacts& out) {
    const ColliderProxy* x = ProxyOf(m.getBody0());
    const ColliderProxy* y = ProxyOf(m.getBody1());
    if (!x || !y || m.getNumContacts() == 0) return;
    const ColliderPair pair = MakePair(*x, *y);
    if (x->trigger || y->trigger) {
        if (predictive) return;
        for (int i = 0; i < m.getNumContacts(); ++i)
            if (m.getContactPoint(i).getDistance() < 0) {
                out.overlapping.push_back(pair);
                return;
            }
        return;
    }
    if (!x->dynamic() && !y->dynamic()) return;
    if (!predictive) out.present.push_back(pair);
    int best = -1;
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& pt = m.getContactPoint(i);
        const bool touch = pt.getDistance() <= kTouchSlop || pt.getAppliedImpulse() > 0;
        if (touch && (best < 0 || pt.getDistance() < m.getContactPoint(best).getDistance()))
            best = i;
    }
    if (best < 0) return;
    const btManifoldPoint& pt = m.getContactPoint(best);
    ContactInfo info;
    info.pair = pair;
    info.point = FromBt(pt.m_positionWorldOnB);
    // Bullet's normal points from body 1 to body 0; ours from pair.b to pair.a.
    info.normalOnB = FromBt(pt.m_normalWorldOnB) * (pair.a == x->serial ? 1.0f : -1.0f);
    out.touching.push_back(info);
}

// A fast body can cross a thin volume between two steps: sweep its path for triggers.
void SweepFastBodies(PhysicsWorld::Impl& im, std::vector<ColliderPair>& overlapping) {
    for (auto& ptr : im.proxies) {
        const ColliderProxy& p = *ptr;
        if (!p.dynamic() || !p.body->continuousCollision) continue;
        const btTransform& after = p.object->getWorldTransform();
        const btVector3 offset = after.getBasis() * ToBt(p.offset);
        btTransform from(btQuaternion::getIdentity(),
                         p.before.getOrigin() + p.before.getBasis() * ToBt(p.offset));
        btTransform to(btQuaternion::getIdentity(), after.getOrigin() + offset);
        if ((to.getOrigin() - from.getOrigin()).length() <= p.shape.InnerRadius()) continue;
        btSphereShape sphere(p.shape.BoundingRadius());
        TriggerSweep sweep(p, im.filter, overlapping);
        im.world.convexSweepTest(&sphere, from, to, sweep);
    }
}

void CollectContacts(PhysicsWorld::Impl& im, StepContacts& now) {
    now.clear();
    for (int i = 0; i < im.dispatcher.getNumManifolds(); ++i)
        ScanManifold(*im.dispatcher.getManifoldByIndexInternal(i), false, now);
    const auto& predictive = im.world.predictiveManifolds();
    for (int i = 0; i < predictive.size(); ++i) ScanManifold(*predictive[i], true, now);
    SweepFastBodies(im, now.overlapping);

    SortUnique(now.overlapping);
    std::sort(now.touching.begin(), now.touching.end(),
              [](const ContactInfo& a, const ContactInfo& b) { return a.pair < b.pair; });
    now.touching.erase(
        std::unique(now.touching.begin(), now.touching.end(),
                    [](const ContactInfo& a, const ContactInfo& b) { return a.pair == b.pair; }),
        now.touching.end());
    SortUnique(now.present);
}

// Events against the previous step, in delivery order: exits, enters, stays, then new contacts.
// Afterwards the world remembers this step's overlaps and contacts (and `now` holds the lists
// they replaced, to be filled again next step).
void DiffAgainstLastStep(PhysicsWorld::Impl& im, StepContacts& now,
                         std::vector<PendingEvent>& events) {
    events.clear();
    auto add = [&events](EventKind kind, const ColliderPair& pair) {
        PendingEvent e{kind, ContactInfo{}};
        e.contact.pair = pair;
        events.push_back(e);
    };
    std::vector<ColliderPair>& diff = im.scratch.diff;
    diff.clear();
    std::set_difference(im.overlaps.begin(), im.overlaps.end(), now.overlapping.begin(),
                        now.overlapping.end(), std::back_inserter(diff));
    for (const auto& pair : diff) add(EventKind::Exit, pair);
    diff.clear();
    std::set_difference(now.overlapping.begin(), now.overlapping.end(), im.overlaps.begin(),
                        im.overlaps.end(), std::back_inserter(diff));
    for (const auto& pair : diff) add(EventKind::Enter, pair);
    diff.clear();
    std::set_intersection(now.overlapping.begin(), now.overlapping.end(), im.overlaps.begin(),
                          im.overlaps.end(), std::back_inserter(diff));
    for (const auto& pair : diff) add(EventKind::Stay, pair);

    std::vector<ColliderPair>& nextContacts = im.scratch.nextContacts;
    nextContacts.clear();
    for (const ContactInfo& c : now.touching) {
        nextContacts.push_back(c.pair);
        if (!std::binary_search(im.contacts.begin(), im.contacts.end(), c.pair))
            events.push_back(PendingEvent{EventKind::Collision, c});
    }
    // A pair stays in contact (no new enter) while Bullet keeps its contact points.
    std::set_intersection(im.contacts.begin(), im.contacts.end(), now.present.begin(),
                          now.present.end(), std::back_inserter(nextContacts));
    SortUnique(nextContacts);
    im.overlaps.swap(now.overlapping);
    im.contacts.swap(nextContacts);
}

Collision CollisionSeenBy(const ColliderProxy& self, const ColliderProxy& other,
                          const ContactInfo& contact, bool selfIsA) {
    Collision collision;
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    collision.point = contact.point;
    collision.normal = selfIsA ? contact.normalOnB : -contact.normalOnB;
    const Vec3 vs = self.rigid() ? FromBt(self.rigid()->getLinearVelocity()) : Vec3(0.0f);
    const Vec3 vo = other.rigid() ? FromBt(other.rigid()->getLinearVelocity()) : Vec3(0.0f);
    collision.relativeVelocity = vo - vs;
    return collision;
}

void Notify(Component& target, EventKind kind, Collider& other, const Collision& collision) {
    switch (kind) {
        case EventKind::Exit:
            target.OnTriggerExit(other);
            break;
        case EventKind::Enter:
            target.OnTriggerEnter(other);
            break;
        case EventKind::Stay:
            target.OnTriggerStay(other);
            break;
        case EventKind::Collision:
            target.OnCollisionEnter(collision);
            break;
    }
}

// Handlers may move, enable, disable or destroy anything: every delivery looks its two
// colliders up again by serial and checks they are still live.
void Deliver(PhysicsWorld::Impl& im, const std::vector<PendingEvent>& events) {
    std::vector<Component*>& targets = im.scratch.targets;  // refilled for each delivery
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            const std::uint32_t selfSerial = side == 0 ? e.contact.pair.a : e.contact.pair.b;
            const std::uint32_t otherSerial = side == 0 ? e.contact.pair.b : e.contact.pair.a;
            auto live = [&]() -> bool {
                const ColliderProxy* s = im.Find(selfSerial);
                const ColliderProxy* o = im.Find(otherSerial);
                return s && o && s->collider->IsActiveAndEnabled() &&
                       o->collider->IsActiveAndEnabled() &&
                       !s->collider->object()->pendingDestroy() &&
                       !o->collider->object()->pendingDestroy();
            };
            if (!live()) break;
            ColliderProxy& self = *im.Find(selfSerial);
            ColliderProxy& other = *im.Find(otherSerial);
            const Collision collision = e.kind == EventKind::Collision
                                            ? CollisionSeenBy(self, other, e.contact, side == 0)
                                            : Collision{};
            Collider* otherCollider = other.collider;
            targets.clear();
            for (const auto& c : self.collider->object()->components()) targets.push_back(c.get());
            for (Component* t : targets) {
                if (!live()) break;
                if (!t->IsActiveAndEnabled()) continue;
                Notify(*t, e.kind, *otherCollider, collision);
            }
        }
    }
}

}  // namespace

void PhysicsWorld::CollectAndDispatchEvents() {
    Impl& im = *impl_;
    EventScratch& scratch = im.scratch;
    CollectContacts(im, scratch.now);
    DiffAgainstLastStep(im, scratch.now, scratch.events);
    // Handlers never step the world, so the events list is not refilled under the delivery.
    Deliver(im, scratch.events);
}

}  // namespace platform
