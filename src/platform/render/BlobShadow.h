#pragma once
// A soft round shadow on the ground under an object (footballers, the ball): cheaper than a
// shadow map and readable from the match camera. It fades and shrinks as the object rises.

#include "platform/core/ListedComponent.h"

namespace platform {

class BlobShadow : public ComponentOf<BlobShadow, ListedComponent<BlobShadow>> {
  public:
    float radius = 0.6f;      // scene units at ground contact
    float strength = 0.55f;   // darkness at the centre, 0..1
    float groundY = 0.0f;     // height of the ground the shadow lies on
    float fadeHeight = 6.0f;  // height above the ground at which the shadow is gone
    // Added to the node's height to find the object's lowest point: -1 on a footballer whose node
    // is held at y = 1, minus the radius on the ball.
    float heightOffset = 0.0f;
};

}  // namespace platform
