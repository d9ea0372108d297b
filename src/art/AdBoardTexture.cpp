/*
 * Paints one picture of 512 by 512 pixels, a 64-pixel row per brand, and tells callers where a
 * brand's row lies in it. Generate and BrandRows rely on the same row layout, so a change to one
 * has to be matched in the other. The order of kBrandList fixes the brand numbers.
 */
#include "art/AdBoardTexture.h"

#include <array>

#include "art/Canvas.h"
#include "art/StrokeFont.h"

namespace art {

namespace {
struct Brand {
    std::string_view name;
    Colour background, text, stripe;
    float slant;
};

// A missing entry would still compile and leave a brand with an empty name, so keep the list in
// step with kBrands.
const std::array<Brand, AdBoardTexture::kBrands> kBrandList{{
    {"VOLTA COLA", Colour::Rgb(200, 20, 30), Colour::Rgb(255, 255, 255), Colour::Rgb(255, 210, 0),
     0.25f},
    {"NORDIK AIR", Colour::Rgb(16, 48, 120), Colour::Rgb(255, 255, 255), Colour::Rgb(90, 180, 255),
     0.0f},
    {"KESTREL BANK", Colour::Rgb(10, 90, 70), Colour::Rgb(240, 220, 140),
     Colour::Rgb(240, 220, 140), 0.0f},
    {"ZUMO SPORTS", Colour::Rgb(20, 20, 24), Colour::Rgb(255, 120, 0), Colour::Rgb(255, 120, 0),
     0.3f},
    {"ORBITA TEL", Colour::Rgb(110, 30, 150), Colour::Rgb(255, 255, 255), Colour::Rgb(0, 220, 200),
     0.1f},
    {"PAMPA FOODS", Colour::Rgb(250, 200, 40), Colour::Rgb(120, 40, 10), Colour::Rgb(200, 60, 20),
     0.0f},
    {"HELIX MOTORS", Colour::Rgb(230, 230, 235), Colour::Rgb(20, 40, 90), Colour::Rgb(200, 20, 30),
     0.2f},
    {"LUMEN TV", Colour::Rgb(0, 140, 210), Colour::Rgb(255, 255, 255), Colour::Rgb(255, 255, 255),
     0.0f},
}};
}  // namespace

std::string_view AdBoardTexture::BrandName(int brand) {
    // Adding kBrands after the first remainder brings negative numbers into range: -1 stays -1,
    // then becomes 7, while 9 becomes 1.
    return kBrandList[static_cast<std::size_t>(((brand % kBrands) + kBrands) % kBrands)].name;
}

void AdBoardTexture::BrandRows(int brand, float& v0, float& v1) {
    const int row = ((brand % kBrands) + kBrands) % kBrands;
    const float h = static_cast<float>(kBrands * kRowHeight);
    // The inset of one pixel at both ends helps keep texture filtering from blending in the
    // neighbouring brand: brand 0 runs from 1/512 to 63/512.
    v0 = (row * kRowHeight + 1.0f) / h;
    v1 = ((row + 1) * kRowHeight - 1.0f) / h;
}

Image AdBoardTexture::Generate() {
    Image img(kWidth, kBrands * kRowHeight);
    Canvas c(img);
    for (int i = 0; i < kBrands; ++i) {
        const Brand& b = kBrandList[static_cast<std::size_t>(i)];
        const float top = static_cast<float>(i * kRowHeight);
        c.FillRect(0, top, kWidth, top + kRowHeight, b.background);
        // A swoosh of the brand's second colour behind the name, then the name itself.
        c.FillPolygon({{0, top + 48},
                       {kWidth * 0.35f, top + 40},
                       {kWidth, top + 54},
                       {kWidth, top + 60},
                       {0, top + 58}},
                      b.stripe.WithAlpha(0.8f));
        TextStyle style;
        style.height = 30.0f;
        style.thickness = 6.0f;
        style.slant = b.slant;
        style.colour = b.text;
        StrokeFont::DrawCentred(c, b.name, {kWidth * 0.5f, top + 27.0f}, style);
        // Painted last, so the dark two-pixel band lies over the row's background.
        c.FillRect(0, top, kWidth, top + 2, Colour{0, 0, 0, 0.4f});
    }
    return img;
}

}  // namespace art
