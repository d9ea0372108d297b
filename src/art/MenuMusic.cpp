#include "art/MenuMusic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/GameSounds.h"
#include "art/Synth.h"

namespace art {

using namespace synth;

namespace {
constexpr float kBeat = 60.0f / MenuMusic::kBeatsPerMinute;
constexpr int kBeatsPerBar = 4;

struct Chord {
    int root;                  // midi note of the bass
    std::array<int, 3> tones;  // midi notes of the pad
};
// C, G, A minor, F: then E minor for a lift in the last round.
constexpr std::array<Chord, 4> kRound{
    {{48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}}};
constexpr Chord kLift{40, {59, 64, 67}};

void AddTone(std::vector<float>& out, float start, float length, float hz, float gain, float attack,
             float decay, int harmonics) {
    const std::size_t n = out.size();
    const auto first = static_cast<std::int64_t>(start * kRate);
    const auto held = static_cast<std::int64_t>(length * kRate);
    const auto rise = std::max<std::int64_t>(1, static_cast<std::int64_t>(attack * kRate));
    const auto count = held + static_cast<std::int64_t>(decay * 2.5f * kRate);
    // A rotating phasor gives the fundamental and Chebyshev steps the harmonics: no trig calls
    // per sample, which keeps the whole loop well inside the start-up budget.
    const float w = 2.0f * kPi * hz / kRate;
    const float cw = std::cos(w), sw = std::sin(w);
    float c = 1.0f, s = 0.0f;
    const float fall = std::exp(-1.0f / (decay * kRate));
    const float release = std::exp(-2.0f / (decay * kRate));
    float env = 0.0f;
    // Harmonic h at 1/h: bright enough that even the bass is heard through a phone's speaker.
    std::array<float, 17> rolloff{};
    for (int h = 1; h <= std::min(harmonics, 16); ++h)
        rolloff[static_cast<std::size_t>(h)] = 1.0f / static_cast<float>(h);
    harmonics = std::min(harmonics, 16);
    std::size_t at = static_cast<std::size_t>(first) % n;
    for (std::int64_t i = 0; i < count; ++i, at = at + 1 == n ? 0 : at + 1) {
        if (i < rise)
            env = static_cast<float>(i) / static_cast<float>(rise);
        else
            env *= i < held ? fall : release;
        float prev = 0.0f, cur = s, sum = s;
        for (int h = 2; h <= harmonics; ++h) {
            const float next = 2.0f * c * cur - prev;
            prev = cur;
            cur = next;
            sum += cur * rolloff[static_cast<std::size_t>(h)];
        }
        // Wrap round: the loop's tail sounds over its head.
        out[at] += sum * env * gain;
        const float nc = c * cw - s * sw;
        s = s * cw + c * sw;
        c = nc;
    }
}

void AddDrum(std::vector<float>& out, float start, int kind) {
    const std::size_t n = out.size();
    const auto first = static_cast<std::int64_t>(start * kRate);
    const float length = kind == 0 ? 0.35f : kind == 1 ? 0.22f : 0.05f;
    const auto count = static_cast<std::int64_t>(length * kRate);
    LowPass body(kind == 1 ? 3000.0f : 9000.0f);
    float phase = 0.0f;
    for (std::int64_t i = 0; i < count; ++i) {
        const float t = i / kRate;
        float s = 0.0f;
        if (kind == 0) {  // kick: a falling sine thump with the beater's click on top
            phase += 2.0f * kPi * (60.0f + 110.0f * std::exp(-t * 30.0f)) / kRate;
            const float click = Noise(first + i, 7) * std::exp(-t * 400.0f);
            s = std::sin(phase) * std::exp(-t * 14.0f) * 0.3f + click * 0.12f;
        } else if (kind == 1) {  // snare: a tone and a burst of noise
            s = (std::sin(2.0f * kPi * 190.0f * t) * 0.3f + body(Noise(first + i, 5)) * 0.9f) *
                std::exp(-t * 18.0f);
        } else {  // hat: bright, short noise
            const float x = Noise(first + i, 6);
            s = (x - body(x)) * std::exp(-t * 70.0f) * 0.2f;
        }
        out[static_cast<std::size_t>(first + i) % n] += s;
    }
}
}  // namespace

Pcm MenuMusic::Generate() {
    Pcm pcm;
    const float barLength = kBeat * kBeatsPerBar;
    pcm.samples.assign(static_cast<std::size_t>(barLength * kBars * kRate), 0.0f);
    auto& out = pcm.samples;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = (bar == kBars - 2) ? kLift : kRound[static_cast<std::size_t>(bar % 4)];
        const float t0 = bar * barLength;
        // Pad: the chord held for the bar, soft attack.
        for (int note : chord.tones)
            AddTone(out, t0, barLength * 0.95f, NoteHz(note), 0.07f, 0.25f, 0.6f, 6);
        // Bass: root and octave on the eighths, pushing on the offbeats.
        for (int e = 0; e < 8; ++e) {
            const int note = chord.root + ((e % 4 == 3) ? 12 : 0);
            AddTone(out, t0 + e * kBeat * 0.5f, kBeat * 0.4f, NoteHz(note), 0.08f, 0.005f, 0.12f,
                    10);
        }
        // Arpeggio: up and down the chord an octave up, in sixteenths from the second round.
        if (bar >= 4) {
            static constexpr std::array<int, 8> kOrder{0, 1, 2, 1, 0, 2, 1, 2};
            for (int s = 0; s < 16; ++s) {
                const int note = chord.tones[static_cast<std::size_t>(kOrder[s % 8])] + 12;
                AddTone(out, t0 + s * kBeat * 0.25f, kBeat * 0.12f, NoteHz(note), 0.07f, 0.003f,
                        0.08f, 4);
            }
        }
        // A short melody hook on the last beat of every other bar.
        if (bar % 2 == 1)
            for (int k = 0; k < 3; ++k)
                AddTone(out, t0 + 3 * kBeat + k * kBeat / 3, kBeat / 3.5f,
                        NoteHz(chord.tones[static_cast<std::size_t>(2 - k)] + 12), 0.11f, 0.01f,
                        0.15f, 5);
        // Drums: kick on one and three (and the and of three), snare on two and four, hats.
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const float tb = t0 + beat * kBeat;
            if (beat % 2 == 0) AddDrum(out, tb, 0);
            if (beat == 2) AddDrum(out, tb + kBeat * 0.5f, 0);
            if (beat % 2 == 1 && bar > 0) AddDrum(out, tb, 1);
            AddDrum(out, tb, 2);
            AddDrum(out, tb + kBeat * 0.5f, 2);
        }
    }
    pcm.loops = true;
    RemoveDc(pcm);
    FitLoudness(pcm, TargetDbA(Sound::MenuMusic));
    return pcm;
}

}  // namespace art
