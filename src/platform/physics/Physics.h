#pragma once
// Physics queries and settings for game code, on the active physics world.
//
//   if (auto hit = Physics::Raycast(from, to - from, kUnlimitedRay, kAllLayers,
//                                   QueryTriggers::Collide))
//       if (hit->layer == 16 && hit->distance < 50.0f) { /* lane blocked */ }

#include <cstdint>
#include <optional>

#include "platform/physics/RaycastHit.h"

namespace platform {

class Physics {
  public:
    // See PhysicsWorld::Raycast. Without a physics world nothing is hit.
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = kUnlimitedRay,
                                             std::uint32_t layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace platform
