#pragma once
// `football --render-sounds DIR`: writes every generated sound as a WAV file (16-bit, 44100 Hz)
// and `levels.json` with each one's loudness target and measurements, prints the table, quits.

#include <string>

namespace football {

// 0 when every file was written, 1 (with a message) when one could not be.
int RenderSounds(const std::string& dir);

}  // namespace football
