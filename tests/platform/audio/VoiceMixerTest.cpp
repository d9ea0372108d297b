#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using namespace platform;

namespace {

// A clip whose sample i is i + 1 steps of 16-bit PCM: the mix tells where in the clip a voice
// is.
std::shared_ptr<const AudioClip> Ramp(std::size_t frames) {
    std::vector<std::int16_t> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<std::int16_t>(i + 1);
    return AudioClip::FromInt16("ramp", s, 1);
}

std::shared_ptr<const AudioClip> Level(std::size_t frames, float level) {
    return AudioClip::FromFloat("level", std::vector<float>(frames, level), 1);
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<const AudioClip> clip, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.loop = loop;
    return v;
}

std::vector<float> Mix(VoiceMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2, 7.0f);  // overwritten
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixer, AVoiceTheMainThreadNoLongerListsPlaysToTheEndOfItsClip) {
    // The main thread's clock ends a sound a little before the device has played it all.
    VoiceMixer mixer;
    const std::vector<AudioVoice> listed{Voice(1, Level(3000, 0.5f))};
    mixer.Update(listed, listed, {});
    std::vector<float> a = Mix(mixer, 1000);
    EXPECT_FLOAT_EQ(a[0], 0.5f);
    EXPECT_FLOAT_EQ(a[1], 0.5f);  // mono on both sides
    mixer.Update({}, {}, {});
    std::vector<float> b = Mix(mixer, 3000);
    EXPECT_FLOAT_EQ(b[2 * 1999], 0.5f);  // frame 2999 of the clip
    EXPECT_FLOAT_EQ(b[2 * 2000], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, AShortSoundStartedAndEndedBetweenTwoMixesIsStillHeard) {
    VoiceMixer mixer;
    const std::vector<AudioVoice> started{Voice(1, Level(100, 0.25f))};
    mixer.Update({}, started, {});
    std::vector<float> out = Mix(mixer, 200);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.25f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, StoppedVoicesAndUnlistedLoopsFadeOutWithoutAStep) {
    struct Case {
        const char* what;
        bool loop;
        bool stop;  // told to stop, else only left out of the list
    };
    for (const Case c : {Case{"stopped one-shot", false, true}, Case{"stopped loop", true, true},
                         Case{"unlisted loop", true, false}}) {
        SCOPED_TRACE(c.what);
        VoiceMixer mixer;
        const std::vector<AudioVoice> listed{Voice(1, Level(44100, 0.5f), c.loop)};
        mixer.Update(listed, listed, {});
        Mix(mixer, 512);
        const std::vector<std::uint64_t> stopped{1};
        mixer.Update(
            {}, {},
            c.stop ? std::span<const std::uint64_t>(stopped) : std::span<const std::uint64_t>());
        std::vector<float> out = Mix(mixer, 1024);
        EXPECT_EQ(mixer.voiceCount(), 0u);
        float largestStep = 0.5f - out[0];
        for (std::size_t i = 1; i < 1024; ++i)
            largestStep = std::max(largestStep, std::abs(out[2 * i] - out[2 * (i - 1)]));
        EXPECT_LT(largestStep, 0.5f / VoiceMixer::kFadeFrames * 1.01f);
        EXPECT_FLOAT_EQ(out[2 * VoiceMixer::kFadeFrames], 0.0f);
        EXPECT_FLOAT_EQ(out[2 * 1023], 0.0f);
    }
}

TEST(VoiceMixer, APausedVoiceHoldsItsPlaceAndResumesFromIt) {
    VoiceMixer mixer;
    auto clip = Ramp(20000);
    std::vector<AudioVoice> listed{Voice(1, clip)};
    mixer.Update(listed, listed, {});
    Mix(mixer, 1000);
    listed[0].paused = true;
    mixer.Update(listed, {}, {});
    std::vector<float> fade = Mix(mixer, 1000);  // fades over kFadeFrames while moving on
    EXPECT_FLOAT_EQ(fade[2 * 999], 0.0f);
    Mix(mixer, 5000);  // held
    listed[0].paused = false;
    mixer.Update(listed, {}, {});
    std::vector<float> resumed = Mix(mixer, 1000);
    // Past the fade in, frame 1000 + 256 (paused fade) + 256 (resume fade) of the clip, not
    // frame 7000.
    const std::size_t after = VoiceMixer::kFadeFrames;
    EXPECT_FLOAT_EQ(resumed[2 * after],
                    (1000 + VoiceMixer::kFadeFrames + after + 1) * AudioClip::kSampleScale);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(VoiceMixer, AGainChangeIsRampedAndARestartIsANewVoice) {
    VoiceMixer mixer;
    auto clip = Level(44100, 0.5f);
    std::vector<AudioVoice> listed{Voice(1, clip)};
    listed[0].gain = 0.2f;
    mixer.Update(listed, listed, {});
    EXPECT_FLOAT_EQ(Mix(mixer, 10)[0], 0.1f);
    listed[0].gain = 0.6f;
    mixer.Update(listed, {}, {});
    std::vector<float> out = Mix(mixer, 512);
    EXPECT_GT(out[0], 0.1f);
    EXPECT_LT(out[0], 0.105f);
    EXPECT_FLOAT_EQ(out[2 * 511], 0.3f);

    // The main thread restarts the sound: the old voice is stopped, a new one listed.
    const std::vector<AudioVoice> restarted{Voice(2, clip)};
    const std::vector<std::uint64_t> stopped{1};
    mixer.Update(restarted, restarted, stopped);
    out = Mix(mixer, 512);
    EXPECT_NEAR(out[0], 0.5f + 0.3f, 0.01f);  // the new one in full, the old one fading
    EXPECT_FLOAT_EQ(out[2 * 511], 0.5f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

}  // namespace
