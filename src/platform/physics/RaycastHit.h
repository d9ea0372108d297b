#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    int layer = 0;          // layer of the collider's object
    float distance = 0.0f;  // from the ray's origin to point
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // surface normal at point
};

// Whether a ray cast reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr float kUnlimitedRay = 10000.0f;  // longer than any scene

inline constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

}  // namespace platform
