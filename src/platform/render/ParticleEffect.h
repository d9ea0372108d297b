#pragma once
// A burst of particles at its object (confetti or fireworks for a goal). Play starts it, Stop
// ends it at once. Particles are a closed-form function of the time since Play, so nothing is
// simulated unless a renderer draws the effect (headless runs pay nothing), and the engine's
// random generator is never drawn from: the game's random sequence is the same with or without
// a window.

#include <cstdint>
#include <vector>

#include "platform/core/ListedComponent.h"
#include "platform/core/Math.h"

namespace platform {

struct ParticleSample {
    Vec3 position{0.0f};
    Vec4 color{1.0f};
    float size = 0.1f;   // scene units
    float angle = 0.0f;  // radians, spin of the quad around the view axis
};

class ParticleEffect : public ComponentOf<ParticleEffect, ListedComponent<ParticleEffect>> {
  public:
    enum class Kind { Confetti, Fireworks };

    Kind kind = Kind::Confetti;
    int particleCount = 400;    // at most kMaxParticles
    float emitDuration = 1.5f;  // seconds over which particles are born
    float lifetime = 4.0f;      // seconds a particle lives
    bool loop = false;          // keeps emitting until Stop
    float startSpeed = 9.0f;    // scene units per second
    float spread = 0.6f;        // 0 straight up, 1 a hemisphere
    float gravity = 9.8f;
    float drag = 1.2f;  // per second; confetti floats, sparks slow down
    float size = 0.22f;
    Vec3 emitterSize{6.0f, 0.0f, 2.0f};  // box the particles start in (centred on the node)
    std::vector<Vec4> palette{{0.95f, 0.2f, 0.2f, 1.0f},
                              {1.0f, 0.85f, 0.1f, 1.0f},
                              {0.2f, 0.55f, 1.0f, 1.0f},
                              {0.25f, 0.85f, 0.35f, 1.0f},
                              {1.0f, 1.0f, 1.0f, 1.0f}};
    std::uint32_t seed = 1;
    bool playOnAwake = false;

    static constexpr int kMaxParticles = 4096;

    void Play();
    void Stop();
    // True from Play until the last particle has died (or Stop), in game time.
    bool IsPlaying() const;
    // Game seconds since the last Play.
    double ElapsedTime() const;

    // The live particles at the current game time, in world space.
    void Sample(std::vector<ParticleSample>& out) const;
    // The same at a given time since Play, at a given emitter position (what Sample uses).
    void SampleAt(double elapsed, const Vec3& origin, std::vector<ParticleSample>& out) const;

    void Awake() override;

  private:
    double Now() const;

    bool playing_ = false;
    double startTime_ = 0.0;
    std::uint32_t plays_ = 0;
};

}  // namespace platform
