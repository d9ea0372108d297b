#include "platform/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// A sine that loops without a seam: a whole number of cycles in the clip.
std::shared_ptr<AudioClip> Sine(const std::string& name, double hz, double seconds, float level) {
    std::vector<float> s(static_cast<std::size_t>(seconds * AudioClip::kSampleRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] =
            level * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz *
                                                static_cast<double>(i) / AudioClip::kSampleRate));
    return AudioClip::FromFloat(name, s, 1);
}

void BuildSources(Engine& engine) {
    engine.RegisterScene(0, "S", [](Scene& s) {
        s.CreateObject("Crowd")->AddComponent<AudioSource>();
        s.CreateObject("Kick")->AddComponent<AudioSource>();
    });
    engine.LoadScene(0);
}

AudioSource* Source(Engine& engine, const char* name) {
    return engine.scene()->Find(name)->GetComponent<AudioSource>();
}

// Runs against whatever driver the machine has; with no sound card that is the dummy driver.
TEST(SdlAudio, TheDevicePullsTheMixWhileTheSourcesMoveOnByRealTime) {
    Engine engine;
    auto backend = std::make_unique<SdlAudioBackend>();
    SdlAudioBackend* sdl = backend.get();
    AudioSystem audio(engine, std::move(backend));
    ASSERT_TRUE(sdl->open()) << SDL_GetError();
    EXPECT_TRUE(audio.backend().MixesAhead());
    BuildSources(engine);
    AudioSource* kick = Source(engine, "Kick");
    kick->clip = Sine("kick", 441.0, 1.0, 0.25f);
    kick->Play();
    EXPECT_FALSE(audio.needsSteadyFrames());  // an idle menu may slow down with music on

    engine.Frame(1.0 / 60);
    EXPECT_NEAR(kick->time(), 1.0 / 60, 1e-4);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (sdl->mixedFrames() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(sdl->mixedFrames(), 0u);
}

// What SDL's disk driver wrote: interleaved stereo floats.
std::vector<float> ReadStream(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<float> samples;
    float x;
    while (in.read(reinterpret_cast<char*>(&x), sizeof x)) samples.push_back(x);
    return samples;
}

// Frames at about the window's pace, so the device's thread mixes while the game runs.
void PacedFrames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
        engine.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

struct Stream {
    std::size_t frames = 0;  // stereo frames in the file
    std::size_t first = 0;   // first and last frame with sound
    std::size_t last = 0;
    std::size_t longestQuiet = 0;  // the longest run of silence between them
    float peak = 0.0f;
    double Ms(std::size_t n) const {
        return 1000.0 * static_cast<double>(n) / AudioClip::kSampleRate;
    }
};

Stream Measure(const std::vector<float>& s) {
    Stream m;
    m.frames = s.size() / 2;
    auto quiet = [&s](std::size_t i) {
        return std::max(std::abs(s[2 * i]), std::abs(s[2 * i + 1])) < 1e-4f;
    };
    bool any = false;
    for (std::size_t i = 0; i < m.frames; ++i) {
        m.peak = std::max({m.peak, std::abs(s[2 * i]), std::abs(s[2 * i + 1])});
        if (quiet(i)) continue;
        if (!any) m.first = i;
        any = true;
        m.last = i;
    }
    std::size_t run = 0;
    for (std::size_t i = m.first; any && i <= m.last; ++i) {
        run = quiet(i) ? run + 1 : 0;
        m.longestQuiet = std::max(m.longestQuiet, run);
    }
    return m;
}

// A frame that takes a quarter of a second (a scene load, a hitch of the machine) must not cut
// the sound: SDL's disk driver writes what the device plays to a file at the device's pace.
TEST(SdlAudio, AStalledMainThreadLeavesNoGapInTheStream) {
    const std::string path = ::testing::TempDir() + "football-stalled-stream.f32";
    std::remove(path.c_str());
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", path);
    {
        Engine engine;
        auto backend = std::make_unique<SdlAudioBackend>();
        SdlAudioBackend* sdl = backend.get();
        AudioSystem audio(engine, std::move(backend));
        if (std::string(sdl->driver()) != "disk") GTEST_SKIP() << "SDL has no disk audio driver";
        BuildSources(engine);
        AudioSource* crowd = Source(engine, "Crowd");
        crowd->clip = Sine("crowd", 441.0, 1.0, 0.3f);
        crowd->loop = true;
        AudioSource* kick = Source(engine, "Kick");
        kick->clip = Sine("kick", 882.0, 0.1, 0.4f);
        auto frames = [&engine](int n) { PacedFrames(engine, n); };
        // On a busy machine the device's thread can fall behind the wall clock: wait for what
        // it has mixed, not for time, wherever the check needs the device to have moved on.
        auto mixedFor = [&](double ms) {
            const auto target = sdl->mixedFrames() +
                                static_cast<std::uint64_t>(ms / 1000.0 * AudioClip::kSampleRate);
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (sdl->mixedFrames() < target && std::chrono::steady_clock::now() < until)
                frames(1);
        };
        crowd->Play();
        frames(15);
        kick->Play();
        engine.Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // the stalled frame
        engine.Frame(0.25);
        frames(15);
        mixedFor(200.0);
        crowd->Stop();
        frames(10);
        mixedFor(100.0);
    }  // the device closes: the file is complete

    ASSERT_TRUE(std::ifstream(path, std::ios::binary)) << path;
    const std::vector<float> samples = ReadStream(path);
    const Stream m = Measure(samples);
    std::printf(
        "stalled stream: %.0f ms written, sound from %.0f to %.0f ms, longest silence "
        "%.2f ms, peak %.2f\n",
        m.Ms(m.frames), m.Ms(m.first), m.Ms(m.last), m.Ms(m.longestQuiet), m.peak);
    // The loop sounded from its start to its stop, stall included, without a gap longer than a
    // sine's zero crossing.
    EXPECT_GT(m.Ms(m.last - m.first), 250.0 + 200.0);
    EXPECT_LT(m.Ms(m.longestQuiet), 0.5);
    EXPECT_GT(m.peak, 0.5f);  // the kick over the loop was heard
    // After the stop the stream is silent again (the loop does not play on by itself).
    EXPECT_GT(m.Ms(m.frames - m.last), 50.0);
    std::remove(path.c_str());
}

// Music asked for before the window's first picture is made after it, and the device plays it
// from its first sample, not from where the game's clock had got to meanwhile.
TEST(SdlAudio, HeldMusicIsHeardFromItsFirstSampleOnceMade) {
    const std::string path = ::testing::TempDir() + "football-held-stream.f32";
    std::remove(path.c_str());
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", path);
    // A ramp that never crosses zero, so its first sample is found in the stream.
    std::vector<float> pcm(AudioClip::kSampleRate / 10);
    for (std::size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = 0.2f + 0.6f * static_cast<float>(i % 441) / 441.0f;
    int made = 0;
    {
        Engine engine;
        auto backend = std::make_unique<SdlAudioBackend>();
        SdlAudioBackend* sdl = backend.get();
        AudioSystem audio(engine, std::move(backend));
        if (std::string(sdl->driver()) != "disk") GTEST_SKIP() << "SDL has no disk audio driver";
        BuildSources(engine);
        AudioSource* music = Source(engine, "Crowd");
        music->clip = AudioClip::Deferred("music", pcm.size(), 1, [&] {
            ++made;
            return pcm;
        });
        auto frames = [&engine](int n) { PacedFrames(engine, n); };
        audio.HoldSynthesis(true);
        music->Play();
        frames(6);
        EXPECT_EQ(made, 0);
        audio.HoldSynthesis(false);
        const auto target = sdl->mixedFrames() + pcm.size() + AudioClip::kSampleRate / 10;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do frames(1);
        while (sdl->mixedFrames() < target && std::chrono::steady_clock::now() < until);
        EXPECT_EQ(made, 1);
    }

    ASSERT_TRUE(std::ifstream(path, std::ios::binary)) << path;
    const std::vector<float> samples = ReadStream(path);
    const Stream m = Measure(samples);
    ASSERT_GE(m.frames, m.first + pcm.size());
    // Every sample of the clip, from the first, on both sides (each kept as its nearest 16-bit
    // step).
    int wrong = 0;
    const float step = 0.5f * AudioClip::kSampleScale + 1e-6f;
    for (std::size_t i = 0; i < pcm.size(); ++i)
        for (int side = 0; side < 2; ++side)
            wrong += std::abs(samples[2 * (m.first + i) + side] - pcm[i]) > step;
    EXPECT_EQ(wrong, 0) << "first heard " << samples[2 * m.first] << ", clip starts " << pcm[0];
    std::remove(path.c_str());
}

}  // namespace
