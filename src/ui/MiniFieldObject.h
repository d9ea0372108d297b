#pragma once
// A dot on the minimap: while a half is being played it mirrors the pitch position of one
// footballer or the ball, in the minimap's own layout units (see content/MinimapLayout.h).
// Between halves it stays where it last was.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

namespace football {

class MatchController;

class MiniFieldObject : public platform::ComponentOf<MiniFieldObject> {
  public:
    platform::SceneObject* TargetObjectTransform = nullptr;
    MatchController* matchController = nullptr;

    void Start() override;
    void Update() override;

    // The dot's local position for a target at this local pitch position.
    static platform::Vec3 DotPosition(const platform::Vec3& target);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
