#pragma once
// The ball's component. It reports goals and balls leaving the pitch to MatchController by the
// layer of the trigger volume the ball enters (game/SceneLayers.h), once per stoppage
// (JustCollide), and it can be carried: while FollowParent is set the ball is put at
// ParentTransform every frame, whatever its rigid body does.

#include "platform/core/Component.h"

namespace platform {
class Collider;
}

namespace football {

class MatchController;

class BallObject : public platform::ComponentOf<BallObject> {
  public:
    // Set when an event is reported; cleared by MatchController when play restarts. While set,
    // further volumes are ignored.
    bool JustCollide = false;
    bool FollowParent = false;
    platform::SceneObject* ParentTransform = nullptr;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    MatchController* matchController = nullptr;
};

}  // namespace football
