/*
 * Drives the camera object from LateUpdate: positionID picks between easing after a followed
 * object, panning in x, restoring a stored view and snapping to a preset pose. Start has to run
 * before following begins, because it captures the rest position, depth and rotation that the
 * follow mode reads back. While isActive is false, LateUpdate moves nothing, but the two direct
 * placement methods still work.
 */
#include "ui/SmoothFollow.h"

#include <algorithm>
#include <string>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace football {

using platform::Vec3;

namespace {
constexpr float kPanOffsetX = 12.0f;
constexpr float kPanSlowdown = 12.0f;
}  // namespace

void SmoothFollow::Start() {
    initialPosition = object()->position();
    initialZ = initialPosition.z;
    initialRotation = object()->rotation();
}

Vec3 SmoothFollow::FollowGoal(float x, float z, bool isHomeBall) const {
    // The lead is added after the clamp, so the goal can pass kFollowMaxX: x = 60 clamps to 53,
    // then becomes 58 with a home ball or 48 otherwise.
    const float gx = std::clamp(x, -kFollowMaxX, kFollowMaxX) + (isHomeBall ? kLead : -kLead);
    const float gz = std::max(z + initialZ, kMinZ);
    return {gx, object()->position().y, gz};
}

void SmoothFollow::Hold(const platform::SceneObject& pose) {
    object()->SetPosition(pose.position());
    object()->SetRotation(pose.rotation());
}

void SmoothFollow::LateUpdate() {
    if (!isActive) return;
    const float dt = platform::GameTime().DeltaTime();
    if (positionID == camera_mode::kFollow) {
        if (!objectToFollow) return;
        // The cap at 1 makes a long frame land on the goal instead of overshooting it; speed 2
        // with dt 0.02 covers 4% of the gap.
        const float t = platform::Clamp01(speed * dt);
        const Vec3 target = objectToFollow->position();
        const bool homeBall = MatchController::instance && MatchController::instance->IsHomeBall;
        const Vec3 goal = FollowGoal(target.x, target.z, homeBall);
        Vec3 p = object()->position();
        p.x = platform::Lerp(p.x, goal.x, t);
        p.z = platform::Lerp(p.z, goal.z, t);
        object()->SetPosition(p);
        object()->SetRotation(initialRotation);
    } else if (positionID == camera_mode::kIntroPan) {
        // Entry 3 is mode 4 less one.
        if (cameraTransforms.size() < 4 || !cameraTransforms[3]) return;
        const float t = platform::Clamp01(speed * dt / kPanSlowdown);
        Vec3 p = object()->position();
        p.x = platform::Lerp(p.x, cameraTransforms[3]->position().x - kPanOffsetX, t);
        object()->SetPosition(p);
    } else if (positionID == camera_mode::kHeldView) {
        object()->SetPosition(tempPosition);
        object()->SetRotation(tempRotation);
    } else if (positionID >= 1 && positionID <= static_cast<int>(cameraTransforms.size())) {
        if (auto* pose = cameraTransforms[static_cast<std::size_t>(positionID - 1)]) Hold(*pose);
    }
    // Any other mode leaves the camera where it is.
}

void SmoothFollow::SetInitialPositionByID(int id) {
    if (id < 0 || id >= static_cast<int>(cameraTransforms.size()) ||
        !cameraTransforms[static_cast<std::size_t>(id)]) {
        platform::DebugLog("SmoothFollow: no camera pose " + std::to_string(id) +
                           "; the camera stays where it is");
        return;
    }
    // positionID stays as it was, so an active LateUpdate may move the camera again.
    Hold(*cameraTransforms[static_cast<std::size_t>(id)]);
}

void SmoothFollow::ReturnToFollow() {
    positionID = camera_mode::kFollow;
    // Rotation comes back with the next active follow step.
    object()->SetPosition(initialPosition);
}

void SmoothFollow::RemapReferences(const platform::CloneMap& map) {
    map.Remap(objectToFollow);
    map.Remap(cameraTransforms);
}

}  // namespace football
