#include <gtest/gtest.h>

#include <cmath>

#include "art/GameSounds.h"
#include "art/SoundMeter.h"
#include "platform/audio/AudioClip.h"

using art::Pcm;

TEST(GameSounds, SevenSoundsInSourceOrderWithSensibleLengths) {
    const auto sounds = art::GenerateGameSounds();
    struct Expect {
        const char* what;
        float minSeconds, maxSeconds;
        bool loops;
    };
    const std::array<Expect, art::kSoundSourceCount> expect{{
        {"menu music", 20.0f, 30.0f, true},
        {"match ambience", 6.0f, 30.0f, true},
        {"restart whistle", 0.15f, 0.6f, false},
        {"end-of-half whistle", 1.5f, 4.0f, false},
        {"ball kick", 0.05f, 0.5f, false},
        {"goal cheer", 2.0f, 6.0f, false},
        {"frame hit", 0.3f, 2.0f, false},
    }};
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const Pcm& s = sounds[i];
        SCOPED_TRACE(expect[i].what);
        EXPECT_EQ(s.sampleRate, 44100);
        EXPECT_GE(s.Seconds(), expect[i].minSeconds);
        EXPECT_LE(s.Seconds(), expect[i].maxSeconds);
        EXPECT_EQ(s.loops, expect[i].loops);
        float peak = 0.0f;
        bool finite = true;
        for (float v : s.samples) {
            finite = finite && std::isfinite(v);
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_TRUE(finite);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.3f);  // audible, not silence
        if (s.loops) {
            // No click where the loop wraps round: no bigger a step than the sound makes anyway.
            EXPECT_LE(art::SoundMeter::Measure(s).seamStep, 1.0f);
        }
        // The clip the game plays keeps each sample as 16-bit PCM: the nearest step.
        const auto clip = platform::AudioClip::FromFloat("sound", s.samples, s.channels);
        ASSERT_TRUE(clip);
        float worst = 0.0f;
        for (std::size_t j = 0; j < s.samples.size(); ++j)
            worst = std::max(worst, std::fabs(clip->sample(j) - s.samples[j]));
        EXPECT_LE(worst, 0.5f * platform::AudioClip::kSampleScale);
    }
}

TEST(GameSounds, ShapesKnownWithoutSynthesisMatchTheSounds) {
    // Silent runs build their clips from the shapes: a sound made longer or shorter must
    // change its shape too, or headless playback would end on other frames than aloud.
    const auto sounds = art::GenerateGameSounds();
    const auto shapes = art::GameSoundShapes();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(shapes[i].channels, sounds[i].channels) << "sound " << i;
        EXPECT_EQ(shapes[i].frames, sounds[i].samples.size() / sounds[i].channels) << "sound " << i;
        // The game makes each alone when it first plays: the same sound.
        EXPECT_EQ(art::GenerateGameSound(static_cast<art::Sound>(i)).samples, sounds[i].samples)
            << "sound " << i;
    }
}

TEST(GameSounds, SameSoundsEveryRun) {
    const auto a = art::GenerateGameSounds();
    const auto b = art::GenerateGameSounds();
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].samples, b[i].samples) << i;
}
