#pragma once
// Which layers collide with which: symmetric, all pairs on by default. A pair that does not
// collide neither pushes nor reports trigger or contact events; ray casts ignore it.

#include <array>
#include <cstdint>

namespace platform {

class LayerMatrix {
  public:
    LayerMatrix() { Reset(); }
    void Reset() { rows_.fill(0xFFFFFFFFu); }
    // Layers outside 0-31 are ignored (logged by the caller).
    void Set(int a, int b, bool collide) {
        if (!Valid(a) || !Valid(b)) return;
        if (collide) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }
    bool Collide(int a, int b) const { return Valid(a) && Valid(b) && ((rows_[a] >> b) & 1u); }
    // True when layer a collides with no layer at all.
    bool CollidesWithNothing(int a) const { return !Valid(a) || rows_[a] == 0; }
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }

  private:
    std::array<std::uint32_t, 32> rows_{};
};

}  // namespace platform
