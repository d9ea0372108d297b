#pragma once
// While the ball is out of the match camera's picture, an arrow at the picture's edge points to
// where it is. The component sits on a HUD node that fills the screen; the arrow is its child.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Image;
}

namespace football {

class BallEdgeArrow : public platform::ComponentOf<BallEdgeArrow> {
  public:
    platform::Image* arrow = nullptr;  // the child image; shown only while needed
    platform::Sprite pointRight;       // flipped for the left edge
    platform::Sprite pointUp;          // flipped for the bottom edge
    float inset = 34.0f;               // canvas units between the arrow's centre and the edge

    // After the camera has moved.
    int ExecutionOrder() const override { return 60; }
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

    bool showing() const;
};

}  // namespace football
