#include "art/SoundMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/Synth.h"

namespace art {
namespace {

Pcm Sine(float hz, float amplitude, float seconds, bool loops = false) {
    Pcm pcm;
    pcm.loops = loops;
    pcm.samples.resize(static_cast<std::size_t>(seconds * Pcm::kSampleRate));
    for (std::size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = amplitude * std::sin(2.0f * synth::kPi * hz * i / Pcm::kSampleRate);
    return pcm;
}

// The A curve's standard values (IEC 61672) on a full-scale sine, whose plain level is -3 dB.
TEST(SoundMeter, FollowsTheACurve) {
    struct Case {
        float hz, weightDb, tolerance;
    };
    for (const Case& c :
         {Case{50, -30.2f, 0.5f}, Case{100, -19.1f, 0.3f}, Case{400, -4.8f, 0.2f},
          Case{1000, 0.0f, 0.05f}, Case{4000, 1.0f, 0.3f}, Case{8000, -1.1f, 1.0f}}) {
        SCOPED_TRACE(c.hz);
        EXPECT_NEAR(SoundMeter::Measure(Sine(c.hz, 1.0f, 1.0f)).loudnessDbA, -3.01f + c.weightDb,
                    c.tolerance);
    }
}

// Silence around a sound does not make it quieter: a short kick and a long loop compare as heard.
TEST(SoundMeter, SilenceAroundASoundIsGatedOut) {
    Pcm tone = Sine(1000, 0.5f, 0.2f);
    Pcm padded;
    padded.samples.assign(tone.samples.size() + 2 * Pcm::kSampleRate, 0.0f);
    std::copy(tone.samples.begin(), tone.samples.end(), padded.samples.begin());
    EXPECT_NEAR(SoundMeter::Measure(padded).loudnessDbA, SoundMeter::Measure(tone).loudnessDbA,
                0.3f);
    EXPECT_NEAR(SoundMeter::Measure(tone).loudnessDbA, -9.03f, 0.1f);
}

TEST(SoundMeter, PeakDcAndWhereTheEnergyLies) {
    Pcm low = Sine(80, 0.5f, 1.0f);
    for (float& s : low.samples) s += 0.1f;
    const SoundMeasure l = SoundMeter::Measure(low);
    EXPECT_NEAR(l.peak, 0.6f, 0.001f);
    EXPECT_NEAR(l.dcOffset, 0.1f, 0.001f);
    EXPECT_GT(l.lowShare, 0.95f);
    EXPECT_LT(l.speakerShare, 0.02f);

    const SoundMeasure mid = SoundMeter::Measure(Sine(1500, 0.5f, 1.0f));
    EXPECT_GT(mid.speakerShare, 0.98f);
    EXPECT_LT(mid.hissShare, 0.01f);

    Pcm noise;
    noise.samples.resize(Pcm::kSampleRate);
    for (std::size_t i = 0; i < noise.samples.size(); ++i)
        noise.samples[i] = 0.3f * synth::Noise(static_cast<std::int64_t>(i), 3);
    // White noise: the share above 10 kHz is that band's part of the spectrum.
    EXPECT_NEAR(SoundMeter::Measure(noise).hissShare, (22050.0f - 10000.0f) / 22050.0f, 0.03f);
}

// A loop of whole cycles joins like any two neighbours; one cut mid-cycle clicks.
TEST(SoundMeter, SeamOfALoop) {
    const SoundMeasure whole = SoundMeter::Measure(Sine(441, 0.5f, 1.0f, true));
    EXPECT_LE(whole.seamStep, 1.01f);
    EXPECT_NEAR(whole.seamLevelDb, 0.0f, 0.1f);
    const SoundMeasure cut =
        SoundMeter::Measure(Sine(441, 0.5f, 1.0f + 0.5f / 441.0f * 0.5f, true));
    EXPECT_GT(cut.seamStep, 5.0f);
    EXPECT_EQ(SoundMeter::Measure(Sine(441, 0.5f, 1.0f)).seamStep, 0.0f);  // not a loop
}

// FitLoudness lands on the asked level and keeps peaks under the ceiling.
TEST(SoundMeter, FitLoudnessHitsTheLevelUnderTheCeiling) {
    Pcm spiky = Sine(1000, 0.1f, 1.0f);
    for (std::size_t i = 0; i < spiky.samples.size(); i += 4410) spiky.samples[i] = 1.0f;
    synth::FitLoudness(spiky, -12.0f, 0.88f);
    const SoundMeasure m = SoundMeter::Measure(spiky);
    EXPECT_NEAR(m.loudnessDbA, -12.0f, 0.1f);
    EXPECT_LE(m.peak, 0.88f);
}

}  // namespace
}  // namespace art
