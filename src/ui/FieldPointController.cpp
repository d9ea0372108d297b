/*
 * Places a HUD marker from two slider values. Start records the marker's starting position and
 * launches UpdatePosition, which computes the new place with PositionFor, waits, and starts itself
 * again by name.
 */
#include "ui/FieldPointController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace football {

using platform::Vec2;

FieldPointController::FieldPointController() {
    RegisterRoutine<FieldPointController>(kUpdatePosition, &FieldPointController::UpdatePosition);
}

// From a start of (200, 100), both sliders at 0 give (75, 80) and both at 1 give (225, 100).
Vec2 FieldPointController::PositionFor(float x0, float y0, float s, float f) {
    return {x0 * s * 0.5f + x0 * 0.5f - 25.0f + f * 50.0f, y0 * s * 0.2f + y0 * 0.8f};
}

void FieldPointController::Start() {
    thisRect = object()->GetComponent<platform::RectTransform>();
    // The start is kept because each update computes from it; working from the current position
    // would add up the shifts.
    initialX = object()->localPosition().x;
    initialY = object()->localPosition().y;
    if (!slider || !sliderForward) {
        // Without its inputs the marker would jump to a made-up place: leave it where it is.
        platform::DebugLog("FieldPointController: '" + object()->name() +
                           "' has no slider; the marker stays put");
        return;
    }
    StartRoutine(kUpdatePosition);
}

platform::Routine FieldPointController::UpdatePosition() {
    const Vec2 p = PositionFor(initialX, initialY, slider->value(), sliderForward->value());
    // Only x and y follow the sliders; z keeps its present value.
    object()->SetLocalPosition({p.x, p.y, object()->localPosition().z});
    co_await platform::WaitSeconds(kUpdateSeconds);
    StartRoutine(kUpdatePosition);
}

void FieldPointController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(slider);
    map.Remap(sliderForward);
    map.Remap(thisRect);
}

}  // namespace football
