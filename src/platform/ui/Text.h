#pragma once
// A text label drawn inside its object's rectangle. Lines break at '\n' and, with wrap, where
// the rectangle's width ends; the renderer measures and places the glyphs.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class Text : public ComponentOf<Text> {
  public:
    std::string text;
    float fontSize = 36.0f;  // canvas units
    bool bold = false;
    Vec4 color{1.0f};
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool raycastTarget = false;  // labels let presses through to what lies under them
};

}  // namespace platform
