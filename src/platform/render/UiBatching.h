#pragma once
// Groups the UI pass's pieces (quads in drawable pixels, in painting order) into draw calls.
// A piece joins the latest batch of its state (program, texture, clip) if no batch drawn after
// that one touches its rectangle, so it may be drawn earlier than painted without changing a
// pixel; otherwise it starts a new batch at the end. A list of rows, each a tile, a picture and
// a label, becomes three or four batches instead of three a row. Fewer batches are fewer state
// changes, and a software rasteriser copies its whole pixel state (tens of KB) into the frame's
// bins at each one.

#include <cstddef>
#include <vector>

namespace platform {

class Texture;

struct UiBatchState {
    int mode = 0;
    const Texture* texture = nullptr;
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};  // x, y (top down), w, h in drawable pixels
    bool operator==(const UiBatchState&) const = default;
};

class UiBatching {
  public:
    struct Batch {
        UiBatchState state;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // what its pieces cover, together
        std::size_t first = 0, count = 0;      // pieces, once Finish has ordered them
    };
    // How many batches back a piece may move; beyond that it starts a new batch.
    static constexpr std::size_t kLookBack = 96;

    void Clear();
    // The batch the piece joins; pieces are numbered in the order they are placed.
    std::size_t Place(const UiBatchState& state, float x0, float y0, float x1, float y1);
    // The pieces in drawing order (batch by batch, each batch in painting order), and each
    // batch's first and count in that order.
    const std::vector<std::size_t>& Finish();

    const std::vector<Batch>& batches() const { return batches_; }

  private:
    std::vector<Batch> batches_;
    std::vector<std::size_t> pieceBatch_;  // by piece
    std::vector<std::size_t> order_;
};

}  // namespace platform
