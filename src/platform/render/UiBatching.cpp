/*
 * Sorts pieces into batches of equal state and gives an order in which each batch is one unbroken
 * run. Place picks a batch for each piece as it arrives, Finish turns those choices into
 * positions, and Clear starts a new set.
 */
#include "platform/render/UiBatching.h"

#include <algorithm>

namespace platform {

void UiBatching::Clear() {
    batches_.clear();
    pieceBatch_.clear();
    order_.clear();
}

std::size_t UiBatching::Place(const UiBatchState& state, float x0, float y0, float x1, float y1) {
    std::size_t target = batches_.size();
    const std::size_t stop = batches_.size() > kLookBack ? batches_.size() - kLookBack : 0;
    for (std::size_t i = batches_.size(); i-- > stop;) {
        const Batch& b = batches_[i];
        // The state is tested before the overlap: a piece may join a batch it overlaps, because
        // painting order is kept inside a batch.
        if (b.state == state) {
            target = i;
            break;
        }
        // Touching edges count as touching: a piece never passes one it might share a pixel with.
        if (x0 <= b.x1 && b.x0 <= x1 && y0 <= b.y1 && b.y0 <= y1) break;
    }
    if (target == batches_.size()) {
        Batch nb;
        nb.state = state;
        nb.x0 = x0, nb.y0 = y0, nb.x1 = x1, nb.y1 = y1;
        batches_.push_back(nb);
    } else {
        Batch& b = batches_[target];
        b.x0 = std::min(b.x0, x0), b.y0 = std::min(b.y0, y0);
        b.x1 = std::max(b.x1, x1), b.y1 = std::max(b.y1, y1);
    }
    ++batches_[target].count;
    pieceBatch_.push_back(target);
    return target;
}

const std::vector<std::size_t>& UiBatching::Finish() {
    std::size_t first = 0;
    for (Batch& b : batches_) {
        b.first = first;
        first += b.count;
        // count becomes a write cursor and climbs back to its old value: pieces in batches 0, 1, 0
        // give firsts 0 and 2 and the order 0, 2, 1.
        b.count = 0;
    }
    order_.assign(pieceBatch_.size(), 0);
    for (std::size_t piece = 0; piece < pieceBatch_.size(); ++piece) {
        Batch& b = batches_[pieceBatch_[piece]];
        order_[b.first + b.count++] = piece;
    }
    return order_;
}

}  // namespace platform
