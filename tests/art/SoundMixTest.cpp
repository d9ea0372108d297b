#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/CrowdSound.h"
#include "art/GameSounds.h"
#include "art/SoundMeter.h"

namespace art {
namespace {

const std::array<Pcm, kSoundSourceCount>& Sounds() {
    static const auto sounds = GenerateGameSounds();
    return sounds;
}
const Pcm& Get(Sound s) {
    return Sounds()[static_cast<std::size_t>(s)];
}

// Each sound at its loudness target, without clipping, DC or hiss, with most of its energy
// where a phone's speaker plays it, and each loop joining without a click or a jump in level.
TEST(SoundMix, EverySoundMeetsItsTargets) {
    for (std::size_t i = 0; i < Sounds().size(); ++i) {
        SCOPED_TRACE(kSoundTargets[i].file);
        const SoundMeasure m = SoundMeter::Measure(Sounds()[i]);
        EXPECT_NEAR(m.loudnessDbA, kSoundTargets[i].loudnessDbA, kLoudnessTolerance);
        EXPECT_LE(m.peak, kPeakLimit);
        EXPECT_LT(std::fabs(m.dcOffset), 0.001f);
        EXPECT_GE(m.speakerShare, 0.35f);
        EXPECT_LE(m.hissShare, 0.03f);
        if (Sounds()[i].loops) {
            EXPECT_LE(m.seamStep, 1.0f);
            EXPECT_LT(std::fabs(m.seamLevelDb), 3.0f);
        }
    }
}

// The balance a player hears: the whistle over everything, the cheer well above the crowd's
// bed, the music no longer a bass line a small speaker drops.
TEST(SoundMix, Balance) {
    auto level = [](Sound s) { return SoundMeter::Measure(Get(s)).loudnessDbA; };
    for (Sound s : {Sound::MenuMusic, Sound::Ambience, Sound::Kick, Sound::Cheer, Sound::FrameHit})
        EXPECT_GT(level(Sound::Whistle), level(s) + 2.0f) << static_cast<int>(s);
    EXPECT_GT(level(Sound::Cheer), level(Sound::Ambience) + 8.0f);
    EXPECT_GT(level(Sound::Kick), level(Sound::Ambience) + 5.0f);
    EXPECT_LT(SoundMeter::Measure(Get(Sound::MenuMusic)).lowShare, 0.4f);
}

// The kick is a contact, not a boom: nine tenths of its energy within 40 ms.
TEST(SoundMix, KickIsShortAndCrisp) {
    const Pcm& kick = Get(Sound::Kick);
    double total = 0.0, early = 0.0;
    const auto cut = static_cast<std::size_t>(0.04f * Pcm::kSampleRate);
    for (std::size_t i = 0; i < kick.samples.size(); ++i) {
        const double e = static_cast<double>(kick.samples[i]) * kick.samples[i];
        total += e;
        if (i < cut) early += e;
    }
    EXPECT_GT(early / total, 0.9);
}

float Median(std::vector<float> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The chants rise out of the crowd's murmur, and the goal cheer swells from a gasp to a roar.
TEST(SoundMix, ChantsAndTheCheersSwellStandOut) {
    const std::vector<float> crowd = SoundMeter::BlockLevelsDbA(Get(Sound::Ambience), 0.25f);
    const float bed = Median(crowd);
    for (float start : {3.0f, 8.5f}) {  // where the loop's two chants are sung
        const auto from = static_cast<std::size_t>(start / 0.25f);
        const float loudest =
            *std::max_element(crowd.begin() + static_cast<std::ptrdiff_t>(from),
                              crowd.begin() + static_cast<std::ptrdiff_t>(from + 8));
        EXPECT_GT(loudest, bed + 4.0f) << "chant at " << start << " s";
    }
    const std::vector<float> cheer = SoundMeter::BlockLevelsDbA(Get(Sound::Cheer), 0.1f);
    const float peak = *std::max_element(cheer.begin(), cheer.end());
    EXPECT_GT(peak, cheer.front() + 6.0f);
    EXPECT_GT(std::max_element(cheer.begin(), cheer.end()) - cheer.begin(), 4);  // after 0.4 s
}

}  // namespace
}  // namespace art
