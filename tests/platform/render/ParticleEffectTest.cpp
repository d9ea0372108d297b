/*
 * Checks when a particle effect plays and which particles it yields, without drawing any. Play and
 * Stop switch it, engine frames move its clock, and SampleAt gives the particles for a chosen time
 * and origin without running frames. The fixture sets one second of emission and two of lifetime,
 * so a run lasts three seconds of game time.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/ParticleEffect.h"

using namespace platform;

namespace {

struct Particles : ::testing::Test {
    Engine engine{42};
    ParticleEffect* fx = nullptr;
    void SetUp() override {
        engine.RegisterScene(0, "S", [](Scene&) {});
        engine.LoadScene(0);
        fx = engine.scene()->CreateObject("goal fx")->AddComponent<ParticleEffect>();
        fx->emitDuration = 1.0f;
        fx->lifetime = 2.0f;
    }
    // Steps of 0.02 s make 50 frames a second. Adding 0.5 rounds the count, so a product landing
    // just under a whole number does not lose a frame.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5); ++i) engine.Frame(0.02);
    }
};

TEST_F(Particles, PlaysForEmissionPlusLifetimeOfGameTimeAndStopEndsAtOnce) {
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
    // 145 frames reach 2.9 s, just short of the 3 s total; the next 10 pass it at 3.1 s.
    Run(2.9);
    EXPECT_TRUE(fx->IsPlaying());
    Run(0.2);
    EXPECT_FALSE(fx->IsPlaying());

    fx->Play();
    engine.time().scale = 0.0;  // paused: the effect waits with the game
    Run(10.0);
    EXPECT_TRUE(fx->IsPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    std::vector<ParticleSample> out;
    fx->Sample(out);
    EXPECT_TRUE(out.empty());
}

TEST_F(Particles, SamplingIsRepeatableAndNeverDrawsFromTheGameGenerator) {
    for (auto kind : {ParticleEffect::Kind::Confetti, ParticleEffect::Kind::Fireworks}) {
        fx->kind = kind;
        fx->Play();
        // A copy of the generator's state, taken after Play so that only the sampling is measured.
        // Had sampling drawn a number, the next values from the copy and the engine would differ.
        Random before = engine.random();
        std::vector<ParticleSample> a, b;
        fx->SampleAt(0.8, {1, 0, 2}, a);
        fx->SampleAt(0.8, {1, 0, 2}, b);
        ASSERT_FALSE(a.empty());
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(before.NextU64(), engine.random().NextU64());
        // Particles are born over the emission time: more alive later in it.
        std::vector<ParticleSample> early;
        fx->SampleAt(0.1, {1, 0, 2}, early);
        EXPECT_LT(early.size(), a.size());
    }
}

TEST_F(Particles, ConfettiRisesThenFallsBackAndEveryParticleDiesAfterItsLifetime) {
    fx->particleCount = 50;
    std::vector<ParticleSample> out;
    fx->SampleAt(1.0, {0, 0, 0}, out);
    float top = 0;
    for (const auto& p : out) top = std::max(top, p.position.y);
    EXPECT_GT(top, 1.0f);
    // The last particles are born at 1 s and live 2 s, so just past 3 s none is left. The vector
    // still held the earlier sample, so this also shows that SampleAt replaces its contents.
    fx->SampleAt(3.0 + 1e-3, {0, 0, 0}, out);
    EXPECT_TRUE(out.empty());
    fx->particleCount = 1 << 30;  // clamped, not allocated
    fx->SampleAt(0.5, {0, 0, 0}, out);
    EXPECT_LE(out.size(), static_cast<std::size_t>(ParticleEffect::kMaxParticles));
}

}  // namespace
