#pragma once
// Raw input of the frame: keys by SDL keycode, the mouse pointer, touch fingers, typed text and
// game controllers. The backend feeds it before each frame; game-facing input (the on-screen
// joystick, the action buttons, the UI toolkit) is built on top of it.

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Game controller buttons and axes, numbered as SDL's game controller API numbers them.
enum class PadButton : int {
    A = 0,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis : int { LeftX = 0, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

// One finger on the screen. Positions are in window coordinates, like the pointer.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    std::int64_t id = 0;
    Vec2 position{0.0f};
    Phase phase = Phase::Began;
    bool began = false;  // touched down this frame (it may also have ended this frame)
};

class Input {
  public:
    // --- Backend side ---
    void BeginFrame();  // forgets last frame's presses, releases, ended touches and text
    void KeyPressed(std::int32_t key);
    void KeyReleased(std::int32_t key);
    void PointerMoved(Vec2 screen) { pointer_ = screen; }
    void PointerPressed(Vec2 screen);
    void PointerReleased(Vec2 screen);
    void SetFocusLost(bool lost) { focusLostThisFrame_ = lost; }
    void SetFocusGained(bool gained) { focusGainedThisFrame_ = gained; }
    void FingerDown(std::int64_t id, Vec2 screen);
    void FingerMoved(std::int64_t id, Vec2 screen);
    void FingerUp(std::int64_t id, Vec2 screen);
    void TextEntered(const std::string& utf8) { text_ += utf8; }
    void GamepadConnected(std::int32_t pad);
    void GamepadDisconnected(std::int32_t pad);
    void GamepadButtonChanged(std::int32_t pad, PadButton button, bool down);
    // value -1 to 1 (triggers 0 to 1); SDL's y axes point down.
    void GamepadAxisChanged(std::int32_t pad, PadAxis axis, float value);
    // Window size in the coordinates of pointer and touch positions.
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // --- Game side ---
    bool Key(std::int32_t key) const { return held_.count(key) > 0; }
    bool KeyDown(std::int32_t key) const { return down_.count(key) > 0; }
    bool KeyUp(std::int32_t key) const { return up_.count(key) > 0; }
    bool AnyKeyDown() const { return !down_.empty(); }
    // The device's back key: Escape on desktop, the phone's back key (SDL's AC Back), a game
    // controller's Back button.
    bool BackKeyDown() const;
    // Back where no match is played: the back key, or a game controller's B (in a match B
    // shoots).
    bool MenuBackDown() const;
    Vec2 pointer() const { return pointer_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool FocusLostThisFrame() const { return focusLostThisFrame_; }
    // The window came back (focused or restored) this frame.
    bool FocusGainedThisFrame() const { return focusGainedThisFrame_; }
    // Fingers touching this frame, plus those lifted this frame (phase Ended).
    const std::vector<Touch>& touches() const { return touches_; }
    // Text typed this frame (UTF-8).
    const std::string& text() const { return text_; }
    Vec2 screenSize() const { return screenSize_; }

    // Game controllers: a button counts when any connected pad holds it; an axis is read from
    // the pad that deflects it most.
    bool AnyGamepad() const { return !pads_.empty(); }
    bool PadHeld(PadButton b) const;
    bool PadDown(PadButton b) const;
    bool PadUp(PadButton b) const;
    float PadAxisValue(PadAxis a) const;

    // A text field has the keyboard: keys go to it, not to the joystick or action keys.
    void SetTextFocus(bool focused) { textFocus_ = focused; }
    bool textFocus() const { return textFocus_; }

  private:
    struct Pad {
        std::int32_t id = 0;
        std::uint32_t held = 0, down = 0, up = 0;  // one bit per PadButton
        float axes[static_cast<int>(PadAxis::Count)] = {};
    };
    Pad* FindPad(std::int32_t id);

    std::unordered_set<std::int32_t> held_, down_, up_;
    Vec2 pointer_{0.0f};
    bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
    bool focusLostThisFrame_ = false;
    bool focusGainedThisFrame_ = false;
    std::vector<Touch> touches_;
    std::string text_;
    std::vector<Pad> pads_;
    Vec2 screenSize_{1280.0f, 720.0f};
    bool textFocus_ = false;
};

}  // namespace platform
