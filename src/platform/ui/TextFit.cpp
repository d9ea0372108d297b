#include "platform/ui/TextFit.h"

#include <cmath>
#include <vector>

#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

namespace platform {
namespace {

constexpr float kShrinkStep = 0.92f;
// Lay-out arithmetic rounds: a text this much over its box still counts as inside.
constexpr float kSlack = 0.5f;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The first n code points, trailing spaces dropped, and the ellipsis.
std::string Cut(const std::vector<std::uint32_t>& chars, std::size_t n) {
    while (n > 0 && (chars[n - 1] == ' ' || chars[n - 1] == '\t' || chars[n - 1] == '\n')) --n;
    std::string out;
    for (std::size_t i = 0; i < n; ++i) AppendUtf8(out, chars[i]);
    out += kEllipsis;
    return out;
}

}  // namespace

bool TextFits(const Font& font, std::string_view text, float px, Vec2 box, TextAlign align,
              bool wrap) {
    const TextLayoutResult r =
        TextLayout::Layout(font, text, px, UIRect{0, 0, box.x, box.y}, align, wrap);
    return r.width <= box.x + kSlack && r.height <= box.y + kSlack;
}

FittedText FitText(const Font& font, std::string_view text, float px, Vec2 box, TextAlign align,
                   bool wrap) {
    const float smallest = px * kMinFitScale;
    for (float size = px; size >= smallest; size *= kShrinkStep)
        if (TextFits(font, text, size, box, align, wrap)) return {std::string(text), size};
    // Even the smallest size is too large: keep as much of the start as fits, by bisection.
    const std::vector<std::uint32_t> chars = DecodeUtf8(text);
    std::size_t lo = 0, hi = chars.size();  // Cut(lo) fits or lo is 0; Cut(hi) does not
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (TextFits(font, Cut(chars, mid), smallest, box, align, wrap))
            lo = mid;
        else
            hi = mid;
    }
    return {Cut(chars, lo), smallest};
}

}  // namespace platform
