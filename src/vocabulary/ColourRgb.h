#pragma once
// A colour of the team database, written "#RRGGBB" in the files.

#include <cstdint>

namespace football {

struct ColourRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const ColourRgb&, const ColourRgb&) = default;
};

}  // namespace football
