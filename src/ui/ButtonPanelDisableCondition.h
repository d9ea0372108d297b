#pragma once
// Closes panels on click, but only while its condition panel is open.

#include <vector>

#include "platform/core/Component.h"

namespace football {

class ButtonPanelDisableCondition : public platform::ComponentOf<ButtonPanelDisableCondition> {
  public:
    std::vector<int> DisablePanels;
    int ActivePanelCondition = 0;

    void ButtonClick();
};

}  // namespace football
