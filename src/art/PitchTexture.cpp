/*
 * Paints the ground in two passes, grass and then lines, in a picture whose pixels are ground
 * units times kPixelsPerUnit. LinePainter goes from ground to pixels through PixelOf, while
 * PaintGrass goes from pixels back to ground, so the two mappings must stay each other's inverse.
 * Shared puts the painting off until the texture asks for its pixels and keeps one texture for
 * each set of markings.
 */
#include "art/PitchTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Canvas.h"
#include "art/Noise.h"

namespace art {

using platform::Vec2;

namespace {
constexpr int kStripesPerHalf = 9;
constexpr int kGrainStep = 4;  // grain is computed on a coarser grid and interpolated
constexpr float kPi = 3.14159265f;
const Colour kGrassLight = Colour::Rgb(86, 158, 64);
const Colour kGrassDark = Colour::Rgb(66, 134, 50);
const Colour kLine = Colour::Rgb(244, 246, 240).WithAlpha(0.95f);

void PaintGrass(Image& img, const PitchMarkings& m) {
    const int w = img.width(), h = img.height();
    const float unit = 1.0f / PitchTexture::kPixelsPerUnit;
    // The last pixel also reads the grid point after its own cell: at w = 1608, x = 1607 falls in
    // cell 401 and blends with 402, inside gw = 404.
    const int gw = w / kGrainStep + 2, gh = h / kGrainStep + 2;
    std::vector<float> grain(static_cast<std::size_t>(gw * gh));
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx)
            grain[static_cast<std::size_t>(gy * gw + gx)] =
                FractalNoise(gx * kGrainStep * unit * 1.7f, gy * kGrainStep * unit * 1.7f, 3, 7);
    const float stripe = m.halfLength / kStripesPerHalf;
    // Mown bands across the pitch depend on x alone, with a soft edge where the mower turned.
    std::vector<Colour> bands(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        const float px = -m.GrassHalfLength() + (x + 0.5f) * unit;
        // Below 1 is light, from 1 to 2 dark, counted outwards from the halfway line on both
        // sides. With a half length of 60 a stripe is 6.67 units, so px = 10 gives 1.5, a dark
        // band.
        const float band = std::fmod(std::fabs(px) / stripe, 2.0f);
        // Within 0.03 of 0 or 2 the shade is drawn towards an even mix: band 1.99 gives edge 0.6
        // and t = 0.4 + 0.3 = 0.7.
        const float edge = std::clamp((std::fabs(band - 1.0f) - 0.97f) * 30.0f, 0.0f, 1.0f);
        const float t = (band < 1.0f ? 0.0f : 1.0f) * (1.0f - edge) + 0.5f * edge;
        bands[static_cast<std::size_t>(x)] = kGrassLight.Mixed(kGrassDark, t);
    }
    for (int y = 0; y < h; ++y) {
        const int gy = y / kGrainStep;
        const float ty = static_cast<float>(y % kGrainStep) / kGrainStep;
        for (int x = 0; x < w; ++x) {
            // The half pixel samples at the pixel's centre.
            const Vec2 p{-m.GrassHalfLength() + (x + 0.5f) * unit,
                         -m.GrassHalfWidth() + (y + 0.5f) * unit};
            const int gx = x / kGrainStep;
            const float tx = static_cast<float>(x % kGrainStep) / kGrainStep;
            auto g = [&](int i, int j) { return grain[static_cast<std::size_t>(j * gw + i)]; };
            const float n = (g(gx, gy) * (1 - tx) + g(gx + 1, gy) * tx) * (1 - ty) +
                            (g(gx, gy + 1) * (1 - tx) + g(gx + 1, gy + 1) * tx) * ty;
            // Salt 11 keeps clear of 7 to 9, which the grain's three octaves use, so the speckle
            // doesn't follow the grain.
            const float blade = LatticeNoise(x, y, 11) - 0.5f;
            Colour grass = bands[static_cast<std::size_t>(x)];
            // Brightness stays within 1 +- 0.115: up to 0.08 from the grain and 0.035 from the
            // blades.
            grass = grass.Scaled(1.0f + (n - 0.5f) * 0.16f + blade * 0.07f);
            // Worn turf round the centre spot.
            const float d2 = glm::dot(p, p);
            // Wear fades from 0.12 at the centre to 0 at 14 units, so the patch has no visible
            // rim; only pixels inside it need the square root.
            if (d2 < 14.0f * 14.0f) {
                const float wear = (1.0f - std::sqrt(d2) / 14.0f) * 0.12f;
                grass = grass.Mixed(Colour::Rgb(120, 140, 70), wear);
            }
            img.Set(x, y, grass);
        }
    }
}

// Lines drawn as anti-aliased strokes in picture pixels (one pixel is 1/12 unit both ways).
class LinePainter {
  public:
    LinePainter(Image& img, const PitchMarkings& m) : canvas_(img), m_(m) {}

    void Line(Vec2 a, Vec2 b) { canvas_.StrokeLine(Px(a), Px(b), Width(), kLine); }
    void Circle(Vec2 c, float r) {
        const Vec2 p = Px(c);
        // The ring is centred on r: a radius of 10 with a 0.22 line runs from 118.68 to 121.32
        // pixels.
        canvas_.FillRing(p.x, p.y, Scale(r) - 0.5f * Width(), Scale(r) + 0.5f * Width(), kLine);
    }
    void Arc(Vec2 c, float r, float a0, float a1) {
        const Vec2 p = Px(c);
        canvas_.StrokeArc(p.x, p.y, Scale(r), a0, a1, Width(), kLine);
    }
    void Spot(Vec2 c) {
        const Vec2 p = Px(c);
        canvas_.FillCircle(p.x, p.y, Scale(m_.spotRadius), kLine);
    }

  private:
    float Scale(float units) const { return units * PitchTexture::kPixelsPerUnit; }
    float Width() const { return Scale(m_.lineWidth); }
    Vec2 Px(Vec2 xz) const { return PitchTexture::PixelOf(m_, xz); }

    Canvas canvas_;
    // Held by reference, so the markings must outlive the painter.
    const PitchMarkings& m_;
};

void PaintLines(Image& img, const PitchMarkings& m) {
    LinePainter paint(img, m);
    const float L = m.halfLength, W = m.halfWidth;
    paint.Line({-L, -W}, {L, -W});
    paint.Line({-L, W}, {L, W});
    paint.Line({-L, -W}, {-L, W});
    paint.Line({L, -W}, {L, W});
    paint.Line({0, -W}, {0, W});
    paint.Circle({0, 0}, m.centreCircleRadius);
    paint.Spot({0, 0});
    for (float end : {-1.0f, 1.0f}) {
        // in points from this goal line into the pitch: at the left end gx = -60 and in = 1, so
        // the penalty area's front line lies at -60 + 18.8 = -41.2.
        const float gx = end * L, in = -end;
        // Three strokes make each box; the goal line drawn above closes it.
        for (auto [depth, half] : {std::pair{m.penaltyAreaDepth, m.penaltyAreaHalfWidth},
                                   std::pair{m.goalAreaDepth, m.goalAreaHalfWidth}}) {
            const float x1 = gx + in * depth;
            paint.Line({gx, -half}, {x1, -half});
            paint.Line({x1, -half}, {x1, half});
            paint.Line({x1, half}, {gx, half});
        }
        const Vec2 spot{gx + in * m.penaltySpotDistance, 0.0f};
        paint.Spot(spot);
        // The arc outside the penalty area: the half angle where the circle meets the line.
        const float reach = m.penaltyAreaDepth - m.penaltySpotDistance;
        // By default 6.8 / 10 gives about 47 degrees to either side. The clamp keeps acos defined:
        // a circle too small to reach the line gets a half angle of 0.
        const float half = std::acos(std::clamp(reach / m.penaltyArcRadius, -1.0f, 1.0f));
        const float facing = in > 0 ? 0.0f : kPi;
        paint.Arc(spot, m.penaltyArcRadius, facing - half, facing + half);
        for (float side : {-1.0f, 1.0f}) {
            // Quarter circle into the pitch at each corner (picture y grows with z).
            const float a0 = in > 0 ? (side > 0 ? -kPi / 2 : 0.0f) : (side > 0 ? kPi : kPi / 2);
            paint.Arc({gx, side * W}, m.cornerArcRadius, a0, a0 + kPi / 2);
        }
    }
}
}  // namespace

Vec2 PitchTexture::PixelOf(const PitchMarkings& m, Vec2 xz) {
    // With the default markings the centre spot lands at (67 * 12, 48 * 12) = (804, 576).
    return {(xz.x + m.GrassHalfLength()) * kPixelsPerUnit,
            (xz.y + m.GrassHalfWidth()) * kPixelsPerUnit};
}

int PitchTexture::Width(const PitchMarkings& m) {
    // A fraction of a pixel is cut off, not rounded; Generate and Shared both take the size from
    // here, so picture and texture agree.
    return static_cast<int>(2.0f * m.GrassHalfLength() * kPixelsPerUnit);
}

int PitchTexture::Height(const PitchMarkings& m) {
    return static_cast<int>(2.0f * m.GrassHalfWidth() * kPixelsPerUnit);
}

std::shared_ptr<platform::Texture> PitchTexture::Shared(const PitchMarkings& m) {
    // Entries are never dropped, so each new set of markings holds a texture until the program
    // ends. Nothing guards the list against calls from several threads at once.
    static std::vector<std::pair<PitchMarkings, std::shared_ptr<platform::Texture>>> made;
    for (const auto& [markings, texture] : made)
        if (markings == m) return texture;
    // m is captured by value because the picture may be painted after the caller's markings are
    // gone.
    auto texture = platform::Texture::Deferred(
        Width(m), Height(m), [m] { return std::move(Generate(m).pixels()); }, "pitch");
    // The largest picture of a match (about 9 MB with its levels at four bytes a pixel): grass
    // and chalk need no alpha and keep their look in dithered 16-bit colour.
    texture->storage = platform::Texture::Storage::Rgb565;
    made.emplace_back(m, texture);
    return texture;
}

Image PitchTexture::Generate(const PitchMarkings& m) {
    Image img(Width(m), Height(m));
    // Grass must come first, as it sets every pixel and would wipe out the lines.
    PaintGrass(img, m);
    PaintLines(img, m);
    return img;
}

}  // namespace art
