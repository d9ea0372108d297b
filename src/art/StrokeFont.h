#pragma once
// A small stroked font (capitals, digits, a few marks) for crests, shirt numbers and board
// logos: every glyph is a few polylines on an 8 x 12 grid, drawn with round-capped lines, so it
// stays crisp at any size and needs no font file. Lower case is drawn as capitals.

#include <string_view>

#include "art/Canvas.h"

namespace art {

struct TextStyle {
    float height = 12.0f;    // cap height in pixels
    float thickness = 2.0f;  // stroke width in pixels
    float slant = 0.0f;      // horizontal shear (0.2 leans the letters right)
    float spacing = 1.0f;    // multiplies the gap between glyphs
    Colour colour{1, 1, 1, 1};
};

class StrokeFont {
  public:
    // Width in pixels of text drawn with this style (strokes' round caps not counted).
    static float Width(std::string_view text, const TextStyle& style);
    // Draws text with its top-left corner at topLeft. Characters without a glyph leave a space.
    static void Draw(Canvas& canvas, std::string_view text, platform::Vec2 topLeft,
                     const TextStyle& style);
    // Draws text centred on centre.
    static void DrawCentred(Canvas& canvas, std::string_view text, platform::Vec2 centre,
                            const TextStyle& style);
    // True when c has a glyph (space counts as one).
    static bool HasGlyph(char c);
};

}  // namespace art
