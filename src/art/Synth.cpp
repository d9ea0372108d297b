#include "art/Synth.h"

#include <algorithm>

#include "art/SoundMeter.h"

namespace art::synth {

void Normalise(Pcm& pcm, float level) {
    float peak = 0.0f;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    const float k = level / peak;
    for (float& s : pcm.samples) s *= k;
}

namespace {
// Rounds off the samples above knee so none passes ceiling; the rest are untouched.
void SoftLimit(Pcm& pcm, float knee, float ceiling) {
    const float room = ceiling - knee;
    for (float& s : pcm.samples) {
        const float a = std::fabs(s);
        if (a > knee) s = std::copysign(knee + room * std::tanh((a - knee) / room), s);
    }
}
}  // namespace

void FitLoudness(Pcm& pcm, float dbA, float ceiling) {
    // Scale, round off the few peaks that would pass the ceiling, and scale again for what the
    // rounding took: two rounds land within a few hundredths of a dB.
    for (int round = 0; round < 2; ++round) {
        const float now = SoundMeter::LoudnessDbA(pcm);
        if (now <= -199.0f) return;
        const float k = std::pow(10.0f, (dbA - now) / 20.0f);
        for (float& s : pcm.samples) s *= k;
        SoftLimit(pcm, ceiling * 0.75f, ceiling);
    }
}

void RemoveDc(Pcm& pcm) {
    if (pcm.samples.empty()) return;
    double sum = 0.0;
    for (float s : pcm.samples) sum += s;
    const auto mean = static_cast<float>(sum / static_cast<double>(pcm.samples.size()));
    for (float& s : pcm.samples) s -= mean;
}

void MakeSeamless(Pcm& pcm, float fade) {
    const std::size_t n = static_cast<std::size_t>(fade * pcm.sampleRate) * pcm.channels;
    if (n == 0 || pcm.samples.size() <= 2 * n) return;
    const std::size_t keep = pcm.samples.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        // Equal-power blend of the tail into the head.
        pcm.samples[i] =
            pcm.samples[i] * std::sin(t * kPi / 2) + pcm.samples[keep + i] * std::cos(t * kPi / 2);
    }
    pcm.samples.resize(keep);
    pcm.loops = true;
}

}  // namespace art::synth
