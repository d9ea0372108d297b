/*
 * Hashes grid points to numbers in 0..1, blends the four around a position, and sums ever finer,
 * fainter layers of the result.
 */
#include "art/Noise.h"

#include <cmath>

namespace art {

float LatticeNoise(int x, int y, std::uint32_t salt) {
    // Unsigned arithmetic lets negative coordinates and large products wrap, where signed overflow
    // would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

float SmoothNoise(float x, float y, std::uint32_t salt) {
    // floor keeps cells even below zero: x = -0.5 lies in cell -1 with tx = 0.5, where a plain
    // cast would give cell 0.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = LatticeNoise(ix, iy, salt), b = LatticeNoise(ix + 1, iy, salt);
    const float c = LatticeNoise(ix, iy + 1, salt), d = LatticeNoise(ix + 1, iy + 1, salt);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float FractalNoise(float x, float y, int octaves, std::uint32_t salt) {
    float sum = 0.0f, amp = 0.5f, norm = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * SmoothNoise(x, y, salt + static_cast<std::uint32_t>(i));
        norm += amp;
        x *= 2.0f;
        y *= 2.0f;
        amp *= 0.5f;
    }
    // Dividing by the weights used (0.875 for three octaves) keeps the range at 0..1; no octaves
    // give 0.
    return norm > 0.0f ? sum / norm : 0.0f;
}

}  // namespace art
