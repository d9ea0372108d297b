// Ray casts, exact on the three primitives (in double precision, so a hit at 50 units reads 50),
// and the static Physics front.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace platform {
namespace {
using D3 = glm::dvec3;
constexpr double kInf = std::numeric_limits<double>::infinity();

// Entry distance of a ray (o, unit d) into a sphere at the origin; false from inside or on a miss.
bool RaySphere(const D3& o, const D3& d, double r, double& t, D3& n) {
    // With d of unit length the hit solves t² + 2bt + c = 0. From (0,0,-5) along +z with r = 1: b
    // = -5, c = 24, disc = 1, so t = 5 - 1 = 4 and n = (0,0,-1).
    const double b = glm::dot(o, d);
    const double c = glm::dot(o, o) - r * r;
    if (c <= 0) return false;
    const double disc = b * b - c;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    // The origin is outside here, so both roots share a sign: a negative one means the sphere lies
    // behind the ray.
    if (t < 0) return false;
    n = (o + d * t) / r;
    return true;
}

// Slab test: tmin is the latest entry over the axes, tmax the earliest exit, and the ray hits when
// entry comes no later than exit. With h = 1, from (-3,0.5,0) along +x, x gives 2 and 4 while y
// and z are parallel and within, so t = 2 and n = (-1,0,0).
bool RayBox(const D3& o, const D3& d, const D3& h, double& t, D3& n) {
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return false;
    double tmin = -kInf, tmax = kInf;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it either misses outright or
        // the axis sets no limit; dividing would give infinities or NaN.
        if (std::fabs(d[i]) < 1e-15) {
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        double t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
    }
    if (axis < 0 || tmin > tmax || tmin < 0) return false;
    t = tmin;
    n = D3(0.0);
    n[axis] = d[axis] > 0 ? -1.0 : 1.0;
    return true;
}

// Takes the nearest entry into the cylinder side or the two end spheres.
bool RayCapsule(const D3& o, const D3& d, double r, double halfLength, int axis, double& t, D3& n) {
    // From inside: the origin is within r of the segment.
    D3 closest(0.0);
    closest[axis] = std::clamp(o[axis], -halfLength, halfLength);
    if (glm::length(o - closest) <= r) return false;
    bool hit = false;
    t = kInf;
    D3 op = o, dp = d;
    op[axis] = 0;
    dp[axis] = 0;
    const double a = glm::dot(dp, dp);
    // Flattened onto the plane across the axis, dp is no longer unit length, so a stays in the
    // quadratic. Near zero the ray runs along the axis and can enter only through a cap.
    if (a > 1e-15) {
        const double b = glm::dot(op, dp), c = glm::dot(op, op) - r * r;
        const double disc = b * b - a * c;
        if (disc >= 0) {
            const double tc = (-b - std::sqrt(disc)) / a;
            // The cylinder is endless in this test, so a hit past the straight part is dropped and
            // left to the caps.
            if (tc >= 0 && std::fabs(o[axis] + d[axis] * tc) <= halfLength) {
                t = tc;
                n = (op + dp * tc) / r;
                hit = true;
            }
        }
    }
    // Whole spheres are enough: a ray reaching the half buried in the capsule has already entered
    // elsewhere at a smaller t.
    for (double end : {-halfLength, halfLength}) {
        D3 cap(0.0);
        cap[axis] = end;
        double ts;
        D3 ns;
        if (RaySphere(o - cap, d, r, ts, ns) && ts < t) {
            t = ts;
            n = ns;
            hit = true;
        }
    }
    return hit;
}

bool RayShape(const ColliderShape& s, const D3& o, const D3& d, double& t, D3& n) {
    switch (s.kind) {
        case ColliderShape::Kind::Sphere:
            return RaySphere(o, d, s.radius, t, n);
        case ColliderShape::Kind::Box:
            return RayBox(o, d, D3(s.halfExtents), t, n);
        case ColliderShape::Kind::Capsule:
            return RayCapsule(o, d, s.radius, s.halfLength, s.axis, t, n);
    }
    return false;
}
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    const double length = glm::length(D3(direction));
    // Written as negated comparisons so that NaN is refused too.
    if (!(length > 1e-12) || !(maxDistance > 0)) return std::nullopt;
    // Brings in nodes moved and colliders enabled since the last step, so the cast sees current
    // poses.
    SyncTransforms();
    const D3 o(origin), d = D3(direction) / length;
    // The limit is exclusive: the strict comparison below drops a hit at exactly this distance,
    // and on a tie keeps the collider registered earlier.
    double best = std::min<double>(maxDistance, kUnlimitedRay);
    const ColliderProxy* bestProxy = nullptr;
    D3 bestNormal(0.0);
    for (const auto& ptr : impl_->proxies) {
        const ColliderProxy& p = *ptr;
        if (!p.built || !p.collider->IsActiveAndEnabled()) continue;
        if (p.trigger && triggers == QueryTriggers::Ignore) continue;
        if (!(layerMask & LayerBit(p.layer))) continue;
        // The ray is moved into the shape's frame, where the conjugate of a unit quaternion is its
        // inverse. The offset is already scaled but not rotated, so it comes off after the
        // rotation. Nothing here scales the ray, so t stays in world units and compares across
        // colliders.
        const glm::dquat inv = glm::conjugate(glm::dquat(p.rotation));
        const D3 lo = inv * (o - D3(p.position)) - D3(p.offset);
        const D3 ld = inv * d;
        double t;
        D3 n;
        if (RayShape(p.shape, lo, ld, t, n) && t < best) {
            best = t;
            bestProxy = &p;
            bestNormal = glm::dquat(p.rotation) * n;
        }
    }
    if (!bestProxy) return std::nullopt;
    RaycastHit hit;
    hit.collider = bestProxy->collider;
    hit.layer = bestProxy->layer;
    hit.distance = static_cast<float>(best);
    hit.point = Vec3(o + d * best);
    hit.normal = Vec3(bestNormal);
    return hit;
}

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggers triggers) {
    PhysicsWorld* world = PhysicsWorld::Active();
    if (!world) return std::nullopt;
    return world->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Active())
        world->SetLayerCollision(a, b, !ignore);
    else
        DebugLog("IgnoreLayerCollision: no physics world; ignored");
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* world = PhysicsWorld::Active();
    // Without a world no pair counts as ignored.
    return world && !world->LayersCollide(a, b);
}

}  // namespace platform
