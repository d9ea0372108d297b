#include "art/AppIcon.h"

#include <algorithm>
#include <cmath>

#include "art/BallIcon.h"
#include "art/Canvas.h"

namespace art {
namespace {

const Colour kGrassLight = Colour::Rgb(86, 158, 64);
const Colour kGrassDark = Colour::Rgb(66, 134, 50);
const Colour kLine = Colour{1.0f, 1.0f, 1.0f, 0.85f};

// Signed distance to a rounded square of half side h and corner radius r centred at c.
float RoundedSquareDistance(float x, float y, float c, float h, float r) {
    const float qx = std::abs(x - c) - (h - r);
    const float qy = std::abs(y - c) - (h - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Image AppIcon::Make(int size) {
    Image img(size, size);
    if (img.empty()) return img;
    const float s = static_cast<float>(size);
    const float centre = s / 2.0f;
    // A margin of 1/16 as the desktop themes' own icons keep, at least one pixel.
    const float half = centre - std::max(1.0f, s / 16.0f);
    const float corner = half * 0.36f;
    const int stripes = 6;
    Canvas canvas(img);
    canvas.FillWhere([&](int x, int y) {
        const float px = x + 0.5f, py = y + 0.5f;
        const float d = RoundedSquareDistance(px, py, centre, half, corner);
        const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (coverage <= 0.0f) return;
        const int band = static_cast<int>((px - (centre - half)) / (2.0f * half) * stripes);
        const Colour grass = (band % 2 == 0) ? kGrassLight : kGrassDark;
        img.Blend(x, y, grass, coverage);
    });
    const bool lines = size >= 32;
    if (lines) {
        const float width = std::max(1.0f, s / 40.0f);
        canvas.StrokeLine({centre, centre - half + width}, {centre, centre + half - width}, width,
                          kLine);
        canvas.FillRing(centre, centre, half * 0.66f - width / 2, half * 0.66f + width / 2, kLine);
    }
    const int ballSize = static_cast<int>(std::lround(2.0f * half * (lines ? 0.48f : 0.86f)));
    const Image ball = BallIcon::Make(ballSize);
    const int at = static_cast<int>(std::lround(centre - ballSize / 2.0f));
    // Blend rather than paste: the ball's anti-aliased rim sits over the grass.
    for (int y = 0; y < ball.height(); ++y)
        for (int x = 0; x < ball.width(); ++x) img.Blend(at + x, at + y, ball.At(x, y));
    return img;
}

}  // namespace art
