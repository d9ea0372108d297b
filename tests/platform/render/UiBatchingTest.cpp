#include "platform/render/UiBatching.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace platform;

namespace {

struct Piece {
    UiBatchState state;
    float x0, y0, x1, y1;
};

UiBatchState State(int mode, int clipX = -1) {
    UiBatchState s;
    s.mode = mode;
    if (clipX >= 0) {
        s.clipped = true;
        s.clip[0] = clipX;
        s.clip[2] = s.clip[3] = 100;
    }
    return s;
}

bool Touch(const Piece& a, const Piece& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// Places the pieces; checks that the drawing order keeps every touching pair in painting order
// and that each batch holds one state. Returns the number of batches.
std::size_t Batch(const std::vector<Piece>& pieces) {
    UiBatching batching;
    for (const Piece& p : pieces) batching.Place(p.state, p.x0, p.y0, p.x1, p.y1);
    const std::vector<std::size_t>& order = batching.Finish();
    EXPECT_EQ(order.size(), pieces.size());
    std::vector<std::size_t> drawnAt(pieces.size(), pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) drawnAt[order[i]] = i;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_LT(drawnAt[i], pieces.size()) << "piece " << i << " never drawn";
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (Touch(pieces[i], pieces[j])) {
                EXPECT_LT(drawnAt[i], drawnAt[j]) << "pieces " << i << " and " << j;
            }
        }
    }
    std::size_t covered = 0;
    for (const UiBatching::Batch& b : batching.batches()) {
        EXPECT_EQ(b.first, covered);
        for (std::size_t k = b.first; k < b.first + b.count; ++k)
            EXPECT_TRUE(pieces[order[k]].state == b.state);
        covered += b.count;
    }
    EXPECT_EQ(covered, pieces.size());
    return batching.batches().size();
}

TEST(UiBatching, ARowListBecomesOneBatchOfEachKind) {
    // Rows of a tile, a picture on it and a label beside it, as the team lists are.
    std::vector<Piece> rows;
    for (int r = 0; r < 32; ++r) {
        const float y = 30.0f * static_cast<float>(r);
        rows.push_back({State(1), 0, y, 200, y + 28});
        rows.push_back({State(2), 4, y + 2, 28, y + 26});
        rows.push_back({State(4), 40, y + 6, 190, y + 22});
    }
    EXPECT_EQ(Batch(rows), 3u);

    // Each picture its own texture: the tiles and labels still merge, the pictures cannot.
    std::vector<Texture*> textures(32);
    for (int r = 0; r < 32; ++r)
        rows[static_cast<std::size_t>(3 * r + 1)].state.texture =
            reinterpret_cast<Texture*>(&textures[static_cast<std::size_t>(r)]);
    EXPECT_LE(Batch(rows), 2u + 32u);
}

TEST(UiBatching, OverlapsKeepThePaintingOrder) {
    // A panel over a label over a tile: nothing may move.
    EXPECT_EQ(
        Batch({{State(1), 0, 0, 100, 100}, {State(4), 10, 10, 90, 30}, {State(1), 20, 20, 80, 80}}),
        3u);
    // Edges that meet count as touching.
    EXPECT_EQ(
        Batch({{State(1), 0, 0, 10, 10}, {State(4), 10, 0, 20, 10}, {State(1), 20, 0, 30, 10}}),
        3u);
    // Another clip is another state, even for the same program.
    EXPECT_EQ(Batch({{State(1, 0), 0, 0, 10, 10},
                     {State(1, 200), 50, 0, 60, 10},
                     {State(1, 0), 100, 0, 110, 10}}),
              2u);
}

TEST(UiBatching, RandomScreensKeepEveryOverlapInOrder) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0.0f, 1200.0f), size(1.0f, 160.0f);
    std::uniform_int_distribution<int> mode(0, 4), clip(-1, 1);
    for (int screen = 0; screen < 40; ++screen) {
        std::vector<Piece> pieces;
        for (int i = 0; i < 300; ++i) {
            const float x = pos(rng), y = pos(rng) * 0.6f;
            pieces.push_back(
                {State(mode(rng), clip(rng) * 300), x, y, x + size(rng), y + size(rng) * 0.3f});
        }
        Batch(pieces);
    }
}

}  // namespace
