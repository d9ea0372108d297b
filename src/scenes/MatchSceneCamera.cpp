/*
 * Creates the match camera at its follow start pose, and one plain node for each preset pose,
 * which marks a position and rotation without a camera of its own.
 */
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "scenes/CameraRigLayout.h"
#include "scenes/MatchSceneBuilder.h"
#include "vocabulary/SceneNames.h"

namespace football {

using platform::SceneObject;

void MatchSceneBuilder::BuildCameraRig(SceneObject& parent, MatchSceneNodes& nodes) {
    SceneObject* rig = Node(parent, names::kCameraRig, {});
    const CameraPose start = CameraRigLayout::FollowStart();
    nodes.camera = Node(*rig, names::kMatchCamera, start.position);
    nodes.camera->SetRotation(start.Rotation());
    nodes.camera->AddComponent<platform::Camera>()->fieldOfView = CameraRigLayout::kFieldOfView;

    SceneObject* poses = Node(*rig, names::kCameraPoses, {});
    for (const CameraPose& p : CameraRigLayout::Presets()) {
        SceneObject* o = Node(*poses, p.name, p.position);
        o->SetRotation(p.Rotation());
        // Kept in the order of Presets(), so an index into this list names the same pose as in the
        // presets.
        nodes.cameraTransforms.push_back(o);
    }
}

}  // namespace football
