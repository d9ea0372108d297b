#pragma once
// A slider with a value from 0 to 1, set by pressing or dragging along its rectangle.
// fillRect (optional) is stretched to the value and handleRect (optional) placed at it.

#include <functional>
#include <vector>

#include "platform/ui/PointerHandler.h"

namespace platform {

class RectTransform;

class Slider : public ComponentOf<Slider, PointerHandler> {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1; runs onValueChanged when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value a pointer at this window position gives, for a slider laid out at rect.
    float ValueAt(Vec2 position, const UIRect& rect) const;

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent&) override { dragging_ = false; }
    void OnPointerCancel() override { dragging_ = false; }
    void RemapReferences(const CloneMap& map) override;

  private:
    void UpdateVisuals();
    float value_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace platform
