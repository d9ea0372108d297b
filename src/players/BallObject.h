#pragma once
// The ball's component: it can be carried by a node (a goalkeeper's hands, a throw-in taker's).
// While FollowParent is set the ball is put at ParentTransform every frame, whatever its rigid
// body does.

#include "platform/core/Component.h"

namespace football {

class MatchController;

class BallObject : public platform::ComponentOf<BallObject> {
  public:
    bool JustCollide = false;
    bool FollowParent = false;
    platform::SceneObject* ParentTransform = nullptr;

    void Start() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    MatchController* matchController = nullptr;
};

}  // namespace football
