#pragma once
// What OnCollisionEnter tells each side of a new contact between a rigid body and a solid
// collider.

#include "platform/core/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, if it has one
    Vec3 point{0.0f};                // world contact point
    Vec3 normal{0.0f};               // unit normal pointing from the other collider to this one
    Vec3 relativeVelocity{0.0f};     // velocity of the other side relative to this one

    SceneObject* object() const;  // the other collider's scene object
};

}  // namespace platform
