#pragma once
// A button: presses give feedback (darker and slightly smaller while held) and a release over
// the button runs onClick in order. A button that is not interactable looks greyed and ignores
// presses (they do not reach anything under it either).
// onPress and onRelease serve buttons that are held (sprint): onRelease always follows an
// accepted onPress, wherever the pointer lifts and also when the button goes away meanwhile.

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class Button : public ComponentOf<Button, PointerHandler> {
  public:
    using Operation = std::function<void()>;

    bool interactable = true;
    std::vector<Operation> onClick;
    std::vector<Operation> onPress;
    std::vector<Operation> onRelease;

    Vec4 pressedTint{0.75f, 0.75f, 0.75f, 1.0f};
    Vec4 disabledTint{0.5f, 0.5f, 0.5f, 0.55f};
    float pressedScale = 0.95f;

    void SetInteractable(bool on) { interactable = on; }
    bool pressed() const { return pressed_; }
    // Colour multiplier and extra scale the UI system applies to the button and its children.
    Vec4 Tint() const;
    float VisualScale() const { return pressed_ && over_ && interactable ? pressedScale : 1.0f; }

    // Runs onClick as if clicked (nothing when not interactable).
    void Click();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel() override;
    void OnDisable() override;

  private:
    static void Run(const std::vector<Operation>& ops);
    void EndPress();
    bool pressed_ = false;  // held, by an accepted press
    bool over_ = false;     // the holding pointer is over the button
};

}  // namespace platform
