#pragma once
// How far apart two kits look: a colour distance close to what the eye sees (the "redmean"
// weighting of RGB), and whether two sides' kits clash on the pitch.

#include "vocabulary/ColourRgb.h"
#include "vocabulary/KitDescription.h"

namespace football {

// 0 for equal colours, about 765 for black against white.
float KitColourDistance(ColourRgb a, ColourRgb b);

// Shirts closer than this are hard to tell apart from the match camera.
inline constexpr float kKitClashDistance = 150.0f;

// Two kits clash when their shirts are too close in colour.
bool KitsClash(const KitDescription& a, const KitDescription& b);

}  // namespace football
