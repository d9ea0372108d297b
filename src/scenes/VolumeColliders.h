#pragma once
// Gives the objects the match scene builder made their physics: a collider per described
// volume, the ball's rigid body, and the layer collision matrix for the physics world.

#include "scenes/MatchSceneNodes.h"

namespace platform {
class Collider;
class PhysicsWorld;
}  // namespace platform

namespace football {

class VolumeColliders {
  public:
    // The collider the description gives, on the placed object.
    static platform::Collider* Attach(const PlacedVolume& volume);
    // Colliders on every volume of the match scene, and the ball's rigid body.
    static void AttachAll(const MatchSceneNodes& nodes);
    // Sets every pair of layers of the world as LayerCollisionMatrix says.
    static void ApplyLayerMatrix(platform::PhysicsWorld& world);
};

}  // namespace football
