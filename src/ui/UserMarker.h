#pragma once
// Marks on the grass the footballer the user steers and, while a pass is pending, the team-mate
// the pass would go to; tints the user's side's name labels so they read apart from the
// opponents'. Runs after every footballer has moved.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace football {

class PlayerController;

class UserMarker : public platform::ComponentOf<UserMarker> {
  public:
    static constexpr platform::Vec4 kUserLabelColour{1.0f, 0.72f, 0.96f, 1.0f};
    static constexpr platform::Vec4 kOpponentLabelColour{1.0f, 1.0f, 1.0f, 1.0f};

    platform::SceneObject* userRing = nullptr;  // set in the scene; start hidden
    platform::SceneObject* passTargetRing = nullptr;
    float groundHeight = 0.03f;  // height of the rings over the grass

    int ExecutionOrder() const override { return 50; }
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Whose feet the rings lie at after the last frame step (null: hidden).
    PlayerController* marked() const { return marked_; }
    PlayerController* passTarget() const { return passTarget_; }

    // The team-mate a pass by the user's footballer would go to now: the one along the
    // joystick's aim, else nobody.
    static PlayerController* PendingPassTarget();

  private:
    static void Place(platform::SceneObject* ring, const PlayerController* at, float height);
    void TintLabels();

    PlayerController* marked_ = nullptr;
    PlayerController* passTarget_ = nullptr;
};

}  // namespace football
