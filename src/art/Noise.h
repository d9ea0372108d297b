#pragma once
// Deterministic value noise for surface grain (grass, crowd, concrete). A pure function of its
// inputs: content looks the same on every run and costs no draws from the game's generator.

#include <cstdint>

namespace art {

// 0..1 from integer lattice coordinates and a salt.
float LatticeNoise(int x, int y, std::uint32_t salt = 0);
// Smoothly interpolated noise, 0..1, with features about one unit apart.
float SmoothNoise(float x, float y, std::uint32_t salt = 0);
// Sum of octaves of SmoothNoise, 0..1.
float FractalNoise(float x, float y, int octaves, std::uint32_t salt = 0);

}  // namespace art
