#pragma once
// A button that opens the web address set on it.

#include <string>

#include "platform/core/Component.h"

namespace football {

class OpenLink : public platform::ComponentOf<OpenLink> {
  public:
    std::string Link;
    void ButtonClick();
};

}  // namespace football
