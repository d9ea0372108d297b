#pragma once
// Action input: the match's actions from keys, game controller buttons and on-screen buttons,
// delivered as press and release events to the handlers the game binds. An action is held
// while any of its sources holds it; the press event comes when the first source goes down and
// the release when the last one lets go, so a key and an on-screen button pressed together give
// one press. Keys are ignored while a text field has the keyboard; losing the window's focus
// releases everything. Handlers are dropped when a scene unloads (they belong to its
// components).
//
// Default bindings (keyboard; game controller):
//   Pass           Space, K             ; A
//   Shoot          F, J                 ; B
//   Sprint (held)  Left Shift, L        ; right trigger, right shoulder
//   Tackle         E                    ; X
//   ChangePlayer   Q                    ; left shoulder
//   Pause          P                    ; Start
//   PenaltyLeft    1, Keypad 4          ; D-pad left
//   PenaltyCentre  2, Keypad 5          ; D-pad up
//   PenaltyRight   3, Keypad 6          ; D-pad right
//   Pressure (held) R                   ; Y
// Escape is the back key (Input::BackKeyDown) and is not an action.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Subsystem.h"
#include "platform/input/Action.h"

namespace platform {

class Engine;
class Button;

using ActionHandlerId = std::uint64_t;

class ActionInput : public Subsystem {
  public:
    // Adds itself to the engine with the default bindings; removes itself when destroyed.
    explicit ActionInput(Engine& engine);
    ~ActionInput() override;
    ActionInput(const ActionInput&) = delete;
    ActionInput& operator=(const ActionInput&) = delete;

    static ActionInput* Current();

    // --- The game's side ---
    ActionHandlerId Bind(Action action, std::function<void()> onPress,
                         std::function<void()> onRelease = {});
    void Unbind(ActionHandlerId id);
    void UnbindAll();
    bool Held(Action action) const;

    // --- Sources ---
    void BindKey(Action action, std::int32_t key);
    void BindPad(Action action, PadButton button);
    void ClearBindings(Action action);
    // An on-screen button: makes the button's press and release drive the action.
    static void Attach(Button& button, Action action);
    // Press and release from elsewhere (on-screen buttons, pilots, tests).
    void ScreenPress(Action action);
    void ScreenRelease(Action action);

    void PreUpdate() override;
    void SceneUnloading(Scene& scene) override;

  private:
    struct Handler {
        ActionHandlerId id;
        Action action;
        std::function<void()> onPress, onRelease;
    };
    struct Binding {
        std::vector<std::int32_t> keys;
        std::vector<PadButton> pads;
        bool rightTrigger = false;  // the trigger is an axis, not a button
    };
    static bool Valid(Action a);
    bool DeviceHeld(Action a, const Input& in) const;
    bool DeviceTapped(Action a, const Input& in) const;  // down and up within this frame
    void Evaluate(Action a, bool deviceHeld, bool tapped);
    void Fire(Action a, bool press);

    Engine& engine_;
    ActionInput* previous_ = nullptr;
    Binding bindings_[kActionCount];
    bool deviceHeld_[kActionCount] = {};
    int screenHeld_[kActionCount] = {};
    bool held_[kActionCount] = {};
    std::vector<Handler> handlers_;
    ActionHandlerId nextId_ = 1;
};

}  // namespace platform
