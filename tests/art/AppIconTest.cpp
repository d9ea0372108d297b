#include "art/AppIcon.h"

#include <gtest/gtest.h>

namespace art {
namespace {

// At every size a desktop asks for: transparent corners (a rounded tile, not a square), opaque
// grass at the edges' middles and the white ball in the centre.
TEST(AppIcon, RoundedGrassTileWithTheBallAtEverySize) {
    for (const int size : AppIcon::kSizes) {
        SCOPED_TRACE(size);
        const Image icon = AppIcon::Make(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        for (const auto& [x, y] :
             {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(icon.At(x, y).a, 0.0f) << "corner " << x << "," << y;
        // The tile's first row inside its margin, away from the halfway line and the centre circle.
        const Colour edge = icon.At(size / 4, size / 16 + 1);
        EXPECT_EQ(edge.a, 1.0f);
        EXPECT_GT(edge.g, edge.r + 0.1f);
        EXPECT_GT(edge.g, edge.b + 0.1f);
        // The ball's lit side, up and left of the middle: one of its white panels.
        const Colour ball = icon.At(size / 2 - size / 12, size / 2 - size / 12);
        EXPECT_EQ(ball.a, 1.0f);
        EXPECT_GT(ball.Luma(), 0.5f);
    }
}

}  // namespace
}  // namespace art
