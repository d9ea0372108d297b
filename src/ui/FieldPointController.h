#pragma once
// A HUD marker whose place follows two sliders: `slider` spreads it between half and all of its
// starting x and between 80 % and all of its starting y; `sliderForward` shifts it by -25 to +25
// units in x. Redrawn ten times a second of game time.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class RectTransform;
class Slider;
}  // namespace platform

namespace football {

class FieldPointController : public platform::ComponentOf<FieldPointController> {
  public:
    static constexpr const char* kUpdatePosition = "UpdatePosition";
    static constexpr double kUpdateSeconds = 0.1;

    FieldPointController();

    platform::Slider* slider = nullptr;
    platform::Slider* sliderForward = nullptr;
    float initialX = 0.0f;
    float initialY = 0.0f;
    platform::RectTransform* thisRect = nullptr;

    void Start() override;
    platform::Routine UpdatePosition();

    // The marker's local (x, y) for slider values s and f.
    static platform::Vec2 PositionFor(float initialX, float initialY, float s, float f);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
