#pragma once
// Building blocks of the sound generators: noise, envelopes and simple filters at 44100 Hz.

#include <cmath>
#include <cstdint>

#include "art/Noise.h"
#include "art/Pcm.h"

namespace art::synth {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRate = static_cast<float>(Pcm::kSampleRate);

// White noise in -1..1 for sample index i: a pure hash, the same on every run.
inline float Noise(std::int64_t i, std::uint32_t salt = 0) {
    return LatticeNoise(static_cast<int>(i & 0x7fffffff), static_cast<int>(i >> 31), salt) * 2.0f -
           1.0f;
}

// Attack-decay envelope: rises linearly over attack seconds, then falls exponentially with the
// given time constant.
inline float Envelope(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// One-pole low-pass at cutoff Hz.
class LowPass {
  public:
    explicit LowPass(float cutoff) { SetCutoff(cutoff); }
    void SetCutoff(float cutoff) { k_ = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate); }
    float operator()(float x) { return y_ += k_ * (x - y_); }

  private:
    float k_ = 0.0f;
    float y_ = 0.0f;
};

// One-pole high-pass at cutoff Hz: what the low-pass leaves out.
class HighPass {
  public:
    explicit HighPass(float cutoff) : low_(cutoff) {}
    float operator()(float x) { return x - low_(x); }

  private:
    LowPass low_;
};

// State-variable band-pass at centre Hz with quality q.
class BandPass {
  public:
    BandPass(float centre, float q) { Set(centre, q); }
    void Set(float centre, float q) {
        f_ = 2.0f * std::sin(kPi * std::fmin(centre, kRate / 6.0f) / kRate);
        damp_ = 1.0f / q;
    }
    float operator()(float x) {
        low_ += f_ * band_;
        const float high = x - low_ - damp_ * band_;
        band_ += f_ * high;
        return band_;
    }

  private:
    float f_ = 0.0f, damp_ = 1.0f, low_ = 0.0f, band_ = 0.0f;
};

// Scales samples so the loudest peak is at level.
void Normalise(Pcm& pcm, float level);
// Scales samples so the sound's A-weighted loudness (SoundMeter) is dbA, rounding off any peak
// that would pass ceiling (a soft knee from three quarters of it).
void FitLoudness(Pcm& pcm, float dbA, float ceiling = 0.88f);
// Takes the mean off every sample, so no DC reaches the speaker.
void RemoveDc(Pcm& pcm);
// Makes the end flow into the start: the last fade seconds are blended over the first.
void MakeSeamless(Pcm& pcm, float fade);
// Midi note to Hz.
inline float NoteHz(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

}  // namespace art::synth
