/*
 * Merges keys, pad buttons and on-screen presses into one held state per action and calls the
 * bound handlers when that state changes. Once a frame PreUpdate samples the devices into
 * deviceHeld_ and passes each action to Evaluate; on-screen presses change the counts in
 * screenHeld_ and go to Evaluate at once, using the last device sample. Evaluate compares the two
 * sources together with held_, and Fire runs the handlers on a difference.
 */
#include "platform/input/ActionInput.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace platform {

namespace {
ActionInput* g_current = nullptr;
constexpr float kTriggerHeld = 0.5f;
int Index(Action a) {
    return static_cast<int>(a);
}
}  // namespace

// Instances nest like a stack: the newest is current, and its destructor restores the one before.
// This relies on destroying them in reverse order of creation.
ActionInput::ActionInput(Engine& engine) : engine_(engine), previous_(g_current) {
    g_current = this;
    engine_.AddSubsystem(this);
    BindKey(Action::Pass, SDLK_SPACE);
    BindKey(Action::Pass, SDLK_k);
    BindPad(Action::Pass, PadButton::A);
    BindKey(Action::Shoot, SDLK_f);
    BindKey(Action::Shoot, SDLK_j);
    BindPad(Action::Shoot, PadButton::B);
    BindKey(Action::Sprint, SDLK_LSHIFT);
    BindKey(Action::Sprint, SDLK_l);
    BindPad(Action::Sprint, PadButton::RightShoulder);
    bindings_[Index(Action::Sprint)].rightTrigger = true;
    BindKey(Action::Tackle, SDLK_e);
    BindPad(Action::Tackle, PadButton::X);
    BindKey(Action::ChangePlayer, SDLK_q);
    BindPad(Action::ChangePlayer, PadButton::LeftShoulder);
    BindKey(Action::Pause, SDLK_p);
    BindPad(Action::Pause, PadButton::Start);
    BindKey(Action::PenaltyLeft, SDLK_1);
    BindKey(Action::PenaltyLeft, SDLK_KP_4);
    BindPad(Action::PenaltyLeft, PadButton::DpadLeft);
    BindKey(Action::PenaltyCentre, SDLK_2);
    BindKey(Action::PenaltyCentre, SDLK_KP_5);
    BindPad(Action::PenaltyCentre, PadButton::DpadUp);
    BindKey(Action::PenaltyRight, SDLK_3);
    BindKey(Action::PenaltyRight, SDLK_KP_6);
    BindPad(Action::PenaltyRight, PadButton::DpadRight);
    BindKey(Action::Pressure, SDLK_r);
    BindPad(Action::Pressure, PadButton::Y);
}

ActionInput::~ActionInput() {
    engine_.RemoveSubsystem(this);
    g_current = previous_;
}

ActionInput* ActionInput::Current() {
    return g_current;
}

bool ActionInput::Valid(Action a) {
    return Index(a) >= 0 && Index(a) < kActionCount;
}

ActionHandlerId ActionInput::Bind(Action action, std::function<void()> onPress,
                                  std::function<void()> onRelease) {
    if (!Valid(action)) {
        DebugLog("action " + std::to_string(Index(action)) + " does not exist; not bound");
        // Real ids start at 1, so 0 can stand for "not bound".
        return 0;
    }
    const ActionHandlerId id = nextId_++;
    handlers_.push_back(Handler{id, action, std::move(onPress), std::move(onRelease)});
    return id;
}

void ActionInput::Unbind(ActionHandlerId id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [id](const Handler& h) { return h.id == id; }),
                    handlers_.end());
}

void ActionInput::UnbindAll() {
    handlers_.clear();
}

bool ActionInput::Held(Action action) const {
    return Valid(action) && held_[Index(action)];
}

// Bindings add up, so replacing a default key takes ClearBindings first.
void ActionInput::BindKey(Action action, std::int32_t key) {
    if (Valid(action)) bindings_[Index(action)].keys.push_back(key);
}

void ActionInput::BindPad(Action action, PadButton button) {
    if (Valid(action)) bindings_[Index(action)].pads.push_back(button);
}

void ActionInput::ClearBindings(Action action) {
    // A fresh Binding also turns rightTrigger off, not just the keys and buttons.
    if (Valid(action)) bindings_[Index(action)] = Binding{};
}

void ActionInput::Attach(Button& button, Action action) {
    // The callbacks capture only the action and look up the current instance when they run, so a
    // button may outlive the ActionInput that existed when it was attached.
    button.onPress.push_back([action] {
        if (ActionInput* in = Current()) in->ScreenPress(action);
    });
    button.onRelease.push_back([action] {
        if (ActionInput* in = Current()) in->ScreenRelease(action);
    });
}

void ActionInput::ScreenPress(Action action) {
    if (!Valid(action)) return;
    // A count rather than a flag: with two on-screen buttons on one action it goes 1, 2, 1, 0, and
    // the action stays held until the 0.
    ++screenHeld_[Index(action)];
    Evaluate(action, deviceHeld_[Index(action)], false);
}

void ActionInput::ScreenRelease(Action action) {
    // A release without a counted press is dropped, for instance when losing focus zeroed the
    // count while the button was still down. The count therefore stays at or above 0.
    if (!Valid(action) || screenHeld_[Index(action)] == 0) return;
    --screenHeld_[Index(action)];
    Evaluate(action, deviceHeld_[Index(action)], false);
}

bool ActionInput::DeviceHeld(Action a, const Input& in) const {
    const Binding& b = bindings_[Index(a)];
    if (!in.textFocus())
        for (std::int32_t k : b.keys)
            if (in.Key(k)) return true;
    for (PadButton p : b.pads)
        if (in.PadHeld(p)) return true;
    // The comparison is strict: a trigger at exactly 0.5 is not held.
    return b.rightTrigger && in.PadAxisValue(PadAxis::TriggerRight) > kTriggerHeld;
}

bool ActionInput::DeviceTapped(Action a, const Input& in) const {
    const Binding& b = bindings_[Index(a)];
    if (!in.textFocus())
        for (std::int32_t k : b.keys)
            if (in.KeyDown(k) && !in.Key(k)) return true;
    for (PadButton p : b.pads)
        if (in.PadDown(p) && !in.PadHeld(p)) return true;
    return false;
}

void ActionInput::PreUpdate() {
    const Input& in = engine_.input();
    // Both sources are cleared before Evaluate, so each action that was held gets its release
    // event. Returning here keeps this frame's device state from pressing it again.
    if (in.FocusLostThisFrame()) {
        for (int i = 0; i < kActionCount; ++i) {
            screenHeld_[i] = 0;
            deviceHeld_[i] = false;
            Evaluate(static_cast<Action>(i), false, false);
        }
        return;
    }
    for (int i = 0; i < kActionCount; ++i) {
        const Action a = static_cast<Action>(i);
        deviceHeld_[i] = DeviceHeld(a, in);
        Evaluate(a, deviceHeld_[i], DeviceTapped(a, in));
    }
}

void ActionInput::Evaluate(Action a, bool deviceHeld, bool tapped) {
    const int i = Index(a);
    const bool now = deviceHeld || screenHeld_[i] > 0;
    if (now != held_[i]) {
        // Stored before Fire, so a handler that asks Held sees the new state.
        held_[i] = now;
        Fire(a, now);
    } else if (!now && tapped) {  // down and up between two frames: still one press
        Fire(a, true);
        Fire(a, false);
    }
}

void ActionInput::Fire(Action a, bool press) {
    // A copy: a handler may bind or unbind.
    const std::vector<Handler> copy = handlers_;
    // Handlers run in the order they were bound. One bound during this loop waits for the next
    // event, and one unbound during it is still called this time.
    for (const Handler& h : copy) {
        if (h.action != a) continue;
        const auto& fn = press ? h.onPress : h.onRelease;
        if (fn) fn();
    }
}

// The handlers go first and held_ is reset without Fire, so no release events are sent. A key
// still down at the next PreUpdate differs from the cleared held_ and counts as a new press.
void ActionInput::SceneUnloading(Scene&) {
    handlers_.clear();
    for (int i = 0; i < kActionCount; ++i) {
        screenHeld_[i] = 0;
        held_[i] = false;
    }
}

}  // namespace platform
