/*
 * Keeps the input state of one frame. Events fed in after BeginFrame set edges that last a single
 * frame (keys, buttons and the pointer going down or up, touch phases) beside state that persists,
 * such as held keys, pointer position and pad axes. BeginFrame wipes the edges, so it has to run
 * before a frame's events arrive. Controllers are stored separately and merged only when a query
 * asks.
 */
#include "platform/core/Input.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Callers check ValidButton first: shifting by a negative count, or by 32 or more, is undefined.
std::uint32_t Bit(PadButton b) {
    return 1u << static_cast<int>(b);
}
bool ValidButton(PadButton b) {
    return static_cast<int>(b) >= 0 && static_cast<int>(b) < static_cast<int>(PadButton::Count);
}
bool ValidAxis(PadAxis a) {
    return static_cast<int>(a) >= 0 && static_cast<int>(a) < static_cast<int>(PadAxis::Count);
}
}  // namespace

void Input::BeginFrame() {
    down_.clear();
    up_.clear();
    pointerDown_ = pointerUp_ = false;
    focusLostThisFrame_ = false;
    focusGainedThisFrame_ = false;
    text_.clear();
    // Lifted fingers stay listed through the frame of their lift. They must go before the loop
    // below, which would turn Ended into Stationary and leave them on the screen for good.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) { return t.phase == Touch::Phase::Ended; }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.began = false;
    }
    for (Pad& p : pads_) p.down = p.up = 0;
}

void Input::KeyPressed(std::int32_t key) {
    // insert reports false for a key already held, so key repeat adds no new down edge.
    if (held_.insert(key).second) down_.insert(key);
}

void Input::KeyReleased(std::int32_t key) {
    // A release with no recorded press gives no up edge.
    if (held_.erase(key) > 0) up_.insert(key);
}

void Input::PointerPressed(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = true;
    pointerDown_ = true;
}

void Input::PointerReleased(Vec2 screen) {
    pointer_ = screen;
    pointerHeld_ = false;
    pointerUp_ = true;
}

bool Input::BackKeyDown() const {
    return KeyDown(SDLK_ESCAPE) || KeyDown(SDLK_AC_BACK) || PadDown(PadButton::Back);
}

bool Input::MenuBackDown() const {
    return BackKeyDown() || PadDown(PadButton::B);
}

void Input::FingerDown(std::int64_t id, Vec2 screen) {
    for (Touch& t : touches_)
        if (t.id == id) {  // a finger we never saw lift: treat it as a fresh touch
            t.position = screen;
            t.phase = Touch::Phase::Began;
            t.began = true;
            return;
        }
    touches_.push_back(Touch{id, screen, Touch::Phase::Began, true});
}

void Input::FingerMoved(std::int64_t id, Vec2 screen) {
    for (Touch& t : touches_)
        if (t.id == id) {
            t.position = screen;
            // Began outranks Moved: a finger that lands and slides within one frame still reads as
            // Began.
            if (t.phase == Touch::Phase::Stationary) t.phase = Touch::Phase::Moved;
            return;
        }
}

void Input::FingerUp(std::int64_t id, Vec2 screen) {
    for (Touch& t : touches_)
        if (t.id == id) {
            t.position = screen;
            // began keeps its value, so a tap that starts and ends within one frame still shows as
            // a new touch.
            t.phase = Touch::Phase::Ended;
            return;
        }
}

// The pointer goes into pads_, so it holds only until a pad is added or removed.
Input::Pad* Input::FindPad(std::int32_t id) {
    for (Pad& p : pads_)
        if (p.id == id) return &p;
    return nullptr;
}

void Input::GamepadConnected(std::int32_t pad) {
    // A repeated connect keeps the pad's current buttons and axes.
    if (!FindPad(pad)) pads_.push_back(Pad{pad});
}

void Input::GamepadDisconnected(std::int32_t pad) {
    pads_.erase(
        std::remove_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; }),
        pads_.end());
}

void Input::GamepadButtonChanged(std::int32_t pad, PadButton button, bool down) {
    Pad* p = FindPad(pad);
    if (!p || !ValidButton(button)) return;
    const std::uint32_t bit = Bit(button);
    // Edges come only from a change of held. A press and release in one frame leave both down and
    // up set with held clear, so the press is not lost.
    if (down && !(p->held & bit)) {
        p->held |= bit;
        p->down |= bit;
    } else if (!down && (p->held & bit)) {
        p->held &= ~bit;
        p->up |= bit;
    }
}

void Input::GamepadAxisChanged(std::int32_t pad, PadAxis axis, float value) {
    Pad* p = FindPad(pad);
    if (!p || !ValidAxis(axis)) return;
    p->axes[static_cast<int>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

bool Input::PadHeld(PadButton b) const {
    if (!ValidButton(b)) return false;
    for (const Pad& p : pads_)
        if (p.held & Bit(b)) return true;
    return false;
}

bool Input::PadDown(PadButton b) const {
    if (!ValidButton(b)) return false;
    for (const Pad& p : pads_)
        if (p.down & Bit(b)) return true;
    return false;
}

bool Input::PadUp(PadButton b) const {
    if (!ValidButton(b)) return false;
    for (const Pad& p : pads_)
        if (p.up & Bit(b)) return true;
    return false;
}

float Input::PadAxisValue(PadAxis a) const {
    if (!ValidAxis(a)) return 0.0f;
    float best = 0.0f;
    for (const Pad& p : pads_) {
        const float v = p.axes[static_cast<int>(a)];
        // Compares size but keeps the sign: pads at 0.3 and -0.8 give -0.8. On a tie the earlier
        // pad wins.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    return best;
}

}  // namespace platform
