#pragma once
// Authors the match part of the game scene in code: the pitch with its colliders, the ball, the
// marker nodes, both squads with their formation nodes, the poses outside play and the camera
// rig, all under one parent. Game components are added by their owners afterwards, from the
// nodes returned. One source file per area: MatchScenePitch.cpp, MatchSceneSquads.cpp,
// MatchScenePoses.cpp, MatchSceneCamera.cpp.

#include <string_view>

#include "platform/core/Math.h"
#include "scenes/MatchSceneNodes.h"
#include "scenes/VolumeDesc.h"

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class MatchSceneBuilder {
  public:
    // Builds everything under parent (null: a new root named names::kMatchRoot), with colliders
    // and the ball's rigid body; sets the layer matrix of the active physics world, if any.
    static MatchSceneNodes Build(platform::Scene& scene, platform::SceneObject* parent);

    static void BuildPitch(platform::SceneObject& parent, MatchSceneNodes& nodes);
    static void BuildMarkers(platform::SceneObject& parent, MatchSceneNodes& nodes);
    static void BuildSquads(platform::SceneObject& parent, MatchSceneNodes& nodes);
    static void BuildPoses(platform::SceneObject& parent, MatchSceneNodes& nodes);
    static void BuildCameraRig(platform::SceneObject& parent, MatchSceneNodes& nodes);

    // A child of parent at a world position, on a layer.
    static platform::SceneObject* Node(platform::SceneObject& parent, std::string_view name,
                                       const platform::Vec3& position, int layer = 0);
    // A child made for a collider: named, placed and layered as its description says.
    static PlacedVolume Volume(platform::SceneObject& parent, const VolumeDesc& spec);
};

}  // namespace football
