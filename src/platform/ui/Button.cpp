/*
 * Tracks a press from down to up, cancel or disable and runs the operation lists. Each of these
 * endings goes through EndPress, which pairs onRelease with the earlier onPress.
 */
#include "platform/ui/Button.h"

namespace platform {

Vec4 Button::Tint() const {
    if (!interactable) return disabledTint;
    if (pressed_ && over_) return pressedTint;
    return Vec4(1.0f);
}

void Button::Run(const std::vector<Operation>& ops) {
    // A copy: an operation may rebind the button's lists.
    const std::vector<Operation> copy = ops;
    for (const Operation& op : copy)
        if (op) op();
}

void Button::Click() {
    if (interactable) Run(onClick);
}

void Button::OnPointerDown(const PointerEvent& e) {
    if (!interactable) return;
    pressed_ = true;
    over_ = e.inside;
    Run(onPress);
}

void Button::OnPointerDrag(const PointerEvent& e) {
    over_ = e.inside;
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    // Decided before EndPress, whose onRelease operations may change interactable.
    const bool click = e.inside && interactable;
    EndPress();
    if (click) Run(onClick);
}

void Button::OnPointerCancel() {
    EndPress();
}

void Button::OnDisable() {
    EndPress();
}

void Button::EndPress() {
    if (!pressed_) return;
    // Cleared before Run, so an onRelease operation that disables the button does not run the list
    // again.
    pressed_ = over_ = false;
    Run(onRelease);
}

}  // namespace platform
