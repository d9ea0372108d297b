#pragma once
// Raw input of the frame: keys by SDL keycode and the pointer. The backend feeds it before each
// frame; game-facing input (joystick, action buttons) is built on top of it.

#include <cstdint>
#include <unordered_set>

#include "platform/core/Math.h"

namespace platform {

class Input {
  public:
    // Backend side.
    void BeginFrame();  // forgets last frame's presses and releases
    void KeyPressed(std::int32_t key);
    void KeyReleased(std::int32_t key);
    void PointerMoved(Vec2 screen) { pointer_ = screen; }
    void PointerPressed(Vec2 screen);
    void PointerReleased(Vec2 screen);
    void SetFocusLost(bool lost) { focusLostThisFrame_ = lost; }

    // Game side.
    bool Key(std::int32_t key) const { return held_.count(key) > 0; }
    bool KeyDown(std::int32_t key) const { return down_.count(key) > 0; }
    bool KeyUp(std::int32_t key) const { return up_.count(key) > 0; }
    bool AnyKeyDown() const { return !down_.empty(); }
    // The device's back key: Escape on desktop.
    bool BackKeyDown() const;
    Vec2 pointer() const { return pointer_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool FocusLostThisFrame() const { return focusLostThisFrame_; }

  private:
    std::unordered_set<std::int32_t> held_, down_, up_;
    Vec2 pointer_{0.0f};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    bool focusLostThisFrame_ = false;
};

}  // namespace platform
