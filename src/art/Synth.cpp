#include "art/Synth.h"

#include <algorithm>

namespace art::synth {

void Normalise(Pcm& pcm, float level) {
    float peak = 0.0f;
    for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
    if (peak <= 0.0f) return;
    const float k = level / peak;
    for (float& s : pcm.samples) s *= k;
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
