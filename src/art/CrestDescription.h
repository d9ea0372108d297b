#pragma once
// What a team's crest looks like, as the team files describe it.

#include <optional>
#include <string>
#include <string_view>

#include "art/Colour.h"

namespace art {

enum class CrestShape { Shield, Roundel, Diamond, Hexagon, Pennant, Square };

// "shield", "roundel", "diamond", "hexagon", "pennant", "square".
std::optional<CrestShape> ParseCrestShape(std::string_view name);

enum class CrestSymbol {
    None,
    Star,
    Ball,
    Stripes,
    Crown,
    Wave,
    Bird,
    Tree,
    Anchor,
    Sun,
    Lightning,
    Mountain,
    Tower
};

// The drawing for a symbol word of the team files: "star", "crown", "wave", "anchor", "sun",
// "lightning", "mountain", "tower", a bird ("eagle", "falcon", ...), a plant ("oak", "rose",
// ...); a word without a drawing gives None and the crest shows its initials alone.
CrestSymbol ParseCrestSymbol(std::string_view word);

struct CrestDescription {
    CrestShape shape = CrestShape::Shield;
    CrestSymbol symbol = CrestSymbol::None;
    std::string initials = "FC";  // up to 3 letters are drawn
    Colour primary = Colour::Rgb(200, 30, 40);
    Colour secondary = Colour::Rgb(255, 255, 255);
    Colour accent = Colour::Rgb(240, 190, 40);
};

}  // namespace art
