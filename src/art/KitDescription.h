#pragma once
// What a kit looks like, as the team files describe it: a pattern and its colours.

#include <optional>
#include <string_view>

#include "art/Colour.h"

namespace art {

enum class KitPattern { Plain, Stripes, Pinstripes, Hoops, Band, Halves, Quarters, Sash, Chevron };

// "plain", "stripes", "pinstripes", "hoops", "band", "halves", "quarters", "sash", "chevron".
std::optional<KitPattern> ParseKitPattern(std::string_view name);
std::string_view KitPatternName(KitPattern pattern);

struct KitDescription {
    KitPattern pattern = KitPattern::Plain;
    Colour shirt = Colour::Rgb(200, 30, 40);
    Colour secondary = Colour::Rgb(255, 255, 255);  // the pattern's second colour and the trim
    Colour shorts = Colour::Rgb(255, 255, 255);
    Colour socks = Colour::Rgb(200, 30, 40);
    Colour number = Colour::Rgb(255, 255, 255);
};

}  // namespace art
