/*
 * Turns pointer positions into a value from 0 to 1 and mirrors it in the anchors of the fill and
 * handle. Presses and drags go through ValueAt and SetValue, and the value is written only in
 * SetValueWithoutNotify, which keeps clamping and visuals together.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Slider::SetValue(float v) {
    const float before = value_;
    SetValueWithoutNotify(v);
    // Compared after clamping, so setting 1.5 on a slider already at 1 notifies nobody.
    if (value_ == before) return;
    // Iterating over a copy lets a listener add or remove entries without breaking this loop.
    const auto copy = onValueChanged;
    for (const auto& f : copy)
        if (f) f(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = std::isfinite(v) ? Clamp01(v) : 0.0f;
    UpdateVisuals();
}

float Slider::ValueAt(Vec2 p, const UIRect& r) const {
    const float fx = r.w > 0.0f ? (p.x - r.x) / r.w : 0.0f;
    const float fy = r.h > 0.0f ? (p.y - r.y) / r.h : 0.0f;  // window y runs down
    switch (direction) {
        case Direction::LeftToRight:
            return Clamp01(fx);
        case Direction::RightToLeft:
            return Clamp01(1.0f - fx);
        case Direction::BottomToTop:
            // A press a quarter of the way down gives fy = 0.25 and so the value 0.75.
            return Clamp01(1.0f - fy);
        case Direction::TopToBottom:
            return Clamp01(fy);
    }
    return 0.0f;
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    // Decided once per press: a slider that was not interactable at the press ignores the whole
    // drag, even if it becomes interactable meanwhile.
    dragging_ = interactable;
    if (dragging_) SetValue(ValueAt(e.position, e.rect));
}

void Slider::OnPointerDrag(const PointerEvent& e) {
    if (dragging_ && interactable) SetValue(ValueAt(e.position, e.rect));
}

void Slider::RemapReferences(const CloneMap& map) {
    map.Remap(fillRect);
    map.Remap(handleRect);
}

void Slider::UpdateVisuals() {
    const bool horizontal =
        direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    const bool reversed =
        direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    // Only anchors on this axis are written; the other axis keeps its authored layout.
    const int axis = horizontal ? 0 : 1;
    if (fillRect) {
        // Canvas y runs up, so "top to bottom" fills from the top edge.
        fillRect->anchorMin[axis] = reversed ? 1.0f - value_ : 0.0f;
        fillRect->anchorMax[axis] = reversed ? 1.0f : value_;
    }
    if (handleRect) {
        const float at = reversed ? 1.0f - value_ : value_;
        handleRect->anchorMin[axis] = handleRect->anchorMax[axis] = at;
    }
}

}  // namespace platform
