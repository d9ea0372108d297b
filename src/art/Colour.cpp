/*
 * Reads hex colour text into float channels and returns nothing for text of the wrong length or
 * with a non-hex character.
 */
#include "art/Colour.h"

#include <algorithm>

namespace art {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Colour> Colour::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour and only eight replace it.
    float channel[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]);
        const int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make a byte: "80" is 8 * 16 + 0 = 128, or about 0.502, and "FF" is 255,
        // exactly 1.
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Colour{channel[0], channel[1], channel[2], channel[3]};
}

}  // namespace art
