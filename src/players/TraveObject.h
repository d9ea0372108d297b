#pragma once
// The goal frame's component (posts and crossbar): the ball hitting it plays the frame-hit
// sound, once per new contact. The bounce itself is the physics engine's.

#include "platform/core/Component.h"

namespace football {

class TraveObject : public platform::ComponentOf<TraveObject> {
  public:
    static constexpr int kFrameHitSoundSource = 6;

    void OnCollisionEnter(const platform::Collision& collision) override;
};

}  // namespace football
