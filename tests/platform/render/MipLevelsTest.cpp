/*
 * Checks the two CPU pixel conversions, halving an RGBA image into its next mip level and packing
 * RGBA into 16-bit values, with no GL involved. NextMipLevel returns the new pixels and writes the
 * new size through its last two arguments, so a chain is built by feeding each result and size
 * into the next call. The tests pin the size rule, the rounding, the agreement between even and
 * odd sizes, and the answer to too few bytes. The packing tests check exact colours first, then
 * the average of a dithered block.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/MipLevels.h"

using platform::NextMipLevel;
using platform::PackRgb565;

namespace {

std::vector<std::uint8_t> Solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                std::uint8_t a) {
    std::vector<std::uint8_t> px;
    for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
    return px;
}

TEST(MipLevels, EachLevelHalvesTheSizeRoundingDownToOneAsGlDoes) {
    // Sizes halve by integer division, so 201 gives 100 and 3 gives 1, but a side of 1 stays 1
    // instead of becoming 0. 1 x 1 therefore yields 1 x 1 again, and a caller looping over levels
    // has to stop there itself.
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
    // Rows are 4 pixels of 4 bytes, top row first: green of pixel (3, 1) is byte (1 * 4 + 3) * 4 +
    // 1 = 29 of 32.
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
    // Alpha is 0 in this block, yet green still averages to 25: the channels are averaged
    // separately, not weighted by alpha.
    EXPECT_EQ((std::vector<std::uint8_t>(out.begin() + 4, out.end())),
              (std::vector<std::uint8_t>{0, 25, 0, 0}));
}

TEST(MipLevels, EvenSizesTakeAShortcutThatAgreesWithTheBilinearStep) {
    // Six equal columns halve as the one column alone does, which takes the bilinear path.
    std::vector<std::uint8_t> even, narrow;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // The rows hold 11, 48, 85 and 122, so the pairs average 29.5 and 103.5. Both land on
            // a half, where two paths that round differently would disagree.
            const auto v = static_cast<std::uint8_t>(37 * y + 11);
            even.insert(even.end(), {v, v, v, v});
            if (x == 0) narrow.insert(narrow.end(), {v, v, v, v});
        }
    int w = 0, h = 0, nw = 0, nh = 0;
    const auto a = NextMipLevel(even, 6, 4, w, h);
    const auto b = NextMipLevel(narrow, 1, 4, nw, nh);
    // Must hold before the loop, which uses h to index both results.
    ASSERT_EQ(h, nh);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(a[static_cast<std::size_t>(y * w) * 4 + c],
                      b[static_cast<std::size_t>(y) * 4 + c]);
}

TEST(MipLevels, OneColourStaysThatColourDownToOnePixelWhateverTheSizes) {
    for (auto [w, h] : {std::pair{201, 3}, std::pair{1608, 1152}, std::pair{7, 1}}) {
        std::vector<std::uint8_t> level = Solid(w, h, 200, 100, 50, 255);
        // Runs until both sides are 1, so a 7 x 1 strip keeps halving its width: 7, 3, 1.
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
    // 8 x 8 needs 256 bytes and gets 10. The result still has the proper 4 x 4 size, with every
    // byte zero, alpha included.
    EXPECT_EQ(out, std::vector<std::uint8_t>(4 * 4 * 4, 0));
}

TEST(Rgb565, ColoursOnTheSixteenBitGridPackExactlyAtEveryDitherPosition) {
    struct Case {
        std::uint8_t r, g, b;
        std::uint16_t packed;
    };
    // Red fills the top 5 bits, green the middle 6 and blue the low 5: full green is 63 << 5 =
    // 0x07E0.
    const Case cases[] = {
        {0, 0, 0, 0x0000},   {255, 255, 255, 0xFFFF}, {255, 0, 0, 0xF800},
        {0, 255, 0, 0x07E0}, {0, 0, 255, 0x001F},     {255, 0, 255, 0xF81F},
    };
    for (const Case& c : cases) {
        const auto out = PackRgb565(Solid(4, 4, c.r, c.g, c.b, 17), 4, 4);
        ASSERT_EQ(out.size(), 16u);
        for (std::uint16_t v : out) EXPECT_EQ(v, c.packed) << int(c.r) << "," << int(c.g);
    }
}

TEST(Rgb565, AShadeBetweenTwoStepsKeepsItsAverageOverADitherBlock) {
    // Grass greens fall between 16-bit steps; plain rounding would band them.
    for (int shade : {37, 100, 131, 200, 250}) {
        const auto v = static_cast<std::uint8_t>(shade);
        const auto out = PackRgb565(Solid(8, 8, v, v, v, 255), 8, 8);
        // Each channel is widened back to 0..255 and averaged. A red step is 255 / 31, about 8.2,
        // so shade 100 lies between 98.7 and 106.9; rounding every pixel to 98.7 would miss the
        // tolerance of 1.
        double r = 0, g = 0, b = 0;
        for (std::uint16_t p : out) {
            r += (p >> 11) * 255.0 / 31.0;
            g += ((p >> 5) & 63) * 255.0 / 63.0;
            b += (p & 31) * 255.0 / 31.0;
        }
        const double n = static_cast<double>(out.size());
        EXPECT_NEAR(r / n, shade, 1.0) << shade;
        EXPECT_NEAR(g / n, shade, 1.0) << shade;
        EXPECT_NEAR(b / n, shade, 1.0) << shade;
    }
}

}  // namespace
