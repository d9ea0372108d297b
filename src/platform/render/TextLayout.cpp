/*
 * Turns UTF-8 text into glyph positions. Layout decodes the text, cuts it into paragraphs at '\n',
 * lets WrapParagraph turn each into one or more measured lines, then aligns the block vertically
 * and each line horizontally before walking the pen along it. Measure runs the same path without
 * wrapping, so its sizes agree with an unwrapped Layout. No state is kept between calls.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"

namespace platform {
namespace {

constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsSpace(std::uint32_t c) {
    return c == ' ' || c == '\t';
}

struct Line {
    std::vector<std::uint32_t> chars;
    float width = 0;
};

// Kerning is added between neighbours but not after the last character. Layout moves its pen by
// the same sums, so a line aligned by this width ends where it was measured to end.
float Width(const Font& f, const std::vector<std::uint32_t>& s, float px) {
    float w = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        w += f.Advance(s[i], px);
        if (i + 1 < s.size()) w += f.Kerning(s[i], s[i + 1], px);
    }
    return w;
}

// Splits one paragraph (no '\n') into lines no wider than maxWidth where words allow.
void WrapParagraph(const Font& f, const std::vector<std::uint32_t>& para, float px, float maxWidth,
                   bool wrap, std::vector<Line>& out) {
    if (!wrap || maxWidth <= 0) {
        out.push_back({para, Width(f, para, px)});
        return;
    }
    Line line;
    std::size_t i = 0;
    while (i < para.size()) {
        // The next word with the spaces before it.
        std::size_t j = i;
        while (j < para.size() && IsSpace(para[j])) ++j;
        std::size_t k = j;
        while (k < para.size() && !IsSpace(para[k])) ++k;
        // The whole candidate is measured again, so kerning across the join counts. With a width
        // of 100 and 10 per character, "aaaa bbbbbbbb" gives a candidate of 130: "aaaa" is put out
        // alone and the second word, 80 wide, starts the next line.
        std::vector<std::uint32_t> candidate = line.chars;
        candidate.insert(candidate.end(), para.begin() + i, para.begin() + k);
        const float w = Width(f, candidate, px);
        if (w <= maxWidth || line.chars.empty()) {
            if (w > maxWidth) {
                // A word wider than the whole line: break it between letters.
                std::vector<std::uint32_t> part;
                for (std::size_t c = j; c < k; ++c) {
                    part.push_back(para[c]);
                    // A single letter is accepted even when it is wider than the line; otherwise
                    // the loop would put out empty parts.
                    if (part.size() > 1 && Width(f, part, px) > maxWidth) {
                        part.pop_back();
                        out.push_back({part, Width(f, part, px)});
                        part = {para[c]};
                    }
                }
                line.chars = part;
                line.width = Width(f, part, px);
            } else {
                line.chars = std::move(candidate);
                line.width = w;
            }
            i = k;
        } else {
            out.push_back(line);
            line = {};
            i = j;  // the spaces at the break are dropped
        }
    }
    out.push_back(line);
}

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view s) {
    // Smallest code point that needs 0, 1, 2 or 3 continuation bytes; a lower value is an overlong
    // encoding.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        const int extra = (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 0;
        bool ok = extra > 0 && i + extra < s.size();
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 continuation bytes.
        // For E2 82 AC, extra is 2 and cp goes 0x2, 0x82, 0x20AC.
        std::uint32_t cp = b & (0x3Fu >> extra);
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so a valid character right after a broken sequence is
            // still decoded.
            ++i;
            continue;
        }
        // Overlong forms, surrogates and values past 0x10FFFF are well formed in their bytes, so
        // they give one replacement and are skipped whole.
        const bool valid = cp >= kMin[extra] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
        i += extra + 1;
    }
    return out;
}

TextLayoutResult TextLayout::Layout(const Font& font, std::string_view text, float px,
                                    const UIRect& rect, TextAlign align, bool wrap) {
    TextLayoutResult r;
    if (px <= 0) return r;
    std::vector<Line> lines;
    std::vector<std::uint32_t> para;
    for (std::uint32_t c : DecodeUtf8(text)) {
        // Dropping '\r' makes "\r\n" a single break.
        if (c == '\r') continue;
        if (c == '\n') {
            WrapParagraph(font, para, px, rect.w, wrap, lines);
            para.clear();
        } else {
            para.push_back(c);
        }
    }
    // Runs even when para is empty, so lines has at least one entry and lines.size() - 1 below
    // cannot wrap around. Empty text therefore still has the height of one line.
    WrapParagraph(font, para, px, rect.w, wrap, lines);

    const float lineHeight = font.LineHeight(px);
    const float blockHeight = (lines.size() - 1) * lineHeight + font.Ascent(px) + font.Descent(px);
    float top = rect.y;
    switch (align) {
        case TextAlign::Left:
        case TextAlign::Center:
        case TextAlign::Right:
            // A block of 40 in a rectangle of 100 starts 30 down; a block taller than the
            // rectangle sticks out equally above and below.
            top += (rect.h - blockHeight) * 0.5f;
            break;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            top += rect.h - blockHeight;
            break;
        default:
            break;
    }
    r.height = blockHeight;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        float x = rect.x;
        switch (align) {
            case TextAlign::Top:
            case TextAlign::Center:
            case TextAlign::Bottom:
                x += (rect.w - line.width) * 0.5f;
                break;
            case TextAlign::TopRight:
            case TextAlign::Right:
            case TextAlign::BottomRight:
                x += rect.w - line.width;
                break;
            default:
                break;
        }
        // Whole pixels keep glyph edges sharp.
        x = std::round(x);
        // Each baseline is rounded from the exact sum, so errors do not add up: with top 0, ascent
        // 10 and line height 12.4 the baselines are 10, 22 and 35.
        const float baseline = std::round(top + font.Ascent(px) + li * lineHeight);
        for (std::size_t i = 0; i < line.chars.size(); ++i) {
            const std::uint32_t c = line.chars[i];
            if (!IsSpace(c)) r.glyphs.push_back({c, x, baseline});
            x += font.Advance(c, px);
            if (i + 1 < line.chars.size()) x += font.Kerning(c, line.chars[i + 1], px);
        }
        r.lineWidths.push_back(line.width);
        r.width = std::max(r.width, line.width);
    }
    return r;
}

Vec2 TextLayout::Measure(const Font& font, std::string_view text, float px) {
    const TextLayoutResult r =
        Layout(font, text, px, UIRect{0, 0, 0, 0}, TextAlign::TopLeft, false);
    return {r.width, r.height};
}

}  // namespace platform
