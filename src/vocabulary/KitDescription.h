#pragma once
// One kit of a team as the art code paints it: the shirt's pattern in two colours, shorts,
// socks and the colour of the shirt numbers.

#include <string>

#include "vocabulary/ColourRgb.h"

namespace football {

struct KitDescription {
    std::string pattern;  // one of kKitPatterns
    ColourRgb shirt;
    ColourRgb shirtTrim;  // the pattern's second colour (stripes, hoops, sash, collar)
    ColourRgb shorts;
    ColourRgb socks;
    ColourRgb number;

    friend bool operator==(const KitDescription&, const KitDescription&) = default;
};

}  // namespace football
