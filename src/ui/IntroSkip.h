#pragma once
// Lets the user skip the match intro: a tap, a click, Space, Enter or a game controller's face
// or Start button during the intro goes straight to the kick-off.

#include "platform/core/Component.h"
#include "platform/core/Input.h"

namespace football {

class IntroSkip : public platform::ComponentOf<IntroSkip> {
  public:
    void Update() override;
    // Whether this frame's input asks to skip.
    static bool SkipPressed(const platform::Input& input);
};

}  // namespace football
