/*
 * Paints a crest in two layers joined through a mask. Generate puts the shade and rim straight
 * into the result, draws the field, symbol and initials on a separate square, and marks the inner
 * area in the mask. Composite then lays the field over the rim only where the mask has alpha, so
 * field drawing may run past the outline. Outlines are kept in unit coordinates with y growing
 * downwards, and Scaled turns them into pixels.
 */
#include "art/CrestImage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/StrokeFont.h"

namespace art {

using platform::Vec2;

namespace {
constexpr float kPi = 3.14159265f;

std::vector<Vec2> Scaled(const std::vector<Vec2>& unit, float size, float k = 1.0f) {
    std::vector<Vec2> out;
    out.reserve(unit.size());
    for (const Vec2& p : unit) out.push_back((Vec2(0.5f) + (p - Vec2(0.5f)) * k) * size);
    return out;
}

// Gives 24 points: four along the top and right side, then ten for each of two quadratic Bezier
// curves with control point c. The polygon's closing edge forms the straight left side.
std::vector<Vec2> ShieldOutline() {
    std::vector<Vec2> pts{{0.12f, 0.07f}, {0.5f, 0.12f}, {0.88f, 0.07f}, {0.88f, 0.48f}};
    // Lower curve from the right shoulder to the point and back up.
    for (int i = 1; i <= 10; ++i) {
        // Starting at i = 1 leaves out t = 0, the shoulder point already in the list; the second
        // loop likewise skips the tip that this one ends on.
        const float t = i / 10.0f;
        const Vec2 a{0.88f, 0.48f}, c{0.86f, 0.8f}, b{0.5f, 0.95f};
        pts.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
    }
    for (int i = 1; i <= 10; ++i) {
        const float t = i / 10.0f;
        const Vec2 a{0.5f, 0.95f}, c{0.14f, 0.8f}, b{0.12f, 0.48f};
        pts.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
    }
    return pts;
}

// With a phase of -kPi / 2 the first corner is at the top, because y grows downwards: for radius
// 0.48 it is (0.5, 0.02).
std::vector<Vec2> Polygon(int sides, float radius, float phase) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i) {
        const float a = phase + 2.0f * kPi * i / sides;
        pts.push_back(Vec2(0.5f) + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    return pts;
}

// Ten points 36 degrees apart, starting straight up and alternating between the full radius for
// tips and 0.42 of it for notches.
std::vector<Vec2> Star(Vec2 centre, float r) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + kPi * i / 5;
        const float rr = (i % 2) ? r * 0.42f : r;
        pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * rr);
    }
    return pts;
}

// Takes r as a nominal half-size, not a strict bound: a bird's wings reach 1.3 r sideways and a
// crown 1.2 r. bg serves only for the tower's door, which is painted over the body, and the ball
// ignores fg in favour of fixed white and near-black.
void DrawSymbol(Canvas& c, CrestSymbol symbol, Vec2 centre, float r, const Colour& fg,
                const Colour& bg) {
    switch (symbol) {
        case CrestSymbol::None:
            break;
        case CrestSymbol::Star:
            c.FillPolygon(Star(centre, r), fg);
            break;
        case CrestSymbol::Ball:
            c.FillCircle(centre.x, centre.y, r, Colour{1, 1, 1});
            c.FillRing(centre.x, centre.y, r * 0.86f, r, Colour{0.1f, 0.1f, 0.1f});
            c.FillPolygon(Star(centre, r * 0.45f), Colour{0.1f, 0.1f, 0.1f});
            break;
        case CrestSymbol::Stripes:
            for (int i = -2; i <= 2; ++i)
                c.FillRect(centre.x + i * r * 0.4f - r * 0.1f, centre.y - r,
                           centre.x + i * r * 0.4f + r * 0.1f, centre.y + r, fg);
            break;
        case CrestSymbol::Crown: {
            const float w = r * 1.2f, h = r * 0.9f;
            c.FillPolygon({centre + Vec2(-w, h * 0.5f), centre + Vec2(-w, -h * 0.5f),
                           centre + Vec2(-w * 0.5f, 0), centre + Vec2(0, -h * 0.8f),
                           centre + Vec2(w * 0.5f, 0), centre + Vec2(w, -h * 0.5f),
                           centre + Vec2(w, h * 0.5f)},
                          fg);
            c.FillRect(centre.x - w, centre.y + h * 0.55f, centre.x + w, centre.y + h * 0.8f, fg);
            break;
        }
        case CrestSymbol::Bird: {
            // Spread wings, a body and a head: the birds of prey and gulls of the team files.
            c.FillPolygon({centre + Vec2(-r * 1.3f, -r * 0.5f), centre + Vec2(-r * 0.2f, r * 0.1f),
                           centre + Vec2(0, -r * 0.2f), centre + Vec2(r * 0.2f, r * 0.1f),
                           centre + Vec2(r * 1.3f, -r * 0.5f), centre + Vec2(r * 0.35f, r * 0.45f),
                           centre + Vec2(0, r * 0.9f), centre + Vec2(-r * 0.35f, r * 0.45f)},
                          fg);
            c.FillCircle(centre.x, centre.y - r * 0.3f, r * 0.22f, fg);
            break;
        }
        case CrestSymbol::Tree:
            c.FillRect(centre.x - r * 0.12f, centre.y, centre.x + r * 0.12f, centre.y + r, fg);
            c.FillCircle(centre.x, centre.y - r * 0.25f, r * 0.55f, fg);
            c.FillCircle(centre.x - r * 0.45f, centre.y + r * 0.05f, r * 0.38f, fg);
            c.FillCircle(centre.x + r * 0.45f, centre.y + r * 0.05f, r * 0.38f, fg);
            break;
        case CrestSymbol::Anchor: {
            const float w = r * 0.16f;
            c.StrokeLine(centre + Vec2(0, -r * 0.75f), centre + Vec2(0, r * 0.85f), w, fg);
            c.StrokeLine(centre + Vec2(-r * 0.45f, -r * 0.4f), centre + Vec2(r * 0.45f, -r * 0.4f),
                         w, fg);
            c.FillRing(centre.x, centre.y - r * 0.88f, r * 0.1f, r * 0.22f, fg);
            c.StrokeArc(centre.x, centre.y + r * 0.15f, r * 0.72f, 0.35f, kPi - 0.35f, w, fg);
            break;
        }
        case CrestSymbol::Sun:
            c.FillCircle(centre.x, centre.y, r * 0.5f, fg);
            for (int i = 0; i < 12; ++i) {
                const float a = 2.0f * kPi * i / 12.0f;
                const Vec2 d{std::cos(a), std::sin(a)};
                c.StrokeLine(centre + d * (r * 0.65f), centre + d * r, r * 0.12f, fg);
            }
            break;
        case CrestSymbol::Lightning:
            // The last three points are the first three negated, so the bolt looks the same after
            // a half turn.
            c.FillPolygon({centre + Vec2(r * 0.25f, -r), centre + Vec2(-r * 0.45f, r * 0.1f),
                           centre + Vec2(0, r * 0.1f), centre + Vec2(-r * 0.25f, r),
                           centre + Vec2(r * 0.45f, -r * 0.1f), centre + Vec2(0, -r * 0.1f)},
                          fg);
            break;
        case CrestSymbol::Mountain:
            c.FillPolygon({centre + Vec2(-r * 1.2f, r * 0.7f), centre + Vec2(-r * 0.3f, -r * 0.6f),
                           centre + Vec2(0, -r * 0.2f), centre + Vec2(r * 0.4f, -r * 0.8f),
                           centre + Vec2(r * 1.2f, r * 0.7f)},
                          fg);
            break;
        case CrestSymbol::Tower:
            c.FillRect(centre.x - r * 0.45f, centre.y - r * 0.5f, centre.x + r * 0.45f,
                       centre.y + r * 0.9f, fg);
            // Battlements 0.2 r wide every 0.35 r, the outer two flush with the walls; they reach
            // 0.05 r into the body so that no seam shows.
            for (int i = 0; i < 3; ++i)
                c.FillRect(centre.x - r * 0.45f + i * r * 0.35f, centre.y - r * 0.8f,
                           centre.x - r * 0.25f + i * r * 0.35f, centre.y - r * 0.45f, fg);
            c.FillRect(centre.x - r * 0.12f, centre.y + r * 0.4f, centre.x + r * 0.12f,
                       centre.y + r * 0.9f, bg);
            break;
        case CrestSymbol::Wave:
            for (int k = 0; k < 2; ++k) {
                const float y = centre.y + (k - 0.5f) * r * 0.7f;
                std::vector<Vec2> line;
                for (int i = 0; i <= 16; ++i) {
                    const float t = i / 16.0f;
                    line.push_back({centre.x - r * 1.2f + t * r * 2.4f,
                                    y + std::sin(t * 2.0f * kPi * 1.5f) * r * 0.18f});
                }
                for (std::size_t i = 1; i < line.size(); ++i)
                    c.StrokeLine(line[i - 1], line[i], r * 0.22f, fg);
            }
            break;
    }
}

void DrawInitials(Canvas& c, const std::string& initials, Vec2 centre, float width, float height,
                  const Colour& colour) {
    const std::string text = initials.substr(0, 3);
    if (text.empty()) return;
    TextStyle style;
    style.height = height;
    style.thickness = std::max(1.5f, height * 0.17f);
    style.spacing = 0.8f;
    const float w = StrokeFont::Width(text, style);
    // Text that is too wide shrinks in proportion, but short text is not enlarged: a measured
    // width of 96 against 76.8 allowed turns a height of 25.6 into 20.48. The stroke follows the
    // new height, with 1.5 as its floor.
    if (w > width) {
        style.height *= width / w;
        style.thickness = std::max(1.5f, style.height * 0.17f);
    }
    TextStyle shadow = style;
    shadow.colour = colour.Contrasting().WithAlpha(0.35f);
    shadow.thickness *= 1.6f;
    // Drawn before the letters with strokes 1.6 times as thick, so only a faint contrasting edge
    // shows around them; in the other order it would cover them.
    StrokeFont::DrawCentred(c, text, centre, shadow);
    style.colour = colour;
    StrokeFont::DrawCentred(c, text, centre, style);
}

// Draws content into the picture only where mask is covered.
void Composite(Image& out, const Image& content, const Image& mask) {
    // Only the mask's alpha counts, not its colour, and it is passed on as the blend weight. The
    // loop bounds come from out, so all three images need the same size.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const float m = mask.At(x, y).a;
            if (m > 0.0f) out.Blend(x, y, content.At(x, y), m);
        }
}
}  // namespace

Image CrestImage::Generate(const CrestDescription& d, int size) {
    const float s = static_cast<float>(size);
    Image out(size, size);
    Canvas canvas(out);
    // The field starts out in the primary colour, so whatever a shape's case leaves unpainted
    // inside the mask shows as primary.
    Image content(size, size, d.primary);
    Canvas inner(content);
    Image mask(size, size);
    Canvas maskCanvas(mask);
    const Colour white{1, 1, 1, 1};
    const Colour rim = d.accent;
    const Colour shade{0, 0, 0, 0.35f};

    switch (d.shape) {
        case CrestShape::Shield: {
            const auto outline = ShieldOutline();
            canvas.FillPolygon(Scaled(outline, s, 1.0f), shade);
            canvas.FillPolygon(Scaled(outline, s, 0.97f), rim);
            maskCanvas.FillPolygon(Scaled(outline, s, 0.85f), white);
            // A band across the top carries the initials; the symbol sits below.
            inner.FillRect(0, 0, s, s * 0.42f, d.secondary);
            inner.FillRect(0, s * 0.42f, s, s * 0.46f, rim);
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.27f}, s * 0.6f, s * 0.2f, d.primary);
            DrawSymbol(inner, d.symbol, {s * 0.5f, s * 0.64f}, s * 0.14f, d.secondary, d.primary);
            break;
        }
        case CrestShape::Roundel: {
            // The shade's centre is 0.01 lower and its radius 0.01 larger than the rim's, so both
            // start at 0.02 at the top while the shade shows as a sliver below, ending at 1.0
            // against 0.98.
            canvas.FillCircle(s * 0.5f, s * 0.51f, s * 0.49f, shade);
            canvas.FillCircle(s * 0.5f, s * 0.5f, s * 0.48f, rim);
            canvas.FillCircle(s * 0.5f, s * 0.5f, s * 0.43f, d.secondary);
            // The stars go straight onto the result because their ring, from 0.33 to 0.43, lies
            // outside the mask. Centred at 0.385 with tips of 0.03, they span 0.355 to 0.415 and
            // stay within it.
            for (int i = 0; i < 12; ++i) {
                const float a = 2.0f * kPi * i / 12.0f;
                const Vec2 p = Vec2(s * 0.5f) + Vec2(std::cos(a), std::sin(a)) * (s * 0.385f);
                canvas.FillPolygon(Star(p, s * 0.03f), d.primary);
            }
            maskCanvas.FillCircle(s * 0.5f, s * 0.5f, s * 0.33f, white);
            DrawSymbol(inner, d.symbol, {s * 0.5f, s * 0.66f}, s * 0.1f, d.secondary, d.primary);
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.45f}, s * 0.5f, s * 0.2f, d.secondary);
            break;
        }
        case CrestShape::Diamond: {
            const auto outline = Polygon(4, 0.48f, -kPi / 2);
            canvas.FillPolygon(Scaled(outline, s, 1.02f), shade);
            canvas.FillPolygon(Scaled(outline, s, 1.0f), rim);
            maskCanvas.FillPolygon(Scaled(outline, s, 0.84f), white);
            // Only the right half turns secondary, so the symbol straddles two colours and is
            // drawn in the accent instead.
            inner.FillRect(s * 0.5f, 0, s, s, d.secondary);
            DrawSymbol(inner, d.symbol, {s * 0.5f, s * 0.28f}, s * 0.09f, d.accent, d.primary);
            inner.FillRect(s * 0.18f, s * 0.4f, s * 0.82f, s * 0.62f, d.primary.Scaled(0.8f));
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.51f}, s * 0.5f, s * 0.15f, d.accent);
            break;
        }
        case CrestShape::Hexagon: {
            const auto outline = Polygon(6, 0.48f, -kPi / 2);
            canvas.FillPolygon(Scaled(outline, s, 1.02f), shade);
            canvas.FillPolygon(Scaled(outline, s, 1.0f), rim);
            maskCanvas.FillPolygon(Scaled(outline, s, 0.86f), white);
            for (int i = 0; i < 6; i += 2)
                inner.FillRect(s * (0.1f + i * 0.14f), 0, s * (0.24f + i * 0.14f), s, d.secondary);
            inner.FillCircle(s * 0.5f, s * 0.5f, s * 0.25f, d.primary);
            inner.FillRing(s * 0.5f, s * 0.5f, s * 0.23f, s * 0.26f, rim);
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.5f}, s * 0.34f, s * 0.15f,
                         d.secondary);
            // The symbol's lower edge, at about 0.17 + 0.06 = 0.23, stays just above the ring's
            // top at 0.24.
            DrawSymbol(inner, d.symbol, {s * 0.5f, s * 0.17f}, s * 0.06f, d.accent, d.primary);
            break;
        }
        case CrestShape::Pennant: {
            const std::vector<Vec2> outline{
                {0.14f, 0.06f}, {0.86f, 0.06f}, {0.86f, 0.62f}, {0.5f, 0.95f}, {0.14f, 0.62f}};
            canvas.FillPolygon(Scaled(outline, s, 1.02f), shade);
            canvas.FillPolygon(Scaled(outline, s, 1.0f), rim);
            maskCanvas.FillPolygon(Scaled(outline, s, 0.86f), white);
            for (int i = 0; i < 3; ++i)
                inner.FillRect(s * (0.2f + i * 0.24f), 0, s * (0.32f + i * 0.24f), s, d.secondary);
            // Painted after the stripes to interrupt them, which gives the initials a plain
            // ground; their y of 0.29 is the middle of this band.
            inner.FillRect(0, s * 0.16f, s, s * 0.42f, d.primary);
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.29f}, s * 0.58f, s * 0.17f,
                         d.secondary);
            DrawSymbol(inner, d.symbol, {s * 0.5f, s * 0.62f}, s * 0.1f, d.accent, d.primary);
            break;
        }
        case CrestShape::Square: {
            // Offset by 0.01 to the right and below, so the rim leaves a sliver of shade on those
            // two sides, about 1.3 pixels at size 128.
            canvas.FillRect(s * 0.07f, s * 0.09f, s * 0.95f, s * 0.95f, shade);
            canvas.FillRect(s * 0.06f, s * 0.06f, s * 0.94f, s * 0.94f, rim);
            maskCanvas.FillRect(s * 0.12f, s * 0.12f, s * 0.88f, s * 0.88f, white);
            // The lower right triangle turns secondary. The symbol sits in the upper left, which
            // stays primary, and its radius of 0.07 fits the gap of about 0.088 between its centre
            // and the ring.
            inner.FillPolygon({{0, s}, {s, 0}, {s, s}}, d.secondary);
            inner.FillCircle(s * 0.5f, s * 0.5f, s * 0.27f, d.primary);
            inner.FillRing(s * 0.5f, s * 0.5f, s * 0.25f, s * 0.28f, rim);
            DrawInitials(inner, d.initials, {s * 0.5f, s * 0.5f}, s * 0.38f, s * 0.16f,
                         d.secondary);
            DrawSymbol(inner, d.symbol, {s * 0.24f, s * 0.24f}, s * 0.07f, d.accent, d.primary);
            break;
        }
    }
    // Has to come last, since it needs the finished field and mask and lays the field over the
    // rim.
    Composite(out, content, mask);
    return out;
}

}  // namespace art
