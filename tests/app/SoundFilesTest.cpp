// Checks the WAV files `football --render-sounds` wrote (ctest runs it first, into
// FOOTBALL_SOUND_DIR): every sound at its loudness target, unclipped, without DC, and each loop
// joining cleanly, as the files a listener or another tool would take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "art/GameSounds.h"
#include "art/SoundMeter.h"
#include "platform/audio/WavFile.h"

namespace {

TEST(SoundFiles, EachWavMeetsItsTarget) {
    const char* dir = std::getenv("FOOTBALL_SOUND_DIR");
    if (!dir) GTEST_SKIP() << "FOOTBALL_SOUND_DIR is not set: run through ctest";
    std::ifstream in(std::string(dir) + "/levels.json");
    ASSERT_TRUE(in) << "levels.json missing";
    const nlohmann::json levels = nlohmann::json::parse(in);
    ASSERT_EQ(levels.size(), art::kSoundTargets.size());
    for (std::size_t i = 0; i < art::kSoundTargets.size(); ++i) {
        const art::SoundTarget& target = art::kSoundTargets[i];
        SCOPED_TRACE(target.file);
        const std::string file = std::string(target.file) + ".wav";
        EXPECT_EQ(levels[i]["file"], file);
        platform::WavData wav;
        ASSERT_TRUE(platform::ReadWav(std::string(dir) + "/" + file, wav));
        EXPECT_EQ(wav.sampleRate, 44100);
        art::Pcm pcm;
        pcm.channels = wav.channels;
        pcm.samples = wav.samples;
        pcm.loops = levels[i]["loops"].get<bool>();
        const art::SoundMeasure m = art::SoundMeter::Measure(pcm);
        EXPECT_NEAR(m.loudnessDbA, target.loudnessDbA, art::kLoudnessTolerance);
        EXPECT_NEAR(levels[i]["loudness_dba"].get<float>(), m.loudnessDbA, 0.1f);
        EXPECT_LE(m.peak, art::kPeakLimit);
        EXPECT_LT(std::fabs(m.dcOffset), 0.001f);
        if (pcm.loops) {
            EXPECT_LE(m.seamStep, 1.0f);
            EXPECT_LT(std::fabs(m.seamLevelDb), 3.0f);
        }
    }
}

// What the tool writes survives the trip through a file unchanged but for 16-bit rounding.
TEST(SoundFiles, WavRoundTrip) {
    const std::string path = ::testing::TempDir() + "/football-roundtrip.wav";
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
    ASSERT_TRUE(platform::WriteWav(path, samples, 2, 44100));
    platform::WavData wav;
    ASSERT_TRUE(platform::ReadWav(path, wav));
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    ASSERT_EQ(wav.samples.size(), samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(wav.samples[i], samples[i], 1.0f / 32767.0f);
    EXPECT_FALSE(platform::ReadWav(path + ".missing", wav));
    std::remove(path.c_str());
}

}  // namespace
