#pragma once
// A HUD arrow whose width follows a slider: 50 units at 0, 140 at 1; its height stays. Redrawn
// ten times a second of game time, the first time 0.1 s after its first frame.

#include "platform/core/Component.h"

namespace platform {
class RectTransform;
class Slider;
}  // namespace platform

namespace football {

class ArrowSizeController : public platform::ComponentOf<ArrowSizeController> {
  public:
    static constexpr const char* kUpdateSize = "UpdateSize";
    static constexpr double kUpdateSeconds = 0.1;

    ArrowSizeController();

    platform::Slider* slider = nullptr;
    platform::RectTransform* thisRect = nullptr;

    void Start() override;
    platform::Routine UpdateSize();

    static float WidthFor(float sliderValue) { return 50.0f + 90.0f * sliderValue; }

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
