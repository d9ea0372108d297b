/*
 * Puts a confetti effect into the scene: a new child node comes first, then the effect component
 * on it, which Configure fills with fixed settings before the pointer goes back to the caller.
 */
#include "art/GoalParticles.h"

namespace art {

void GoalParticles::Configure(platform::ParticleEffect& e) {
    e.kind = platform::ParticleEffect::Kind::Confetti;
    e.particleCount = 700;
    e.emitDuration = 1.2f;
    e.lifetime = 4.5f;
    e.startSpeed = 13.0f;
    e.spread = 0.45f;
    e.gravity = 6.0f;
    e.drag = 1.4f;
    e.size = 0.26f;
    e.emitterSize = {3.0f, 0.5f, 10.0f};
    e.palette = {{1.0f, 0.85f, 0.1f, 1.0f},
                 {1.0f, 1.0f, 1.0f, 1.0f},
                 {0.95f, 0.2f, 0.25f, 1.0f},
                 {0.2f, 0.6f, 1.0f, 1.0f},
                 {0.3f, 0.9f, 0.4f, 1.0f}};
}

// Each call makes another child, so two calls on one parent leave two separate effects.
platform::ParticleEffect* GoalParticles::Add(platform::SceneObject& parent,
                                             const platform::Vec3& at) {
    platform::SceneObject* o = parent.CreateChild("Goal Particles");
    o->SetLayer(0);
    o->SetLocalPosition(at);
    auto* e = o->AddComponent<platform::ParticleEffect>();
    Configure(*e);
    return e;
}

}  // namespace art
