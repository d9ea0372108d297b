#include "art/CrowdSound.h"

#include <cmath>

#include "art/GameSounds.h"
#include "art/Synth.h"

namespace art {

using namespace synth;

namespace {
// Many voices: band-passed noise round the formants of a shout over a little rumble, rolled
// off above 5 kHz so the crowd is voices rather than hiss.
void Voices(std::vector<float>& out, float level, std::uint32_t salt, float (*swell)(float t)) {
    BandPass a(420.0f, 2.0f), b(950.0f, 2.5f), c(2300.0f, 3.0f);
    LowPass rumble(160.0f), roll1(5000.0f), roll2(5000.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float x = Noise(static_cast<std::int64_t>(i), salt);
        const float voice = a(x) * 0.9f + b(x) * 0.7f + c(x) * 0.3f;
        out[i] += roll2(roll1(voice * 0.8f + rumble(x) * 0.5f)) * level * swell(t);
    }
}

void Chant(std::vector<float>& out, float start, float gain) {
    // A two-note "o-le" chant sung by a few hundred voices: detuned vowels.
    constexpr int kVoices = 9;
    for (int note = 0; note < 4; ++note) {
        const float hz = NoteHz(note % 2 ? 57 : 60);
        const float t0 = start + note * 0.45f;
        for (int v = 0; v < kVoices; ++v) {
            const float detune = 1.0f + (v - kVoices / 2) * 0.006f;
            BandPass vowel(700.0f, 3.0f), bright(1200.0f, 4.0f);
            const auto first = static_cast<std::size_t>(t0 * kRate);
            const auto count = static_cast<std::size_t>(0.5f * kRate);
            const float step = hz * detune / kRate;
            const auto rise = static_cast<std::size_t>(0.06f * kRate);
            const float fall = std::exp(-1.0f / (0.25f * kRate));
            float phase = v * 0.13f, env = 0.0f;
            for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
                phase += step;
                if (phase >= 1.0f) phase -= 1.0f;
                env = i < rise ? static_cast<float>(i) / static_cast<float>(rise) : env * fall;
                const float saw = phase * 2.0f - 1.0f;
                out[first + i] += (vowel(saw) + 0.6f * bright(saw)) * env * gain;
            }
        }
    }
}

float AmbienceSwell(float t) {
    const float w = 2.0f * kPi / CrowdSound::kAmbienceSeconds;
    return 0.75f + 0.15f * std::sin(w * t) + 0.1f * std::sin(3.0f * w * t + 1.0f);
}

float CheerSwell(float t) {
    // From a gasp to a roar in 0.8 s, then easing off.
    const float rise = 0.15f + 0.85f * std::fmin(t / 0.8f, 1.0f) * std::fmin(t / 0.8f, 1.0f);
    return rise * (0.55f + 0.45f * std::exp(-std::fmax(t - 0.8f, 0.0f) / 1.6f)) *
           std::fmin(1.0f, (CrowdSound::kCheerSeconds - t) / 0.8f) * 2.0f;
}
}  // namespace

Pcm CrowdSound::Ambience() {
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>((kAmbienceSeconds + 1.0f) * kRate), 0.0f);
    Voices(pcm.samples, 0.5f, 31, &AmbienceSwell);
    // The chants stand clear of the murmur, as a stand singing together does.
    Chant(pcm.samples, 3.0f, 0.16f);
    Chant(pcm.samples, 8.5f, 0.13f);
    MakeSeamless(pcm, 1.0f);
    RemoveDc(pcm);
    FitLoudness(pcm, TargetDbA(Sound::Ambience));
    return pcm;
}

Pcm CrowdSound::Cheer() {
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(kCheerSeconds * kRate), 0.0f);
    Voices(pcm.samples, 1.0f, 41, &CheerSwell);
    // Whoops: rising whistles and shouts over the roar.
    for (int k = 0; k < 6; ++k) {
        const float t0 = 0.2f + k * 0.37f;
        const auto first = static_cast<std::size_t>(t0 * kRate);
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.4f * kRate); ++i) {
            const float t = i / kRate;
            const float hz = 1800.0f + 900.0f * t / 0.4f + k * 120.0f;
            if (first + i < pcm.samples.size())
                pcm.samples[first + i] +=
                    std::sin(2.0f * kPi * hz * t) * Envelope(t, 0.05f, 0.12f) * 0.35f;
        }
    }
    RemoveDc(pcm);
    FitLoudness(pcm, TargetDbA(Sound::Cheer));
    return pcm;
}

}  // namespace art
