/*
 * Draws text by walking each character's stroke string and turning pairs of grid digits into
 * points on the canvas. Draw and Width derive the same scale and advance from the style, so
 * measured and drawn text agree as long as both are changed together. DrawCentred relies on that
 * to find its starting corner. The glyph table is the one source of shapes and also decides which
 * characters count as present.
 */
#include "art/StrokeFont.h"

#include <cctype>
#include <string>

namespace art {

using platform::Vec2;

namespace {
constexpr float kGridWidth = 8.0f;
constexpr float kGridHeight = 12.0f;
// In grid units like the width and height, so the gap grows with the text before the style's
// spacing multiplies it.
constexpr float kGap = 4.0f;

// Polylines as pairs of grid digits (x 0-8, y 0-c), strokes split by '|'.
const char* Glyph(char c) {
    // The cast matters: toupper is undefined for negative values, which a plain char may hold.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return "0c 40 8c|28 68";
        case 'B':
            return "0c 00 60 82 84 66 06|66 88 8a 6c 0c";
        case 'C':
            return "82 60 20 02 0a 2c 6c 8a";
        case 'D':
            return "00 50 82 8a 5c 0c 00";
        case 'E':
            return "80 00 0c 8c|06 66";
        case 'F':
            return "80 00 0c|06 66";
        case 'G':
            return "82 60 20 02 0a 2c 6c 8a 87 57";
        case 'H':
            return "00 0c|80 8c|06 86";
        case 'I':
            return "20 60|40 4c|2c 6c";
        case 'J':
            return "80 8a 6c 2c 0a";
        case 'K':
            return "00 0c|80 07|35 8c";
        case 'L':
            return "00 0c 8c";
        case 'M':
            return "0c 00 47 80 8c";
        case 'N':
            return "0c 00 8c 80";
        case 'O':
            return "20 60 82 8a 6c 2c 0a 02 20";
        case 'P':
            return "0c 00 60 82 84 66 06";
        case 'Q':
            return "20 60 82 8a 6c 2c 0a 02 20|59 8c";
        case 'R':
            return "0c 00 60 82 84 66 06|46 8c";
        case 'S':
            return "82 60 20 02 04 26 66 88 8a 6c 2c 0a";
        case 'T':
            return "00 80|40 4c";
        case 'U':
            return "00 0a 2c 6c 8a 80";
        case 'V':
            return "00 4c 80";
        case 'W':
            return "00 2c 46 6c 80";
        case 'X':
            return "00 8c|80 0c";
        case 'Y':
            return "00 46 80|46 4c";
        case 'Z':
            return "00 80 0c 8c";
        case '0':
            return "30 50 72 7a 5c 3c 1a 12 30";
        case '1':
            return "22 40 4c|2c 6c";
        case '2':
            return "02 20 60 82 84 0c 8c";
        case '3':
            return "02 20 60 82 84 66 36|66 88 8a 6c 2c 0a";
        case '4':
            return "60 08 88|65 6c";
        case '5':
            return "80 00 05 65 87 8a 6c 2c 0a";
        case '6':
            return "70 30 03 0a 2c 6c 8a 88 66 26 07";
        case '7':
            return "00 80 3c";
        case '8':
            return "20 60 82 84 66 26 04 02 20|26 08 0a 2c 6c 8a 88 66";
        case '9':
            return "85 66 26 04 02 20 60 82 89 5c 1c";
        case '-':
            return "26 66";
        case '.':
            return "4b 4c";
        case '\'':
            return "40 42";
        case '/':
            return "80 0c";
        // An empty string rather than null: a space has a glyph, just one with no strokes.
        case ' ':
            return "";
        default:
            return nullptr;
    }
}

// Letters carry on from 9, so 'a' is 10 and 'c' is 12, the bottom row. Nothing checks the input;
// the table must hold only digits and lower-case letters.
int Coord(char c) {
    return c >= 'a' ? c - 'a' + 10 : c - '0';
}
}  // namespace

bool StrokeFont::HasGlyph(char c) {
    return Glyph(c) != nullptr;
}

float StrokeFont::Width(std::string_view text, const TextStyle& style) {
    // Without this, the formula below would give an empty text a width of minus one gap.
    if (text.empty()) return 0.0f;
    const float unit = style.height / kGridHeight;
    const float advance = (kGridWidth + kGap * style.spacing) * unit;
    // One advance per character, less the gap after the last. Two characters at height 12 and
    // spacing 1 give 2 * 12 - 4 = 20 pixels. Slant is not included.
    return advance * static_cast<float>(text.size()) - kGap * style.spacing * unit;
}

void StrokeFont::Draw(Canvas& canvas, std::string_view text, Vec2 topLeft, const TextStyle& style) {
    const float unit = style.height / kGridHeight;
    const float advance = (kGridWidth + kGap * style.spacing) * unit;
    Vec2 origin = topLeft;
    for (char ch : text) {
        const char* g = Glyph(ch);
        // A missing glyph becomes an empty string, so nothing is drawn but the origin still moves
        // on.
        const std::string strokes = g ? g : "";
        Vec2 prev{};
        bool havePrev = false;
        for (std::size_t i = 0; i < strokes.size(); ++i) {
            const char c = strokes[i];
            if (c == '|') {
                // Lifts the pen, so the next point starts a new line. "00 80|40 4c" draws the bar
                // of the T, then its stem.
                havePrev = false;
                continue;
            }
            if (c == ' ' || i + 1 >= strokes.size()) continue;
            const float gx = static_cast<float>(Coord(c));
            // Takes the second digit of the pair here, so the loop's own step lands on the
            // separator after it.
            const float gy = static_cast<float>(Coord(strokes[++i]));
            // Rows count downwards, and the shear is zero at the bottom row and largest at the
            // top: a slant of 0.2 moves row 0 by 2.4 units.
            const Vec2 p = origin + Vec2((gx + style.slant * (kGridHeight - gy)) * unit, gy * unit);
            // The first point of a stroke has no line to draw yet, so it gets a dot as wide as the
            // stroke.
            if (havePrev)
                canvas.StrokeLine(prev, p, style.thickness, style.colour);
            else
                canvas.FillCircle(p.x, p.y, 0.5f * style.thickness, style.colour);
            prev = p;
            havePrev = true;
        }
        origin.x += advance;
    }
}

void StrokeFont::DrawCentred(Canvas& canvas, std::string_view text, Vec2 centre,
                             const TextStyle& style) {
    // Adds the overhang of the sheared top row, which Width leaves out. With the 20 pixel example
    // and a slant of 0.2 this is 22.4, so drawing starts 11.2 left of the centre.
    const float w = Width(text, style) + style.slant * style.height;
    Draw(canvas, text, centre - Vec2(0.5f * w, 0.5f * style.height), style);
}

}  // namespace art
