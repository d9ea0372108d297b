#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/MipLevels.h"

using platform::NextMipLevel;

namespace {

std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
    return px;
}

TEST(MipLevels, EachLevelHalvesTheSizeRoundingDownToOneAsGlDoes) {
    struct Case {
        int w, h, nextW, nextH;
    } cases[] = {{256, 256, 128, 128}, {1608, 1152, 804, 576}, {201, 3, 100, 1},
                 {5, 1, 2, 1},         {1, 7, 1, 3},           {1, 1, 1, 1}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const auto out = NextMipLevel(Solid(c.w, c.h, 1, 2, 3, 4), c.w, c.h, w, h);
        EXPECT_EQ(w, c.nextW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.nextH) << c.w << "x" << c.h;
        EXPECT_EQ(out.size(), static_cast<std::size_t>(w) * h * 4) << c.w << "x" << c.h;
    }
}

TEST(MipLevels, AnEvenImageAveragesTwoByTwoBlocksRoundingHalfUp) {
    // 4 x 2: the left block holds 0, 1, 2, 3 in red (mean 1.5 -> 2) and 255 in alpha; the
    // right block is 10, 20, 30, 40 in green (mean 25).
    std::vector<std::uint8_t> px(4 * 2 * 4, 0);
    auto set = [&](int x, int y, int c, std::uint8_t v) { px[(y * 4 + x) * 4 + c] = v; };
    const std::uint8_t reds[] = {0, 1, 2, 3}, greens[] = {10, 20, 30, 40};
    for (int i = 0; i < 4; ++i) {
        set(i % 2, i / 2, 0, reds[i]);
        set(i % 2, i / 2, 3, 255);
        set(2 + i % 2, i / 2, 1, greens[i]);
    }
    int w = 0, h = 0;
    const auto out = NextMipLevel(px, 4, 2, w, h);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ((std::vector<std::uint8_t>(out.begin(), out.begin() + 4)),
              (std::vector<std::uint8_t>{2, 0, 0, 255}));
    EXPECT_EQ((std::vector<std::uint8_t>(out.begin() + 4, out.end())),
              (std::vector<std::uint8_t>{0, 25, 0, 0}));
}

TEST(MipLevels, EvenSizesTakeAShortcutThatAgreesWithTheBilinearStep) {
    // Six equal columns halve as the one column alone does, which takes the bilinear path.
    std::vector<std::uint8_t> even, narrow;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const auto v = static_cast<std::uint8_t>(37 * y + 11);
            even.insert(even.end(), {v, v, v, v});
            if (x == 0) narrow.insert(narrow.end(), {v, v, v, v});
        }
    int w = 0, h = 0, nw = 0, nh = 0;
    const auto a = NextMipLevel(even, 6, 4, w, h);
    const auto b = NextMipLevel(narrow, 1, 4, nw, nh);
    ASSERT_EQ(h, nh);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a[static_cast<std::size_t>(y * w) * 4 + c],
                      b[static_cast<std::size_t>(y) * 4 + c]);
}

TEST(MipLevels, OneColourStaysThatColourDownToOnePixelWhateverTheSizes) {
    for (auto [w, h] : {std::pair{201, 3}, std::pair{1608, 1152}, std::pair{7, 1}}) {
        std::vector<std::uint8_t> level = Solid(w, h, 200, 100, 50, 255);
        while (w > 1 || h > 1) {
            int nw = 0, nh = 0;
            level = NextMipLevel(level, w, h, nw, nh);
            w = nw;
            h = nh;
            ASSERT_EQ(level, Solid(w, h, 200, 100, 50, 255)) << w << "x" << h;
        }
    }
}

TEST(MipLevels, PixelsShorterThanTheSizeGiveABlankLevelNotAReadPastTheEnd) {
    int w = 0, h = 0;
    const auto out = NextMipLevel(std::vector<std::uint8_t>(10, 255), 8, 8, w, h);
    EXPECT_EQ(out, std::vector<std::uint8_t>(4 * 4 * 4, 0));
}

}  // namespace
