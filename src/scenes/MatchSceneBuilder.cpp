/*
 * Runs the area builders in turn under one root node, each filling its part of a shared node
 * record, then adds colliders and sets up physics. The record is returned by value as the handle
 * to what was built.
 */
#include "scenes/MatchSceneBuilder.h"

#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/VolumeColliders.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneNames.h"

namespace football {

using platform::SceneObject;

MatchSceneNodes MatchSceneBuilder::Build(platform::Scene& scene, SceneObject* parent) {
    MatchSceneNodes nodes;
    nodes.root = parent ? parent->CreateChild(std::string(names::kMatchRoot))
                        : scene.CreateObject(std::string(names::kMatchRoot));
    BuildPitch(*nodes.root, nodes);
    BuildMarkers(*nodes.root, nodes);
    BuildSquads(*nodes.root, nodes);
    BuildPoses(*nodes.root, nodes);
    BuildCameraRig(*nodes.root, nodes);
    // Must follow the builders, since it works from the nodes they have recorded.
    VolumeColliders::AttachAll(nodes);
    // Without an active world the scene is still built, but layer rules and gravity are left
    // unset.
    if (platform::PhysicsWorld* world = platform::PhysicsWorld::Active()) {
        VolumeColliders::ApplyLayerMatrix(*world);
        world->SetGravity(platform::Vec3(0.0f, -pitch::kGravity, 0.0f));
    }
    return nodes;
}

SceneObject* MatchSceneBuilder::Node(SceneObject& parent, std::string_view name,
                                     const platform::Vec3& position, int layer) {
    SceneObject* o = parent.CreateChild(std::string(name));
    o->SetPosition(position);
    o->SetLayer(layer);
    return o;
}

// Pairs the new node with its description, so later steps can read the spec from the record.
PlacedVolume MatchSceneBuilder::Volume(SceneObject& parent, const VolumeDesc& spec) {
    return {Node(parent, spec.name, spec.centre, spec.layer), spec};
}

}  // namespace football
