#pragma once
// Measurements of a generated sound, for balancing the mix and for the tests that hold it:
// A-weighted loudness, peak, DC offset, where its energy lies and how its loop joins.

#include <vector>

#include "art/Pcm.h"

namespace art {

struct SoundMeasure {
    // Gated A-weighted level in dB below full scale: the mean power of the 50 ms blocks that
    // come within 20 dB of the loudest block, so a short kick and a long loop compare as heard.
    // A full-scale 1 kHz sine reads -3.0.
    float loudnessDbA = -200.0f;
    float peak = 0.0f;      // largest |sample|
    float dcOffset = 0.0f;  // mean sample
    // Shares of the sound's energy (unweighted): below 150 Hz, from 300 Hz to 5 kHz (what a
    // phone's speaker plays well), and above 10 kHz (hiss).
    float lowShare = 0.0f;
    float speakerShare = 0.0f;
    float hissShare = 0.0f;
    // Loops only (else 0): the jump from the last sample to the first, as a multiple of the
    // sound's own largest step between neighbours (above 1 would be a click), and the difference
    // in A-weighted level between the last and the first 0.25 s.
    float seamStep = 0.0f;
    float seamLevelDb = 0.0f;
};

class SoundMeter {
  public:
    static constexpr float kBlockSeconds = 0.05f;

    static SoundMeasure Measure(const Pcm& pcm);
    // Measure's loudnessDbA alone (what the generators fit their level to).
    static float LoudnessDbA(const Pcm& pcm);
    // The sound's channels averaged, A-weighted (bilinear-transformed analogue filter, within
    // 0.3 dB of the standard curve up to 4 kHz and 1 dB at 8 kHz), normalised to 0 dB at 1 kHz.
    static std::vector<float> AWeighted(const Pcm& pcm);
    // A-weighted level of each block of blockSeconds, dBFS (-200 for silence).
    static std::vector<float> BlockLevelsDbA(const Pcm& pcm, float blockSeconds = kBlockSeconds);
};

}  // namespace art
