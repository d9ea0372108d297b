#include "platform/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

// Runs against whatever driver the machine has; with no sound card that is the dummy driver.
TEST(SdlAudio, QueuesTheMixAheadOfTheDeviceAndStopsAtTheTarget) {
    Engine engine;
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    AudioSystem audio(engine, std::move(backend));
    ASSERT_TRUE(sdl->open()) << SDL_GetError();
    engine.RegisterScene(0, "S",
                         [](Scene& s) { s.CreateObject("Kick")->AddComponent<AudioSource>(); });
    engine.LoadScene(0);
    AudioSource* kick = engine.scene()->Find("Kick")->GetComponent<AudioSource>();
    std::vector<float> samples(AudioClip::kSampleRate, 0.25f);
    kick->clip = AudioClip::FromFloat("kick", samples, 1);
    kick->Play();

    engine.Frame(1.0 / 60);
    const std::size_t queued = sdl->queuedFrames();
    EXPECT_GT(queued, 0u);
    EXPECT_LE(queued, SdlAudioBackend::kQueuedFrames);
    EXPECT_GT(kick->time(), 0.0);
    engine.Frame(1.0 / 60);
    EXPECT_LE(sdl->queuedFrames(), SdlAudioBackend::kQueuedFrames);
}

}  // namespace
