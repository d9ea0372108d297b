/*
 * Maps words from the team files to the crest enums by walking small compile-time tables from the
 * top. Matching is exact and case-sensitive, so "Star" finds nothing. The two parsers treat a miss
 * differently: an unknown shape gives nullopt and leaves the decision to the caller, while an
 * unknown symbol becomes None.
 */
#include "art/CrestDescription.h"

#include <array>
#include <utility>

namespace art {

std::optional<CrestShape> ParseCrestShape(std::string_view name) {
    // The size must equal the number of rows: a spare slot would be value-initialised to Shield
    // with an empty name, and an empty string would then parse as Shield.
    constexpr std::array<std::pair<CrestShape, std::string_view>, 6> kNames{{
        {CrestShape::Shield, "shield"},
        {CrestShape::Roundel, "roundel"},
        {CrestShape::Diamond, "diamond"},
        {CrestShape::Hexagon, "hexagon"},
        {CrestShape::Pennant, "pennant"},
        {CrestShape::Square, "square"},
    }};
    for (const auto& [shape, n] : kNames)
        if (n == name) return shape;
    return std::nullopt;
}

CrestSymbol ParseCrestSymbol(std::string_view word) {
    constexpr std::array<std::pair<std::string_view, CrestSymbol>, 34> kWords{{
        {"star", CrestSymbol::Star},           {"comet", CrestSymbol::Star},
        {"ball", CrestSymbol::Ball},           {"stripes", CrestSymbol::Stripes},
        {"crown", CrestSymbol::Crown},         {"wave", CrestSymbol::Wave},
        {"wind", CrestSymbol::Wave},           {"fountain", CrestSymbol::Wave},
        {"eagle", CrestSymbol::Bird},          {"falcon", CrestSymbol::Bird},
        {"kestrel", CrestSymbol::Bird},        {"crane", CrestSymbol::Bird},
        {"condor", CrestSymbol::Bird},         {"gull", CrestSymbol::Bird},
        {"parrot", CrestSymbol::Bird},         {"phoenix", CrestSymbol::Bird},
        {"rooster", CrestSymbol::Bird},        {"oak", CrestSymbol::Tree},
        {"thistle", CrestSymbol::Tree},        {"blossom", CrestSymbol::Tree},
        {"rose", CrestSymbol::Tree},           {"cactus", CrestSymbol::Tree},
        {"fleur", CrestSymbol::Tree},          {"anchor", CrestSymbol::Anchor},
        {"ship", CrestSymbol::Anchor},         {"sun", CrestSymbol::Sun},
        {"lightning", CrestSymbol::Lightning}, {"mountain", CrestSymbol::Mountain},
        {"tower", CrestSymbol::Tower},         {"windmill", CrestSymbol::Tower},
        {"key", CrestSymbol::Tower},           {"none", CrestSymbol::None},
        {"hammer", CrestSymbol::Lightning},    {"train", CrestSymbol::Stripes},
    }};
    for (const auto& [w, symbol] : kWords)
        if (w == word) return symbol;
    // The same value as the listed word "none" gives, so a caller cannot tell a deliberate blank
    // from a misspelt word.
    return CrestSymbol::None;
}

}  // namespace art
