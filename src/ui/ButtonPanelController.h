#pragma once
// Wires a menu button to panels by id: its click closes some panels (or all), then opens some.

#include <vector>

#include "platform/core/Component.h"

namespace football {

class ButtonPanelController : public platform::ComponentOf<ButtonPanelController> {
  public:
    std::vector<int> EnablePanels;
    std::vector<int> DisablePanels;
    bool DisabelAllPanels = false;

    void ButtonClick();
};

}  // namespace football
