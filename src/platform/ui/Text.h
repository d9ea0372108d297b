#pragma once
// A text label drawn inside its object's rectangle. Lines break at '\n' and, with wrap, where
// the rectangle's width ends; the renderer places the glyphs. A text larger than its rectangle
// is drawn smaller and then cut with an ellipsis (TextFit), at every window size.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

// What a text too large for its rectangle does: shrink, then end in an ellipsis (the default,
// so no text floods the screen), or spill over the edges.
enum class TextFit { ShrinkThenEllipsis, Overflow };

class Text : public ComponentOf<Text> {
  public:
    std::string text;
    float fontSize = 36.0f;  // canvas units
    bool bold = false;
    Vec4 color{1.0f};
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool raycastTarget = false;  // labels let presses through to what lies under them
    TextFit fit = TextFit::ShrinkThenEllipsis;

    // The last fitting, kept by the UI system: a label is measured again only when its text,
    // size or box changes.
    struct FitCache {
        std::string text;
        float px = -1.0f;
        Vec2 box{-1.0f};
        bool bold = false, wrap = false;
        TextAlign align = TextAlign::Center;
        std::string fittedText;
        float fittedPx = 0.0f;
    };
    mutable FitCache fitCache;
};

}  // namespace platform
