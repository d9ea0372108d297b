#pragma once
// A picture or a coloured (optionally rounded) rectangle filling its object's rectangle.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

namespace platform {

class Image : public ComponentOf<Image> {
  public:
    Sprite sprite;
    Vec4 color{1.0f};
    float cornerRadius = 0.0f;  // canvas units
    // Presses on it stop here (and go to the nearest button, slider... above it in the tree).
    bool raycastTarget = true;
};

}  // namespace platform
