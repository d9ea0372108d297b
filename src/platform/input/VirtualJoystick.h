#pragma once
// The on-screen joystick, read by name ("General"): a horizontal and a vertical axis from -1 to
// 1 (right and up positive), fed by
//   - a press (finger or mouse) in its area, dragged away from the stick's centre: full
//     deflection at handleRange canvas units; with floating on, the stick jumps to where the
//     press lands and goes back to its rest place when released;
//   - the keyboard: W A S D and the arrow keys (a diagonal has length 1);
//   - the left stick of any game controller.
// Stick and pad deflections inside the dead zone read 0, and the rest is rescaled so the axes
// still reach 1. The sources add up, clamped to length 1. A disabled joystick reads 0 and drops
// any press; the keyboard does not count while a text field has the keys.
// The area is the object's rectangle; background and handle (optional) are the visible parts:
// the handle follows the deflection and, when floating, the background follows the press.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerHandler.h"

namespace platform {

class RectTransform;
class Input;

inline constexpr const char* kGeneralJoystick = "General";

class VirtualJoystick : public ComponentOf<VirtualJoystick, PointerHandler> {
  public:
    explicit VirtualJoystick(std::string name = kGeneralJoystick);
    VirtualJoystick(const VirtualJoystick& other);
    ~VirtualJoystick() override;

    std::string joystickName;
    float deadZone = 0.15f;      // of full deflection
    float handleRange = 110.0f;  // canvas units of drag for full deflection
    bool floating = true;
    bool useKeyboard = true;
    bool useGamepad = true;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;

    // The joystick of this name in the current scene (inactive ones included), or null.
    static VirtualJoystick* Find(const std::string& name);

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    Vec2 Axes() const;

    void Enable() { SetJoystickEnabled(true); }
    void Disable() { SetJoystickEnabled(false); }
    void SetJoystickEnabled(bool on);
    bool joystickEnabled() const { return enabled_; }
    // Puts the stick back at its rest place and centres it (after the layout or the screen
    // changed, or at kick-off).
    void RefreshPlacement();

    // Each source alone, after its dead zone (for tests and the HUD).
    Vec2 TouchAxes() const;
    Vec2 KeyboardAxes(const Input& input) const;
    Vec2 GamepadAxes(const Input& input) const;
    // Radial dead zone: 0 inside, rescaled to reach 1 at full deflection; length clamped to 1.
    static Vec2 ApplyDeadZone(Vec2 v, float deadZone);

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerCancel() override;
    void RemapReferences(const CloneMap& map) override;

  private:
    void Release();
    void UpdateVisuals();

    bool enabled_ = true;
    bool dragging_ = false;
    Vec2 centre_{0.0f};      // window coordinates of the stick's centre during a press
    Vec2 deflection_{0.0f};  // raw, -1..1 per axis, y up
    Vec2 restPosition_{0.0f};
    bool restKnown_ = false;
};

}  // namespace platform
