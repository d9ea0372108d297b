#pragma once
// Buttons that open the studio's web pages, and the way back to the title scene.

#include "platform/core/Component.h"

namespace football {

class MoreGame : public platform::ComponentOf<MoreGame> {
  public:
    static constexpr int kTitleScene = 0;

    void More();
    void Privacy();
    void Rate();
    void BacktoMain();
};

}  // namespace football
