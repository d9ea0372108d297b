#pragma once
// The game's application icon: the match ball on a rounded tile of striped grass with the
// halfway line and centre circle, for the desktop's launcher and the package's icons.

#include "art/Image.h"

namespace art {

class AppIcon {
  public:
    // The icon sizes a Linux desktop looks for (hicolor theme, square pixels).
    static constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

    // A size x size picture on a transparent background. Below 32 pixels the pitch lines are
    // left out and the ball grows, so the icon still reads as a ball.
    static Image Make(int size);
};

}  // namespace art
