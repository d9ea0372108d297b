#pragma once
// Text floating in the scene (the footballers' name labels), drawn as a billboard that faces the
// camera, centred on its object's position. A character size of 0 hides it.

#include <string>

#include "platform/core/ListedComponent.h"
#include "platform/core/Math.h"

namespace platform {

class TextLabel3D : public ComponentOf<TextLabel3D, ListedComponent<TextLabel3D>> {
  public:
    TextLabel3D() = default;
    explicit TextLabel3D(std::string text) : text(std::move(text)) {}

    std::string text;            // UTF-8; '\n' starts a new line
    float characterSize = 1.0f;  // scales the text; 0 (or less) hides it
    float lineHeight = 0.45f;    // scene units of one line at character size 1
    Vec4 color{1.0f};
    bool bold = true;
    bool billboard = true;  // false: lies in the node's x-y plane, facing its -z
    Vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};  // a soft shadow keeps it readable on grass
    // Above 0: a line never stands taller on screen than this share of the picture's height,
    // however close the camera comes (it then shrinks in the scene instead).
    float maxScreenShare = 0.0f;

    bool Visible() const { return characterSize > 0.0f && !text.empty(); }

    // Scene units of one line as drawn, `distance` in front of a camera that shows one scene
    // unit at distance 1 as `pixelsPerUnitAtOne` pixels of a picture `pictureHeight` tall.
    float WorldLine(float distance, float pixelsPerUnitAtOne, float pictureHeight) const {
        const float line = lineHeight * characterSize;
        if (maxScreenShare <= 0.0f || distance <= 0.0f || pixelsPerUnitAtOne <= 0.0f) return line;
        const float capped = maxScreenShare * pictureHeight * distance / pixelsPerUnitAtOne;
        return line < capped ? line : capped;
    }
};

}  // namespace platform
