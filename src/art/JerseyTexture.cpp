/*
 * Paints a whole kit into one square picture, from the shirt down through sleeves, shorts and
 * socks to a strip of digits. Secondary decides for a point on the shirt whether it has the second
 * colour, and Generate turns those answers into pixels with softened edges. The digit shapes are
 * drawn once as coverage masks and tinted for each kit. The crest comes last because it is blended
 * over the finished shirt.
 */
#include "art/JerseyTexture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Noise.h"
#include "art/StrokeFont.h"

namespace art {

namespace {
// Using floor makes negative input wrap upwards: -0.25 gives 0.75.
float Frac(float x) {
    return x - std::floor(x);
}

// Maps the front (u 0.25..0.75) to -1..1, the back likewise, so chest patterns repeat behind.
float FaceX(float u) {
    // The front centre, u 0.5, gives f 1.5 and so a result of 0; the back centre, u 0, gives f 0.5
    // and also 0.
    const float f = Frac(u + 0.25f) * 2.0f;  // 0..2, front in 0..1
    return Frac(f) * 2.0f - 1.0f;
}

bool Secondary(KitPattern pattern, float u, float v) {
    switch (pattern) {
        case KitPattern::Plain:
            return false;
        case KitPattern::Stripes:
            // Ten stripes and ten gaps round the torso. The 0.25 shift centres a stripe on the
            // chest: u 0.5 gives 0.25, the middle of the 0 to 0.5 range.
            return Frac((u - 0.5f) * 10.0f + 0.25f) < 0.5f;
        case KitPattern::Pinstripes:
            // The shift is half the line's width of 0.12, which again centres a line on u 0.5.
            return Frac((u - 0.5f) * 28.0f + 0.06f) < 0.12f;
        case KitPattern::Hoops:
            return Frac(v * 4.5f + 0.25f) < 0.5f;
        case KitPattern::Band:
            return v > 0.3f && v < 0.48f;
        case KitPattern::Halves:
            return u < 0.5f;
        case KitPattern::Quarters:
            // True for the upper part of the u < 0.5 side and the lower part of the other side.
            return (u < 0.5f) != (v > 0.5f);
        case KitPattern::Sash:
            // The sash's middle runs from v 0.1 at one edge of the face, where FaceX is -1, to v
            // 0.9 at the other.
            return std::fabs(FaceX(u) * 0.8f - (v * 2.0f - 1.0f)) < 0.32f;
        case KitPattern::Chevron: {
            // The band covers v 0.18 to 0.31 at the centre and 0.40 to 0.53 at the edges of the
            // face, so its point is towards the collar.
            const float t = v - (0.18f + std::fabs(FaceX(u)) * 0.22f);
            return t > 0.0f && t < 0.13f;
        }
    }
    return false;
}
// Coverage of the digits 0-9 and of their shadow, drawn once: every kit reuses them.
struct DigitMasks {
    std::vector<float> digit, shadow;
};

const DigitMasks& Digits() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together.
    static const DigitMasks masks = [] {
        const int w = JerseyTexture::kSize, h = JerseyTexture::kDigitRows;
        Image digit(w, h), shadow(w, h);
        Canvas dc(digit), sc(shadow);
        TextStyle style;
        style.height = 22.0f;
        style.thickness = 4.2f;
        TextStyle wide = style;
        // A thicker stroke, shifted by 0.8 pixels, so the shadow shows around the digit.
        wide.thickness = 6.5f;
        for (int d = 0; d < 10; ++d) {
            const std::string text(1, static_cast<char>('0' + d));
            // These centres must agree with DigitCell, whose cell from 25d + 3 to 25d + 25 has its
            // middle at 25d + 14.
            const platform::Vec2 centre{d * 25.0f + 14.0f, h * 0.5f};
            StrokeFont::DrawCentred(dc, text, centre, style);
            StrokeFont::DrawCentred(sc, text, centre + platform::Vec2(0.8f, 0.8f), wide);
        }
        DigitMasks m;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Values are stored row by row, and Generate reads them back as y * kSize + x.
                m.digit.push_back(digit.At(x, y).a);
                m.shadow.push_back(shadow.At(x, y).a);
            }
        return m;
    }();
    return masks;
}
}  // namespace

float JerseyTexture::SecondaryCover(KitPattern pattern, float u, float v) {
    return Secondary(pattern, u, v) ? 1.0f : 0.0f;
}

void JerseyTexture::DigitCell(int digit, float& u0, float& v0, float& u1, float& v1) {
    // Out-of-range digits take the nearest cell, so 12 yields the cell of 9.
    digit = std::clamp(digit, 0, 9);
    u0 = (digit * 25.0f + 3.0f) / kSize;
    u1 = (digit * 25.0f + 25.0f) / kSize;
    v0 = static_cast<float>(kDigitsTop) / kSize;
    v1 = static_cast<float>(kDigitsTop + kDigitRows) / kSize;
}

Image JerseyTexture::Generate(const KitDescription& kit, const Image* crest) {
    Image img(kSize, kSize, kit.shirt);
    const Colour trim = kit.secondary;
    // Shirt: the pattern at every pixel corner; where a pixel's corners disagree it lies on an
    // edge and is sampled 2 x 2 for a soft edge. A little fabric shading.
    std::vector<char> corner(static_cast<std::size_t>((kSize + 1) * (kShirtRows + 1)));
    for (int y = 0; y <= kShirtRows; ++y)
        for (int x = 0; x <= kSize; ++x)
            corner[static_cast<std::size_t>(y * (kSize + 1) + x)] = Secondary(
                kit.pattern, static_cast<float>(x) / kSize, static_cast<float>(y) / kShirtRows);
    for (int y = 0; y < kShirtRows; ++y) {
        for (int x = 0; x < kSize; ++x) {
            auto at = [&](int cx, int cy) {
                return corner[static_cast<std::size_t>(cy * (kSize + 1) + cx)];
            };
            // Pixels whose corners agree skip the finer sampling. This works while no pattern
            // detail is narrower than a pixel; a pinstripe is 0.12 / 28 * 256, about 1.1 pixels.
            const int corners = at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1);
            float cover = corners == 4 ? 1.0f : 0.0f;
            if (corners != 0 && corners != 4) {
                cover = 0.0f;
                for (int s = 0; s < 4; ++s) {
                    // The two bits of s choose the column and row of the sample, at 0.25 or 0.75
                    // of the pixel.
                    const float u = (x + 0.25f + 0.5f * (s & 1)) / kSize;
                    const float v = (y + 0.25f + 0.5f * (s >> 1)) / kShirtRows;
                    cover += Secondary(kit.pattern, u, v) ? 0.25f : 0.0f;
                }
            }
            const float v = (y + 0.5f) / kShirtRows;
            Colour c = kit.shirt.Mixed(kit.secondary, cover);
            // Replaces the pattern in rows 0 to 6: the first three are pure trim, the next four
            // are mixed with the shirt colour.
            if (v < 0.045f) c = trim.Mixed(kit.shirt, v < 0.02f ? 0.0f : 0.3f);  // collar
            const float weave = (LatticeNoise(x, y, 3) - 0.5f) * 0.05f;
            // The last term darkens the shirt gradually, by about 6% at the hem.
            img.Set(x, y, c.Scaled(1.0f + weave - 0.06f * v));
        }
    }
    // Sleeves: shirt colour (the stripes carry on) with a cuff.
    for (int y = 0; y < kSleeveRows; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float v = (y + 0.5f) / kSleeveRows;
            const bool stripes =
                kit.pattern == KitPattern::Stripes || kit.pattern == KitPattern::Pinstripes;
            // These two patterns do not depend on v, so any fixed height, here 0.5, gives the same
            // stripes.
            Colour c = stripes && Secondary(kit.pattern, (x + 0.5f) / kSize, 0.5f) ? kit.secondary
                                                                                   : kit.shirt;
            if (kit.pattern == KitPattern::Halves && x < kSize / 2) c = kit.secondary;
            // Tested last so the cuff, rows 25 to 31, covers stripes and halves alike.
            if (v > 0.78f) c = trim;
            img.Set(x, kSleeveTop + y, c);
        }
    }
    // Shorts with a side stripe; socks with turnover bands.
    for (int y = 0; y < kShortsRows; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float v = (y + 0.5f) / kShortsRows;
            Colour c;
            if (x < kSize / 2) {
                const float u = (x + 0.5f) / (kSize / 2);
                const bool side = std::fabs(Frac(u + 0.25f) - 0.5f) < 0.035f;
                c = side ? trim : kit.shorts;
                // Comes after the side stripe, so the darker hem in the last four rows runs across
                // it.
                if (v > 0.88f) c = kit.shorts.Scaled(0.85f);
            } else {
                // On the 32 rows this gives trim on rows 0 to 3 and 6 to 8.
                const bool bandRow = v < 0.12f || (v > 0.2f && v < 0.28f);
                c = bandRow ? trim : kit.socks;
            }
            img.Set(x, kShortsTop + y, c);
        }
    }
    // Digits for the shirt-number decal, on the shirt colour.
    const DigitMasks& masks = Digits();
    for (int y = 0; y < kDigitRows; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kSize + x);
            // The shadow goes on first at 35% strength, and the digit is then mixed over it.
            Colour c = kit.shirt.Mixed(kit.number.Contrasting(), masks.shadow[i] * 0.35f);
            img.Set(x, kDigitsTop + y, c.Mixed(kit.number, masks.digit[i]));
        }
    // The crest on the left of the chest (viewer's right of the front centre).
    if (crest && !crest->empty()) {
        const int size = 26;
        // The crest fills columns 130 to 155 and rows 27 to 52.
        const int left = static_cast<int>(0.56f * kSize) - size / 2, top = 40 - size / 2;
        // Whole crest pixels averaged per output pixel: a width of 128 gives 4. A crest smaller
        // than 26 gives 1, and its pixels are repeated.
        const int stepX = std::max(1, crest->width() / size);
        const int stepY = std::max(1, crest->height() / size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Box filter: a large crest shrinks without sparkle.
                Colour sum{0, 0, 0, 0};
                for (int j = 0; j < stepY; ++j)
                    for (int i = 0; i < stepX; ++i) {
                        const Colour c = crest->At(x * crest->width() / size + i,
                                                   y * crest->height() / size + j);
                        // Colours are weighted by alpha so that the hidden colour of transparent
                        // pixels does not tint the crest's edge.
                        sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a,
                               sum.a + c.a};
                    }
                // Nothing visible under this pixel; skipping it also avoids dividing by zero
                // below.
                if (sum.a <= 0.0f) continue;
                const float n = static_cast<float>(stepX * stepY);
                img.Blend(left + x, top + y,
                          {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n});
            }
    }
    return img;
}

}  // namespace art
