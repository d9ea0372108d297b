#pragma once
// The one seeded generator of a run (xoshiro256**), so a run with the same seed and inputs is
// reproducible. Distributions are written here, not taken from <random>, so results do not depend
// on the standard library's implementation.

#include <cstdint>

namespace platform {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    std::uint64_t NextU64();
    // Uniform integer in [min, max); returns min when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value();

  private:
    std::uint64_t seed_ = 1;
    std::uint64_t s_[4] = {};
};

}  // namespace platform
