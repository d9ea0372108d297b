#pragma once
// Places the glyphs of a text inside a rectangle: UTF-8 decoding, explicit line breaks, word
// wrapping at the rectangle's width (a word wider than the line is broken between letters) and
// nine-way alignment. Pure arithmetic on font metrics, so it is tested without GL.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform {

class Font;

struct PlacedGlyph {
    std::uint32_t codepoint = 0;
    float x = 0, baseline = 0;  // pen position, in the rectangle's coordinates (y down)
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;
    float width = 0, height = 0;  // of the text block
};

// Decodes UTF-8; a malformed sequence becomes U+FFFD and decoding goes on.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

class TextLayout {
  public:
    // The block of text of size px laid out in rect. Whitespace glyphs are not emitted.
    static TextLayoutResult Layout(const Font& font, std::string_view text, float px,
                                   const UIRect& rect, TextAlign align, bool wrap);
    // Width and height of a text on one line per explicit break (no wrapping).
    static Vec2 Measure(const Font& font, std::string_view text, float px);
};

}  // namespace platform
