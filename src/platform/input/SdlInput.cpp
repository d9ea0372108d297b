/*
 * Translates SDL events one at a time into calls on Input, converting finger positions and axis
 * values to the engine's ranges on the way. Open controllers live in a map shared by the functions
 * here: a device-added event opens one, a device-removed event closes it, and CloseSdlGamepads
 * closes those that remain.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include <unordered_map>

#include "platform/core/Input.h"
#include "platform/core/Log.h"

namespace platform {

// Button and axis numbers are cast straight from SDL's to the engine's enums below, so both must
// number them alike. These checks turn a mismatch in the sampled entries into a compile error.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

namespace {

// Open controllers by joystick instance id.
std::unordered_map<SDL_JoystickID, SDL_GameController*>& Pads() {
    static std::unordered_map<SDL_JoystickID, SDL_GameController*> pads;
    return pads;
}

void OpenPad(int deviceIndex, Input& input) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        DebugLog(std::string("game controller could not be opened: ") + SDL_GetError());
        return;
    }
    // The added event carries a device index, which can shift as devices come and go. Later events
    // carry the instance id, so that is the key.
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (Pads().count(id)) {  // SDL reports pads present at start-up once more
        // SDL counts the opens of a controller, so this gives back only the extra one and the pad
        // in the map stays open.
        SDL_GameControllerClose(pad);
        return;
    }
    Pads()[id] = pad;
    input.GamepadConnected(id);
    const char* name = SDL_GameControllerName(pad);
    DebugLog(std::string("game controller connected: ") + (name ? name : "unnamed"));
}

void ClosePad(SDL_JoystickID id, Input& input) {
    auto it = Pads().find(id);
    // An id that is not in the map is ignored, so Input hears of a disconnect only for a pad it
    // was told about.
    if (it == Pads().end()) return;
    SDL_GameControllerClose(it->second);
    Pads().erase(it);
    input.GamepadDisconnected(id);
    DebugLog("game controller disconnected");
}

// Finger positions arrive normalised to the window; the rest of the input is in window units.
Vec2 FingerPosition(const SDL_TouchFingerEvent& f, const Input& input) {
    // The size Input knows is the fallback when the event's window cannot be found or has no area.
    Vec2 size = input.screenSize();
    if (SDL_Window* w = SDL_GetWindowFromID(f.windowID)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) size = {static_cast<float>(ww), static_cast<float>(wh)};
    }
    // In a 1280 by 720 window, a finger at (0.5, 0.25) becomes (640, 180).
    return {f.x * size.x, f.y * size.y};
}

float AxisValue(Sint16 v) {
    // Sint16 reaches one step further down than up, so each side has its own divisor: -32768 gives
    // exactly -1 and 32767 exactly 1.
    return v < 0 ? v / 32768.0f : v / 32767.0f;
}

}  // namespace

bool FeedSdlEvent(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a key kept down counts as one press.
            if (!e.key.repeat) input.KeyPressed(e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            input.KeyReleased(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            input.TextEntered(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as finger events
            input.PointerMoved({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The same touch filter as for motion: without it a tap would arrive twice, as a
            // finger and as a mouse press. Buttons other than the left are ignored.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.PointerPressed(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                input.PointerReleased(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_FINGERDOWN:
            input.FingerDown(e.tfinger.fingerId, FingerPosition(e.tfinger, input));
            break;
        case SDL_FINGERMOTION:
            input.FingerMoved(e.tfinger.fingerId, FingerPosition(e.tfinger, input));
            break;
        case SDL_FINGERUP:
            input.FingerUp(e.tfinger.fingerId, FingerPosition(e.tfinger, input));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which, input);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            input.GamepadButtonChanged(e.cbutton.which, static_cast<PadButton>(e.cbutton.button),
                                       e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            input.GamepadAxisChanged(e.caxis.which, static_cast<PadAxis>(e.caxis.axis),
                                     AxisValue(e.caxis.value));
            break;
        case SDL_WINDOWEVENT:
            // Minimising counts as losing focus and restoring as gaining it, so Input may be told
            // twice about one change.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                input.SetFocusLost(true);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                e.window.event == SDL_WINDOWEVENT_RESTORED)
                input.SetFocusGained(true);
            // SDL sends this event for size changes made by the program as well as by the user;
            // data1 is the width and data2 the height.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                input.SetScreenSize(
                    {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
            break;
        default:
            break;
    }
    return true;
}

void CloseSdlGamepads() {
    for (auto& [id, pad] : Pads()) SDL_GameControllerClose(pad);
    // Emptying the map leaves no closed pointers behind and makes a second call do nothing. Input
    // is not told of these closures.
    Pads().clear();
}

}  // namespace platform
