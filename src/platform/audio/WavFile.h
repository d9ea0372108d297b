#pragma once
// WAV files of 16-bit PCM: the game's generated sounds written out for listening and measuring
// (`football --render-sounds`), and read back by the tests.

#include <string>
#include <vector>

namespace platform {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved, -1..1
};

// Writes interleaved samples (clamped to -1..1, rounded to 16 bits); false with a log line naming
// the file when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels,
              int sampleRate);
// Reads a 16-bit PCM WAV; false (and out untouched) for a missing file or any other format.
bool ReadWav(const std::string& path, WavData& out);

}  // namespace platform
