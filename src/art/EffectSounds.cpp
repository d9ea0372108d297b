#include "art/EffectSounds.h"

#include <array>
#include <cmath>

#include "art/GameSounds.h"
#include "art/Synth.h"

namespace art {

using namespace synth;

namespace {
// A pea whistle: a high tone warbled by the pea, with breath noise, into out at start.
void Blast(std::vector<float>& out, float start, float seconds) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    BandPass breath(3000.0f, 4.0f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = i / kRate;
        const float trill = std::sin(2.0f * kPi * 28.0f * t);
        const float hz = 2850.0f + 160.0f * trill;
        phase += 2.0f * kPi * hz / kRate;
        const float amp = std::fmin(t / 0.015f, 1.0f) * std::fmin((seconds - t) / 0.03f, 1.0f) *
                          (0.75f + 0.25f * trill);
        const float tone = std::sin(phase) + 0.15f * std::sin(2.0f * phase);
        out[first + i] +=
            (tone * 0.8f + breath(Noise(static_cast<std::int64_t>(i), 51)) * 0.5f) * amp;
    }
}
}  // namespace

Pcm EffectSounds::Whistle(float seconds) {
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>((seconds + 0.05f) * kRate), 0.0f);
    Blast(pcm.samples, 0.0f, seconds);
    FitLoudness(pcm, TargetDbA(Sound::Whistle));
    return pcm;
}

Pcm EffectSounds::EndOfHalfWhistle() {
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(2.4f * kRate), 0.0f);
    Blast(pcm.samples, 0.0f, 0.3f);
    Blast(pcm.samples, 0.45f, 0.3f);
    Blast(pcm.samples, 0.9f, 1.4f);
    FitLoudness(pcm, TargetDbA(Sound::EndWhistle));
    return pcm;
}

Pcm EffectSounds::Kick() {
    // A boot on a taut ball: a sharp slap of band-limited noise over a short knock that drops
    // from 240 to 130 Hz, with the ball's shell ringing near 900 Hz. Almost all of it is over
    // in 40 ms; there is no low boom, which a small speaker would lose anyway.
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(0.12f * kRate), 0.0f);
    BandPass slap(2200.0f, 0.9f);
    HighPass clean(120.0f);
    LowPass soft(6000.0f);
    float body = 0.0f, shell = 0.0f;
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const float t = i / kRate;
        const float attack = std::fmin(t / 0.0008f, 1.0f);
        body += 2.0f * kPi * (130.0f + 110.0f * std::exp(-t * 60.0f)) / kRate;
        shell += 2.0f * kPi * 880.0f / kRate;
        const float knock = std::sin(body) * std::exp(-t * 55.0f);
        const float ring = std::sin(shell) * std::exp(-t * 70.0f);
        const float noise =
            soft(slap(Noise(static_cast<std::int64_t>(i), 61))) * std::exp(-t * 110.0f);
        pcm.samples[i] = clean((knock * 0.55f + ring * 0.35f + noise * 1.6f) * attack);
    }
    RemoveDc(pcm);
    FitLoudness(pcm, TargetDbA(Sound::Kick));
    return pcm;
}

Pcm EffectSounds::FrameHit() {
    Pcm pcm;
    pcm.samples.assign(static_cast<std::size_t>(1.2f * kRate), 0.0f);
    // Inharmonic partials of a metal tube, each dying at its own rate, over a dull knock.
    constexpr std::array<std::array<float, 3>, 5> kPartials{{{523.0f, 0.5f, 0.5f},
                                                             {1371.0f, 0.35f, 0.32f},
                                                             {2489.0f, 0.25f, 0.2f},
                                                             {3790.0f, 0.12f, 0.12f},
                                                             {812.0f, 0.2f, 0.4f}}};
    LowPass knock(900.0f);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const float t = i / kRate;
        float s = 0.0f;
        for (const auto& p : kPartials)
            s += std::sin(2.0f * kPi * p[0] * t) * p[1] * std::exp(-t / p[2]);
        s += knock(Noise(static_cast<std::int64_t>(i), 71)) * 1.2f * std::exp(-t * 60.0f);
        pcm.samples[i] = s * std::fmin(t / 0.001f, 1.0f);
    }
    RemoveDc(pcm);
    FitLoudness(pcm, TargetDbA(Sound::FrameHit));
    return pcm;
}

}  // namespace art
