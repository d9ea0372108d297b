#pragma once
// A synthesised sound: float samples in -1..1, interleaved when there is more than one channel.

#include <vector>

namespace art {

struct Pcm {
    static constexpr int kSampleRate = 44100;
    int sampleRate = kSampleRate;
    int channels = 1;
    bool loops = false;  // made to repeat without a seam
    std::vector<float> samples;

    float Seconds() const {
        return samples.empty() ? 0.0f
                               : static_cast<float>(samples.size()) / (sampleRate * channels);
    }
};

}  // namespace art
