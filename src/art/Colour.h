#pragma once
// Linear-ish RGBA colours in 0..1 for the generators, with the hex form the team files use.

#include <cstdint>
#include <optional>
#include <string_view>

namespace art {

struct Colour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    // "#RRGGBB" or "RRGGBB" (also with two more digits of alpha); nothing on any other text.
    static std::optional<Colour> FromHex(std::string_view hex);
    static constexpr Colour Rgb(int r, int g, int b) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    }

    Colour Scaled(float k) const { return {r * k, g * k, b * k, a}; }
    Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Colour Mixed(const Colour& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // Perceived brightness, 0..1.
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Black or white, whichever reads better on this colour.
    Colour Contrasting() const {
        return Luma() > 0.55f ? Colour{0.08f, 0.08f, 0.1f} : Colour{1, 1, 1};
    }

    bool operator==(const Colour&) const = default;
};

// Packs to RGBA8 with clamping. Inline: every generator calls it for every pixel.
inline std::uint32_t PackRgba(const Colour& c) {
    auto byte = [](float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<std::uint32_t>(v * 255.0f + 0.5f);
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace art
