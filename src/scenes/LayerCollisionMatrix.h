#pragma once
// Which layers meet in the physics world: the touch-line, goal and goal-line volumes see only the
// ball, the footballers' volumes see the ball and each other, the pass-lane blockers see nothing
// (only the pass-lane ray finds them). The table is documented in docs/ARCHITECTURE.md.

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace football {

class LayerCollisionMatrix {
  public:
    // The pairs that meet, each listed once (a, b with a <= b).
    static const std::vector<std::pair<int, int>>& Pairs();
    static bool Meet(int a, int b);
    // Bit n set when `layer` meets layer n: the collision mask of a body on that layer.
    static std::uint32_t MaskFor(int layer);
    static std::string_view LayerName(int layer);
};

}  // namespace football
