/*
 * Translates between kit patterns and their names by searching one shared table, which keeps both
 * directions in agreement.
 */
#include "art/KitDescription.h"

#include <array>
#include <utility>

namespace art {

namespace {
// A new pattern needs a row here, or its name comes out as "plain" and cannot be parsed.
constexpr std::array<std::pair<KitPattern, std::string_view>, 9> kNames{{
    {KitPattern::Plain, "plain"},
    {KitPattern::Stripes, "stripes"},
    {KitPattern::Pinstripes, "pinstripes"},
    {KitPattern::Hoops, "hoops"},
    {KitPattern::Band, "band"},
    {KitPattern::Halves, "halves"},
    {KitPattern::Quarters, "quarters"},
    {KitPattern::Sash, "sash"},
    {KitPattern::Chevron, "chevron"},
}};
}  // namespace

std::optional<KitPattern> ParseKitPattern(std::string_view name) {
    for (const auto& [pattern, n] : kNames)
        if (n == name) return pattern;
    return std::nullopt;
}

std::string_view KitPatternName(KitPattern pattern) {
    for (const auto& [p, n] : kNames)
        if (p == pattern) return n;
    return "plain";
}

}  // namespace art
