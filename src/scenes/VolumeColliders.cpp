/*
 * Gives the placed volumes of a match scene their physics shapes and sets which layers collide.
 * AttachAll sends every volume through Attach, which turns its description into one collider, and
 * then makes the ball a moving body. ApplyLayerMatrix works on the physics world alone and doesn't
 * depend on the volumes.
 */
#include "scenes/VolumeColliders.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/LayerCollisionMatrix.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {

platform::Collider* VolumeColliders::Attach(const PlacedVolume& volume) {
    const VolumeDesc& s = volume.spec;
    platform::Collider* c = nullptr;
    switch (s.shape) {
        case VolumeShape::Box: {
            auto* box = volume.object->AddComponent<platform::BoxCollider>();
            box->size = s.size;
            c = box;
            break;
        }
        case VolumeShape::Sphere: {
            auto* sphere = volume.object->AddComponent<platform::SphereCollider>();
            // A sphere reads only the first component of size, as its radius.
            sphere->radius = s.size.x;
            c = sphere;
            break;
        }
        case VolumeShape::Capsule: {
            auto* capsule = volume.object->AddComponent<platform::CapsuleCollider>();
            capsule->radius = s.size.x;
            // The height includes both round ends, so it can't be less than twice the radius:
            // radius 0.5 with height 0.8 becomes 1.0, a sphere.
            capsule->height = std::max(s.size.y, 2.0f * s.size.x);
            c = capsule;
            break;
        }
    }
    // Common to all shapes; a new VolumeShape needs its own case above, or c is still null here.
    c->isTrigger = s.trigger;
    c->material = s.material;
    return c;
}

void VolumeColliders::AttachAll(const MatchSceneNodes& nodes) {
    Attach(nodes.ground);
    for (const auto* list : {&nodes.outOfPlay, &nodes.goalFrames, &nodes.goalNets})
        for (const PlacedVolume& v : *list) Attach(v);
    // Keeper volumes are wrapped differently, so each is repacked as a PlacedVolume first.
    for (const PlacedSideJump& s : nodes.keeperVolumes) Attach({s.object, s.spec.volume});
    for (const auto* squad : {&nodes.home, &nodes.away})
        for (const FootballerNodes& f : *squad) {
            Attach(f.volume);
            Attach(f.passBlocker);
        }
    Attach(nodes.ball);
    auto* body = nodes.ball.object->AddComponent<platform::Rigidbody>();
    body->mass = pitch::kBallMass;
    body->drag = pitch::kBallDrag;
    body->angularDrag = pitch::kBallAngularDrag;
    // Sweeps the fast ball along its path, so it can't skip through a thin collider between two
    // steps.
    body->continuousCollision = true;
}

void VolumeColliders::ApplyLayerMatrix(platform::PhysicsWorld& world) {
    for (int a = 0; a < layers::kCount; ++a)
        for (int b = a; b < layers::kCount; ++b)
            world.SetLayerCollision(a, b, LayerCollisionMatrix::Meet(a, b));
}

}  // namespace football
