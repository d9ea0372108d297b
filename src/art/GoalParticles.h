#pragma once
// The goal's burst of confetti and sparks, played behind the goal that was scored in.

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEffect.h"

namespace art {

class GoalParticles {
  public:
    // The confetti settings: a short wide burst in the stadium's colours.
    static void Configure(platform::ParticleEffect& effect);
    // A child of parent carrying the configured effect, at local position at.
    static platform::ParticleEffect* Add(platform::SceneObject& parent, const platform::Vec3& at);
};

}  // namespace art
