#pragma once
// Fitting a text into its box: a text too large for its rectangle is drawn smaller, down to
// kMinFitScale of its size, and what still does not fit is cut with an ellipsis, so a long name
// from a user's database never floods the screen. Pure arithmetic on font metrics.

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class Font;

inline constexpr float kMinFitScale = 0.6f;

struct FittedText {
    std::string text;
    float px = 0.0f;
};

// Whether text of size px, laid out as the label would be, lies within a box of that size.
bool TextFits(const Font& font, std::string_view text, float px, Vec2 box, TextAlign align,
              bool wrap);
// The largest size from px down to px * kMinFitScale at which the text fits the box; failing
// that, the longest start of it that fits at the smallest size with "…" after it.
FittedText FitText(const Font& font, std::string_view text, float px, Vec2 box, TextAlign align,
                   bool wrap);

}  // namespace platform
