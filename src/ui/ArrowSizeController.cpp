/*
 * Keeps the arrow's width following a slider: a routine waits, sets the width from the slider's
 * value and starts itself again by its registered name.
 */
#include "ui/ArrowSizeController.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace football {

ArrowSizeController::ArrowSizeController() {
    RegisterRoutine<ArrowSizeController>(kUpdateSize, &ArrowSizeController::UpdateSize);
}

void ArrowSizeController::Start() {
    thisRect = object()->GetComponent<platform::RectTransform>();
    // UpdateSize uses both pointers unchecked, so the routine starts only when both exist.
    if (!slider || !thisRect) {
        platform::DebugLog("ArrowSizeController: '" + object()->name() +
                           "' needs a slider and a layout rectangle; the arrow keeps its size");
        return;
    }
    StartRoutine(kUpdateSize);
}

platform::Routine ArrowSizeController::UpdateSize() {
    co_await platform::WaitSeconds(kUpdateSeconds);
    thisRect->sizeDelta.x = WidthFor(slider->value());
    // Each run makes one update and starts the next, so the width keeps following the slider.
    StartRoutine(kUpdateSize);
}

void ArrowSizeController::RemapReferences(const platform::CloneMap& map) {
    map.Remap(slider);
    map.Remap(thisRect);
}

}  // namespace football
