#pragma once
// The set of the trophy ceremony: a stage with steps for the champions, a backdrop of sponsor
// boards with a CHAMPIONS banner, the trophy on a plinth at the front and confetti cannons.
// The stage's top is 0.6 units above the grass; it is built facing -z (towards the camera of
// the ceremony pose) around the node it is built under.

#include "platform/core/Scene.h"

namespace art {

class CeremonyScenery {
  public:
    static constexpr float kStageHeight = 0.6f;
    static constexpr float kStageWidth = 14.0f;
    static constexpr float kStageDepth = 5.0f;

    static platform::SceneObject* Build(platform::Scene& scene, platform::SceneObject* parent);
};

}  // namespace art
