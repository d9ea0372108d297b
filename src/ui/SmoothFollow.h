#pragma once
// The match camera rig: follows play (mode 0) or holds a preset pose chosen by positionID.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "vocabulary/CameraModes.h"

namespace football {

class SmoothFollow : public platform::ComponentOf<SmoothFollow> {
  public:
    // Far enough towards each goal that a ball in the goal mouth stays clear of the action
    // buttons on the right of the picture.
    static constexpr float kFollowMaxX = 53.0f;
    static constexpr float kLead = 5.0f;
    // Just above the low stand behind the near touch line: a ball on that line stays in the
    // middle of the picture rather than sinking under the bottom edge.
    static constexpr float kMinZ = -62.0f;

    platform::SceneObject* objectToFollow = nullptr;
    bool isActive = false;
    int positionID = 0;
    std::vector<platform::SceneObject*> cameraTransforms;
    platform::Vec3 initialPosition{0.0f};
    platform::Quat initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Vec3 tempPosition{0.0f};
    platform::Quat tempRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float speed = 2.0f;
    float initialZ = 0.0f;

    void Start() override;
    // Cameras move after everything else has moved this frame.
    void LateUpdate() override;
    // Places the camera on cameraTransforms[id] at once (the index is not reduced by one).
    void SetInitialPositionByID(int id);
    // Back to following, from the rest position (what callers of mode 0 do).
    void ReturnToFollow();

    // The point mode 0 pulls the camera towards, for a followed object at (x, z).
    platform::Vec3 FollowGoal(float x, float z, bool isHomeBall) const;

    void RemapReferences(const platform::CloneMap& map) override;

  private:
    void Hold(const platform::SceneObject& pose);
};

}  // namespace football
