/*
 * Measures how alike two kits look and picks which kits two sides wear. Each shirt is first
 * blended into one colour by its pattern, then sRGB colours are converted to Lab, where
 * straight-line distance stands for visible difference. Shirt and shorts distances combine into
 * one figure, which is held against kKitClashDistance. ResolveKitClash tries the four kit pairings
 * with that figure. Nothing here keeps state between calls.
 */
#include "game/KitClash.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace football {

namespace {

struct Lab {
    double l, a, b;
};

double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Channels 0 to 10 take the straight segment (10/255 is about 0.039); from 11 up the power
    // curve applies.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabCurve(double t) {
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

// sRGB to CIE Lab under the D65 white point.
Lab ToLab(const ColourRgb& c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // Dividing by the white point brings white to about 1 on every axis, so greys get a and b near
    // 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = LabCurve(x), fy = LabCurve(y), fz = LabCurve(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Share of the shirt in the pattern's second colour, as the jersey texture paints it.
double TrimShare(std::string_view pattern) {
    static constexpr std::array<std::pair<std::string_view, double>, 9> kShares = {{
        {"plain", 0.0},
        {"stripes", 0.5},
        {"hoops", 0.5},
        {"halves", 0.5},
        {"sash", 0.2},
        {"quarters", 0.5},
        {"pinstripes", 0.12},
        {"chevron", 0.25},
        {"band", 0.2},
    }};
    // A name not in the table counts as plain, so only the main colour is seen.
    for (const auto& [name, share] : kShares)
        if (name == pattern) return share;
    return 0.0;
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, double share) {
    return static_cast<std::uint8_t>(std::lround(a * (1.0 - share) + b * share));
}

}  // namespace

float ColourDistance(const ColourRgb& a, const ColourRgb& b) {
    const Lab p = ToLab(a), q = ToLab(b);
    return static_cast<float>(std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                                        (p.b - q.b) * (p.b - q.b)));
}

ColourRgb SeenShirtColour(const KitDescription& kit) {
    // A sash over red 200 with trim red 100 gives 200 * 0.8 + 100 * 0.2 = 180.
    const double share = TrimShare(kit.pattern);
    return {Mix(kit.shirt.r, kit.shirtTrim.r, share), Mix(kit.shirt.g, kit.shirtTrim.g, share),
            Mix(kit.shirt.b, kit.shirtTrim.b, share)};
}

float KitDistance(const KitDescription& a, const KitDescription& b) {
    // The shirt is most of what a small figure shows; shorts help only a little.
    return 0.75f * ColourDistance(SeenShirtColour(a), SeenShirtColour(b)) +
           0.25f * ColourDistance(a.shorts, b.shorts);
}

bool KitsClash(const KitDescription& a, const KitDescription& b) {
    // Shirts 36 apart with equal shorts score 27 and clash; a score of exactly 30 does not.
    return KitDistance(a, b) < kKitClashDistance;
}

KitChoice ResolveKitClash(TeamKits home, int homeKit, TeamKits away, int awayKit) {
    // Ids must be exactly 0 or 1, or `1 - homeKit` would not name the other kit.
    homeKit = homeKit != 0 ? 1 : 0;
    awayKit = awayKit != 0 ? 1 : 0;
    // In order of preference: as asked, away changes, home changes, both change.
    const std::array<std::pair<int, int>, 4> tries = {{{homeKit, awayKit},
                                                       {homeKit, 1 - awayKit},
                                                       {1 - homeKit, awayKit},
                                                       {1 - homeKit, 1 - awayKit}}};
    KitChoice best{homeKit, awayKit, false, true};
    // Below any real distance, so the first pair always becomes the initial best.
    float bestDistance = -1.0f;
    for (const auto& [h, a] : tries) {
        const float distance = KitDistance(home[h], away[a]);
        if (distance >= kKitClashDistance) return {h, a, h != homeKit || a != awayKit, false};
        // Strictly greater, so a tie keeps the earlier, preferred pair: 12, 25, 18, 25 picks the
        // second.
        if (distance > bestDistance) {
            bestDistance = distance;
            best = {h, a, h != homeKit || a != awayKit, true};
        }
    }
    return best;
}

}  // namespace football
