/*
 * Shrinks RGBA8 images by one mip level at a time and packs them to 16 bits with dithering.
 * NextMipLevel takes a fast integer path when both sides are even and otherwise blends four source
 * pixels chosen by Taps, one table for columns and one for rows. A caller builds a chain by
 * feeding each result and its reported size back in.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Where each destination column (or row) samples the source: two neighbours and the weight
// of the second.
struct Tap {
    int a, b;
    float w;
};

// Maps the centre of each destination pixel into source coordinates. From 5 to 2 the scale is 2.5:
// pixel 0 lands at 0.75, giving neighbours 0 and 1 with weight 0.75, and pixel 1 at 3.25, giving 3
// and 4 with weight 0.25.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const float scale = static_cast<float>(from) / static_cast<float>(to);
    for (int i = 0; i < to; ++i) {
        const float s = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        const float f = std::floor(s);
        const int a = std::clamp(static_cast<int>(f), 0, from - 1);
        // At the border the second neighbour may lie outside; a source of one pixel uses pixel 0
        // for both.
        const int b = std::clamp(static_cast<int>(f) + 1, 0, from - 1);
        taps[static_cast<std::size_t>(i)] = {a, b, s - f};
    }
    return taps;
}

}  // namespace

std::vector<std::uint8_t> NextMipLevel(const std::vector<std::uint8_t>& rgba, int width, int height,
                                       int& nextWidth, int& nextHeight) {
    nextWidth = std::max(1, width / 2);
    nextHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(nextWidth) * nextHeight * 4);
    // The output already has its size here, so input that is empty or too short yields a zeroed
    // image matching nextWidth and nextHeight.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return out;
    // Both sides must be even: a 4 x 1 image has no second row to average and takes the path
    // below.
    if (width % 2 == 0 && height % 2 == 0) {
        // The bilinear sample of an even image is the rounded mean of a 2 x 2 block.
        std::uint8_t* o = out.data();
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        for (int y = 0; y < nextHeight; ++y) {
            const std::uint8_t* top = rgba.data() + static_cast<std::size_t>(2 * y) * row;
            const std::uint8_t* bottom = top + row;
            // Each step passes two source pixels, 8 bytes. The added 2 rounds to nearest: 10, 11,
            // 11 and 11 sum to 43, and 45 >> 2 is 11, where 43 >> 2 would give 10.
            for (int x = 0; x < nextWidth; ++x, top += 8, bottom += 8)
                for (int c = 0; c < 4; ++c)
                    *o++ = static_cast<std::uint8_t>(
                        (top[c] + top[c + 4] + bottom[c] + bottom[c + 4] + 2) >> 2);
        }
        return out;
    }
    const std::vector<Tap> xs = Taps(width, nextWidth), ys = Taps(height, nextHeight);
    const auto at = [&](int x, int y) {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    };
    std::uint8_t* o = out.data();
    for (const Tap& ty : ys) {
        for (const Tap& tx : xs) {
            const std::uint8_t *p00 = at(tx.a, ty.a), *p10 = at(tx.b, ty.a);
            const std::uint8_t *p01 = at(tx.a, ty.b), *p11 = at(tx.b, ty.b);
            for (int c = 0; c < 4; ++c) {
                // Blends along x in both rows, then between the rows; the final 0.5 turns the
                // truncating cast into rounding.
                const float top = p00[c] + (p10[c] - p00[c]) * tx.w;
                const float bottom = p01[c] + (p11[c] - p01[c]) * tx.w;
                *o++ = static_cast<std::uint8_t>(top + (bottom - top) * ty.w + 0.5f);
            }
        }
    }
    return out;
}

// The caller must pass sizes that are not negative and at least width * height * 4 bytes, as the
// loop indexes rgba directly.
std::vector<std::uint16_t> PackRgb565(const std::vector<std::uint8_t>& rgba, int width,
                                      int height) {
    // Bayer thresholds: neighbouring pixels round at different points of a step, so a shade
    // between two 16-bit values comes out as a fine mix of both.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // For value 100 and 31 levels the exact shade is 12.16: thresholds 0 to 12 give 12, and 13 to
    // 15 give 13, so a 4 x 4 tile averages about 12.19. Values 0 and 255 come out as 0 and the top
    // level at each threshold, so they are not dithered.
    const auto quantise = [](int value, int levels, int threshold) {
        // floor(value * levels / 255 + (threshold + 0.5) / 16), in integers.
        const int q = (value * levels * 32 + (2 * threshold + 1) * 255) / (255 * 32);
        return q > levels ? levels : q;
    };
    std::vector<std::uint16_t> out(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            const std::uint8_t* p = &rgba[i * 4];
            const int t = kBayer[y & 3][x & 3];
            // Red takes the top 5 bits, green the middle 6 and blue the low 5.
            out[i] = static_cast<std::uint16_t>(quantise(p[0], 31, t) << 11 |
                                                quantise(p[1], 63, t) << 5 | quantise(p[2], 31, t));
        }
    return out;
}

}  // namespace platform
