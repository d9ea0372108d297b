#pragma once
// Clips the drawing and the presses of its object's children to its rectangle (scroll lists).

#include "platform/core/Component.h"

namespace platform {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace platform
