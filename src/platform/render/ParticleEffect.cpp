/*
 * Works out each particle afresh from the seed, the play count, its index and the elapsed time,
 * and keeps no particle state between pictures. Play records the start time, Sample turns the
 * clock into elapsed seconds, and SampleAt does the rest. Equal inputs therefore give equal
 * particles, and times may be asked for in any order. Randomness comes from Hash01, whose last
 * argument selects a separate draw for each property.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// A float, so the divisions by it below keep their fraction until they are floored or rounded up.
constexpr float kFireworkBurstSize = 60.0f;  // particles per rocket

// A well-mixed hash to [0, 1): the particles' "randomness" without touching the game's generator.
float Hash01(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    // The return keeps the top 24 bits, which a float holds exactly. Converting all 32 could round
    // up to 1.0 and leave the promised range.
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Position after t seconds with linear drag k and constant acceleration g.
Vec3 Ballistic(const Vec3& p0, const Vec3& v0, const Vec3& g, float k, float t) {
    // The drag formula divides by k, so almost no drag falls back to the plain parabola.
    if (k < 1e-4f) return p0 + v0 * t + 0.5f * g * t * t;
    // The starting velocity fades towards the terminal velocity g / k: gravity 9.8 with drag 1.2
    // settles at about 8.2 units per second downwards.
    const float e = (1.0f - std::exp(-k * t)) / k;
    return p0 + (v0 - g / k) * e + (g / k) * t;
}

}  // namespace

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

double ParticleEffect::Now() const {
    // Without an engine the clock stands at 0, so a playing effect stays at its first instant.
    return Engine::HasCurrent() ? Engine::Current().time().time : 0.0;
}

void ParticleEffect::Play() {
    playing_ = true;
    startTime_ = Now();
    // Feeds the hash seed in SampleAt, so each replay scatters its particles differently.
    ++plays_;
}

void ParticleEffect::Stop() {
    playing_ = false;
}

double ParticleEffect::ElapsedTime() const {
    return playing_ ? Now() - startTime_ : 0.0;
}

bool ParticleEffect::IsPlaying() const {
    if (!playing_) return false;
    // The last birth comes no later than emitDuration, and that particle then lives for lifetime:
    // 1.5 + 4 = 5.5 seconds with the defaults. The playing_ flag itself stays set after that.
    return loop || ElapsedTime() < static_cast<double>(emitDuration) + lifetime;
}

void ParticleEffect::Sample(std::vector<ParticleSample>& out) const {
    out.clear();
    if (!IsPlaying() || !object()) return;
    SampleAt(ElapsedTime(), object()->position(), out);
}

void ParticleEffect::SampleAt(double elapsed, const Vec3& origin,
                              std::vector<ParticleSample>& out) const {
    out.clear();
    const int count = std::clamp(particleCount, 0, kMaxParticles);
    if (count == 0 || lifetime <= 0.0f || palette.empty() || elapsed < 0.0) return;
    const float emit = std::max(emitDuration, 1e-3f);
    const Vec3 g(0.0f, -gravity, 0.0f);
    const std::uint32_t s = seed * 7919u + plays_;
    // A looping effect replays its emission cycle; particle i of cycle c gets its own draws.
    const double cycle = loop ? std::floor(elapsed / emit) : 0.0;
    for (int i = 0; i < count; ++i) {
        // Particles of earlier cycles may still be alive. With emit 1.5 and lifetime 4 the limit
        // is ceil(2.67) = 3, so the current cycle and three before it are visited.
        for (int back = 0; back <= (loop ? static_cast<int>(std::ceil(lifetime / emit)) : 0);
             ++back) {
            const double c = cycle - back;
            if (c < 0.0) break;
            // The step between cycles is far larger than kMaxParticles, so neighbouring cycles do
            // not share ids.
            const std::uint32_t id =
                static_cast<std::uint32_t>(i) + static_cast<std::uint32_t>(c) * 104729u;
            float birth = 0.0f;
            Vec3 p0 = origin, v0(0.0f);
            Vec4 color = palette[static_cast<std::size_t>(Hash01(s, id, 1) * palette.size()) %
                                 palette.size()];
            if (kind == Kind::Confetti) {
                // Each particle is born at a random point of its own slot of emit / count seconds,
                // which keeps the stream even: 400 over 1.5 seconds gives slots of 3.75 ms.
                birth = emit * (static_cast<float>(i) + Hash01(s, id, 2)) / count;
                p0 += Vec3((Hash01(s, id, 3) - 0.5f) * emitterSize.x,
                           (Hash01(s, id, 4) - 0.5f) * emitterSize.y,
                           (Hash01(s, id, 5) - 0.5f) * emitterSize.z);
                const float yaw = Hash01(s, id, 6) * 6.2831853f;
                // A spread of 1 allows a tilt of up to a quarter turn; 0.6 allows up to 54 degrees
                // from straight up.
                const float tilt = spread * Hash01(s, id, 7) * 1.5707963f;
                const float speed = startSpeed * (0.55f + 0.45f * Hash01(s, id, 8));
                v0 = speed * Vec3(std::sin(tilt) * std::cos(yaw), std::cos(tilt),
                                  std::sin(tilt) * std::sin(yaw));
            } else {
                // Fireworks: rockets burst in the air; each burst's sparks fly out radially.
                const std::uint32_t burst = static_cast<std::uint32_t>(i / kFireworkBurstSize);
                const int bursts =
                    std::max(1, static_cast<int>(std::ceil(count / kFireworkBurstSize)));
                // Hashes the burst number instead of the particle id here and for place and
                // colour, so all sparks of a rocket share them.
                birth = emit * (static_cast<float>(burst) + Hash01(s, burst, 20) * 0.5f) / bursts;
                p0 += Vec3((Hash01(s, burst, 21) - 0.5f) * emitterSize.x,
                           8.0f + Hash01(s, burst, 22) * 6.0f,
                           (Hash01(s, burst, 23) - 0.5f) * emitterSize.z);
                color = palette[static_cast<std::size_t>(Hash01(s, burst, 24) * palette.size()) %
                                palette.size()];
                // An even height u with a ring of radius sqrt(1 - u * u) spreads directions evenly
                // over the sphere; two random angles would crowd the poles. The max guards the
                // root against rounding below zero.
                const float u = Hash01(s, id, 9) * 2.0f - 1.0f;
                const float phi = Hash01(s, id, 10) * 6.2831853f;
                const float r = std::sqrt(std::max(0.0f, 1.0f - u * u));
                v0 = startSpeed * (0.8f + 0.2f * Hash01(s, id, 11)) *
                     Vec3(r * std::cos(phi), u, r * std::sin(phi));
            }
            const double age = elapsed - c * emit - birth;
            // Skips particles not yet born and those already dead, so out holds only live ones.
            if (age < 0.0 || age >= lifetime) continue;
            const float t = static_cast<float>(age);
            ParticleSample p;
            if (kind == Kind::Confetti) {
                // Paper reaches a slow terminal speed and flutters sideways.
                p.position = Ballistic(p0, v0, g, drag, t);
                const float phase = Hash01(s, id, 12) * 6.2831853f;
                p.position.x += 0.35f * std::sin(2.3f * t + phase);
                p.position.z += 0.35f * std::cos(1.9f * t + phase);
                p.angle = phase + t * (2.0f + 4.0f * Hash01(s, id, 13));
                p.size = size;
                // Full strength until the last 0.6 seconds, then a linear fade: 0.3 seconds before
                // the end alpha is halved.
                color.a *= Clamp01((lifetime - t) / 0.6f);
            } else {
                p.position = Ballistic(p0, v0, g * 0.25f, drag, t);
                p.size = size * (1.0f - 0.6f * t / lifetime);
                // The squared fade dims sparks early: at half their life they keep a quarter of
                // their alpha and 70% of their size.
                color.a *= Clamp01(1.0f - t / lifetime) * Clamp01(1.0f - t / lifetime);
            }
            p.color = color;
            out.push_back(p);
        }
    }
}

}  // namespace platform
