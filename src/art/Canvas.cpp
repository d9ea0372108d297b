/*
 * Turns shapes into per-pixel coverage and blends a colour onto the image by that amount.
 * Rectangles, circles, rings, arcs and lines each hand Cover a bounding box and a function giving
 * the coverage at a pixel centre. Polygons take their own route, gathering coverage a row at a
 * time. Both routes clip to the image, so shapes may lie partly or wholly outside it.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

using platform::Vec2;

namespace {
// Coverage of a pixel by an edge at signed distance d (negative inside).
float Edge(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Clamping t to the ends is what gives lines their round caps. When a equals b, t stays 0 and the
// distance is to a single point, so the line becomes a dot.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}
}  // namespace

template <class Fn>
void Canvas::Cover(float x0, float y0, float x1, float y1, const Colour& c, Fn&& coverage) {
    // The box grows by a pixel or more on each side so the soft rim is not cut off. A box outside
    // the image leaves the loops empty.
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(image_.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(image_.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const float k = coverage(Vec2(x + 0.5f, y + 0.5f));
            if (k > 0.0f) image_.Blend(x, y, c, k);
        }
}

// Set replaces the pixel, alpha included, where the drawing calls blend.
void Canvas::Clear(const Colour& c) {
    for (int y = 0; y < image_.height(); ++y)
        for (int x = 0; x < image_.width(); ++x) image_.Set(x, y, c);
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, const Colour& c) {
    Cover(x0, y0, x1, y1, c, [&](Vec2 p) {
        // Coverage per axis, multiplied so corners soften too. With x0 = 2.5, pixel 2 has its
        // centre on the edge and gets 0.5.
        const float cx = std::clamp(std::min(p.x - x0, x1 - p.x) + 0.5f, 0.0f, 1.0f);
        const float cy = std::clamp(std::min(p.y - y0, y1 - p.y) + 0.5f, 0.0f, 1.0f);
        return cx * cy;
    });
}

void Canvas::FillCircle(float cx, float cy, float radius, const Colour& c) {
    Cover(cx - radius, cy - radius, cx + radius, cy + radius, c,
          [&](Vec2 p) { return Edge(glm::length(p - Vec2(cx, cy)) - radius); });
}

void Canvas::FillRing(float cx, float cy, float inner, float outer, const Colour& c) {
    Cover(cx - outer, cy - outer, cx + outer, cy + outer, c, [&](Vec2 p) {
        const float d = glm::length(p - Vec2(cx, cy));
        // The smaller of the two coverages keeps only what is inside the outer circle and outside
        // the inner one.
        return std::min(Edge(d - outer), Edge(inner - d));
    });
}

void Canvas::StrokeArc(float cx, float cy, float radius, float a0, float a1, float width,
                       const Colour& c) {
    const float r = radius + width;
    const float mid = 0.5f * (a0 + a1);
    const float half = 0.5f * std::fabs(a1 - a0);
    Cover(cx - r, cy - r, cx + r, cy + r, c, [&](Vec2 p) {
        const Vec2 d = p - Vec2(cx, cy);
        float ang = std::atan2(d.y, d.x) - mid;
        // Brings the angle from the arc's middle into -pi to pi, so arcs may cross the point where
        // atan2 jumps. For an arc from 3 to 4, a pixel at -2.5 is first -6.0 from the middle, then
        // about 0.28, within the half span of 0.5.
        ang = std::remainder(ang, 2.0f * static_cast<float>(M_PI));
        // The ends are cut straight along the radius without softening; only the two curved edges
        // are smoothed.
        if (std::fabs(ang) > half) return 0.0f;
        return Edge(std::fabs(glm::length(d) - radius) - 0.5f * width);
    });
}

void Canvas::StrokeLine(Vec2 a, Vec2 b, float width, const Colour& c) {
    const float h = 0.5f * width;
    Cover(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
          std::max(a.y, b.y) + h, c, [&](Vec2 p) { return Edge(SegmentDistance(p, a, b) - h); });
}

void Canvas::FillPolygon(const std::vector<Vec2>& pts, const Colour& c) {
    if (pts.size() < 3) return;
    // Scanline coverage: four sub-rows per pixel row, exact horizontal coverage of each span.
    constexpr int kSubRows = 4;
    float top = pts[0].y, bottom = pts[0].y;
    for (const Vec2& p : pts) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(image_.height() - 1, static_cast<int>(std::ceil(bottom)));
    const int w = image_.width();
    // Coverage of the current pixel row. It is summed over the sub-rows and blended once, since
    // blending each sub-row would let the colour beneath show through full pixels.
    std::vector<float> row(static_cast<std::size_t>(w) + 1);
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        int minX = w, maxX = -1;
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = y + (s + 0.5f) / kSubRows;
            xs.clear();
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Vec2 a = pts[i], b = pts[j];
                // Counting an end as above only when strictly greater makes a shared corner count
                // consistently, so crossings come in pairs. It also skips level edges, which would
                // divide by zero.
                if ((a.y > sy) != (b.y > sy))
                    xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                const float xa = std::clamp(xs[k], 0.0f, static_cast<float>(w));
                const float xb = std::clamp(xs[k + 1], 0.0f, static_cast<float>(w));
                if (xb <= xa) continue;
                const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
                minX = std::min(minX, ia);
                maxX = std::max(maxX, std::min(ib, w - 1));
                constexpr float kShare = 1.0f / kSubRows;
                // A span from 2.25 to 4.5 adds 0.1875 to pixel 2, 0.25 to pixel 3 and 0.125 to
                // pixel 4. One that stays within a single pixel adds just its width times the
                // share.
                if (ia == ib) {
                    row[static_cast<std::size_t>(ia)] += (xb - xa) * kShare;
                    continue;
                }
                row[static_cast<std::size_t>(ia)] += (ia + 1 - xa) * kShare;
                for (int x = ia + 1; x < ib; ++x) row[static_cast<std::size_t>(x)] += kShare;
                // ib equals w when the span reaches the right border, and there is no pixel there
                // to fill.
                if (ib < w) row[static_cast<std::size_t>(ib)] += (xb - ib) * kShare;
            }
        }
        // With no spans, minX is still w and maxX -1, so nothing is drawn.
        for (int x = minX; x <= maxX; ++x)
            if (row[static_cast<std::size_t>(x)] > 0.0f)
                image_.Blend(x, y, c, std::min(1.0f, row[static_cast<std::size_t>(x)]));
    }
}

}  // namespace art
