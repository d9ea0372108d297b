/*
 * Reduces a sound to a few numbers by two routes. For loudness, the channels are averaged, run
 * through three chained filter sections, cut into blocks, and the louder blocks averaged as power.
 * For the energy shares, the unweighted average goes through a Fourier transform block by block.
 * Measure runs both and adds the loop checks, which reuse the two signals. Nothing is kept between
 * calls: the filters are built afresh for each signal.
 */
#include "art/SoundMeter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The x and y fields hold the last two inputs and outputs, so one instance serves one signal, fed
// in order. Loops that filter must take it by reference, or the history is lost.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    // Reads only the coefficients, so it neither depends on nor disturbs the filter's history.
    // Here z stands for a delay of one sample.
    std::complex<double> Response(double hz, double rate) const {
        const std::complex<double> z = std::polar(1.0, -2.0 * kPi * hz / rate);
        return (b0 + b1 * z + b2 * z * z) / (1.0 + a1 * z + a2 * z * z);
    }
};

// The analogue section (n2 s^2 + n1 s + n0) / (s^2 + d1 s + d0) through the bilinear transform.
Biquad Bilinear(double n2, double n1, double n0, double d1, double d0, double rate) {
    // Substitutes s = k(1 - z)/(1 + z), with z a one-sample delay, and multiplies out (1 + z)^2.
    // Dividing by a0 makes the leading feedback coefficient 1, which Biquad assumes.
    const double k = 2.0 * rate, k2 = k * k;
    const double a0 = k2 + d1 * k + d0;
    Biquad q;
    q.b0 = (n2 * k2 + n1 * k + n0) / a0;
    q.b1 = (2.0 * n0 - 2.0 * n2 * k2) / a0;
    q.b2 = (n2 * k2 - n1 * k + n0) / a0;
    q.a1 = (2.0 * d0 - 2.0 * k2) / a0;
    q.a2 = (k2 - d1 * k + d0) / a0;
    return q;
}

// The A curve's poles (IEC 61672): 20.6 Hz twice, 107.7 Hz, 737.9 Hz, 12194 Hz twice.
std::array<Biquad, 3> AFilter(double rate) {
    const double w1 = 2 * kPi * 20.598997, w2 = 2 * kPi * 107.65265, w3 = 2 * kPi * 737.86223,
                 w4 = 2 * kPi * 12194.217;
    // The two s^2 numerators make high-pass sections and the constant one a low-pass.
    std::array<Biquad, 3> f{Bilinear(1, 0, 0, 2 * w1, w1 * w1, rate),
                            Bilinear(1, 0, 0, w2 + w3, w2 * w3, rate),
                            Bilinear(0, 0, w4 * w4, 2 * w4, w4 * w4, rate)};
    // The chain's gain at 1 kHz is the product of the sections' gains. Its inverse goes into one
    // section's b terms only; scaling the a terms would move the poles and change the curve.
    std::complex<double> at1k = 1.0;
    for (const Biquad& q : f) at1k *= q.Response(1000.0, rate);
    const double g = 1.0 / std::abs(at1k);
    f[0].b0 *= g;
    f[0].b1 *= g;
    f[0].b2 *= g;
    return f;
}

// Samples are interleaved by channel. An incomplete last frame is dropped: 7 samples on 2 channels
// give 3 values.
std::vector<float> Mono(const Pcm& pcm) {
    const std::size_t ch = static_cast<std::size_t>(std::max(1, pcm.channels));
    std::vector<float> m(pcm.samples.size() / ch);
    for (std::size_t i = 0; i < m.size(); ++i) {
        float s = 0.0f;
        for (std::size_t c = 0; c < ch; ++c) s += pcm.samples[i * ch + c];
        m[i] = s / static_cast<float>(ch);
    }
    return m;
}

// In place and unscaled. The size must be a power of two, since both stages work by halving and
// doubling.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // j counts in bit-reversed order, carrying from the top bit down: for n = 8 it runs 4, 2, 6,
    // 1, 5, 3, 7. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, so the short ones must
    // be done first.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * kPi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// The floor keeps log10 away from zero and meets the curve at 1e-20, which is -200 dB. A power of
// 0.5 gives about -3.
float Db(double power) {
    return power > 1e-20 ? static_cast<float>(10.0 * std::log10(power)) : -200.0f;
}

// Covers from up to but not including to, which must not exceed the size. An empty range gives 0.
double MeanSquare(const std::vector<float>& x, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(x[i]) * x[i];
    return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

}  // namespace

std::vector<float> SoundMeter::AWeighted(const Pcm& pcm) {
    std::vector<float> x = Mono(pcm);
    auto filter = AFilter(pcm.sampleRate);
    // A loop is heard over and over: run the filter over it once first so its start is settled.
    if (pcm.loops)
        for (float s : x) {
            // The result is dropped; this pass is run only for the history it leaves in the
            // filters.
            double y = s;
            for (Biquad& q : filter) y = q(y);
        }
    for (float& s : x) {
        double y = s;
        for (Biquad& q : filter) y = q(y);
        s = static_cast<float>(y);
    }
    return x;
}

std::vector<float> SoundMeter::BlockLevelsDbA(const Pcm& pcm, float blockSeconds) {
    const std::vector<float> a = AWeighted(pcm);
    // At least one sample, or the loop below would never advance.
    const auto block =
        std::max<std::size_t>(1, static_cast<std::size_t>(blockSeconds * pcm.sampleRate));
    std::vector<float> levels;
    for (std::size_t at = 0; at + block <= a.size(); at += block)
        levels.push_back(Db(MeanSquare(a, at, at + block)));
    // Samples after the last full block are ignored, unless the sound is shorter than one block;
    // then it is measured whole.
    if (levels.empty() && !a.empty()) levels.push_back(Db(MeanSquare(a, 0, a.size())));
    return levels;
}

float SoundMeter::LoudnessDbA(const Pcm& pcm) {
    const std::vector<float> levels = BlockLevelsDbA(pcm);
    if (levels.empty()) return -200.0f;
    const float loudest = *std::max_element(levels.begin(), levels.end());
    double gated = 0.0;
    int count = 0;
    for (float l : levels)
        if (l >= loudest - 20.0f) {
            // Levels are averaged as power, not as decibels. Blocks at -10, -20 and -40 dB put the
            // gate at -30, so 0.1 and 0.01 average to 0.055, about -12.6 dB.
            gated += std::pow(10.0, l / 10.0);
            ++count;
        }
    return Db(gated / std::max(1, count));
}

SoundMeasure SoundMeter::Measure(const Pcm& pcm) {
    SoundMeasure m;
    if (pcm.samples.empty()) return m;
    double sum = 0.0;
    for (float s : pcm.samples) {
        // Peak and offset use the raw samples of every channel, because averaging channels first
        // could cancel opposite signals.
        m.peak = std::max(m.peak, std::fabs(s));
        sum += s;
    }
    m.dcOffset = static_cast<float>(sum / static_cast<double>(pcm.samples.size()));

    m.loudnessDbA = LoudnessDbA(pcm);

    // Energy by frequency over blocks of 4096 samples (the last one zero-padded).
    const std::vector<float> x = Mono(pcm);
    // Must stay a power of two for Fft.
    constexpr std::size_t kN = 4096;
    double total = 0.0, low = 0.0, speaker = 0.0, hiss = 0.0;
    std::vector<std::complex<double>> buf(kN);
    for (std::size_t at = 0; at < x.size(); at += kN) {
        for (std::size_t i = 0; i < kN; ++i) buf[i] = at + i < x.size() ? x[at + i] : 0.0f;
        Fft(buf);
        // Bin 0 is left out so a DC offset does not count as energy; bins above the middle mirror
        // those below for real input.
        for (std::size_t k = 1; k < kN / 2; ++k) {
            const double hz = static_cast<double>(k) * pcm.sampleRate / kN;
            const double p = std::norm(buf[k]);
            total += p;
            // The bands leave gaps, such as 150 to 300 Hz, that count only in the total, so the
            // shares need not add up to 1.
            if (hz < 150.0) low += p;
            if (hz >= 300.0 && hz <= 5000.0) speaker += p;
            if (hz > 10000.0) hiss += p;
        }
    }
    if (total > 0.0) {
        m.lowShare = static_cast<float>(low / total);
        m.speakerShare = static_cast<float>(speaker / total);
        m.hissShare = static_cast<float>(hiss / total);
    }

    if (pcm.loops && x.size() > 2) {
        float largest = 0.0f;
        for (std::size_t i = 1; i < x.size(); ++i)
            largest = std::max(largest, std::fabs(x[i] - x[i - 1]));
        // A constant signal has no step to compare with and reads 0.
        m.seamStep = largest > 0.0f ? std::fabs(x.front() - x.back()) / largest : 0.0f;
        const std::vector<float> a = AWeighted(pcm);
        // Capped at half the sound so the two windows never overlap.
        const std::size_t quarter =
            std::min(a.size() / 2, static_cast<std::size_t>(pcm.sampleRate / 4));
        // Positive when the end is louder than the start.
        m.seamLevelDb =
            Db(MeanSquare(a, a.size() - quarter, a.size())) - Db(MeanSquare(a, 0, quarter));
    }
    return m;
}

}  // namespace art
