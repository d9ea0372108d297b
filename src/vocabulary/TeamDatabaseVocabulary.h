#pragma once
// The words a team database may use for kit patterns, crest outlines and playing positions.
// The art code draws each of them, so the loader refuses anything else.

#include <array>
#include <string_view>

namespace football {

inline constexpr std::array<std::string_view, 9> kKitPatterns = {
    "plain", "stripes", "hoops", "halves", "sash", "quarters", "pinstripes", "chevron", "band"};

inline constexpr std::array<std::string_view, 6> kCrestShapes = {"shield",  "roundel", "diamond",
                                                                 "hexagon", "pennant", "square"};

inline constexpr std::string_view kGoalkeeperPosition = "GK";
inline constexpr std::array<std::string_view, 4> kPlayerPositions = {"GK", "DF", "MF", "FW"};

// Ranges the game can show: the codes index material and hair arrays.
inline constexpr int kSkinColorMax = 7;
inline constexpr int kEyesColorMax = 5;
inline constexpr int kHairTypeMax = 8;
inline constexpr int kHairColorMax = 4;
inline constexpr int kRatingMin = 1;
inline constexpr int kRatingMax = 99;
inline constexpr int kShirtNumberMin = 1;
inline constexpr int kShirtNumberMax = 99;

}  // namespace football
