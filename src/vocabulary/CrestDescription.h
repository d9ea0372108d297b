#pragma once
// A team's crest as the art code draws it: an outline, a symbol inside it and the initials.

#include <string>

#include "vocabulary/ColourRgb.h"

namespace football {

struct CrestDescription {
    std::string shape;   // one of kCrestShapes
    std::string symbol;  // a word such as "anchor" or "star"; unknown symbols fall back to initials
    std::string initials;  // one to three capital letters
    ColourRgb primary;
    ColourRgb secondary;
    ColourRgb accent;
};

}  // namespace football
