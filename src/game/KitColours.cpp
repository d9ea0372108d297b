/*
 * Compares shirts by weighted RGB distance, ignoring trim, pattern and shorts.
 */
#include "game/KitColours.h"

#include <cmath>

namespace football {

float KitColourDistance(ColourRgb a, ColourRgb b) {
    // The redder the pair, the more red counts and the less blue does.
    const float meanRed = (static_cast<float>(a.r) + static_cast<float>(b.r)) * 0.5f;
    const float dr = static_cast<float>(a.r) - static_cast<float>(b.r);
    const float dg = static_cast<float>(a.g) - static_cast<float>(b.g);
    const float db = static_cast<float>(a.b) - static_cast<float>(b.b);
    return std::sqrt((2.0f + meanRed / 256.0f) * dr * dr + 4.0f * dg * dg +
                     (2.0f + (255.0f - meanRed) / 256.0f) * db * db);
}

bool KitsClash(const KitDescription& a, const KitDescription& b) {
    // Greys 50 levels apart score just under 150 and clash; 51 apart score about 153.
    return KitColourDistance(a.shirt, b.shirt) < kKitClashDistance;
}

}  // namespace football
