/*
 * Combines a pointer drag, the keyboard and a pad's left stick into one pair of axes. Pointer
 * events maintain the press state (dragging_, centre_, deflection_), while keys and pad are polled
 * whenever Axes is called. Pointer up, cancel and disabling all end a press through Release, which
 * centres the stick. Instances enter a shared registry on construction and leave it on
 * destruction, which is how Find reaches them by name.
 */
#include "platform/input/VirtualJoystick.h"

#include <SDL_keycode.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace platform {

namespace {
std::vector<VirtualJoystick*>& Registry() {
    static std::vector<VirtualJoystick*> all;
    return all;
}

Vec2 ClampLength(Vec2 v) {
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}
}  // namespace

VirtualJoystick::VirtualJoystick(std::string name) : joystickName(std::move(name)) {
    Registry().push_back(this);
}

// Copies the settings but not a press in progress or the rest place, which the copy reads from its
// own background. The copy must register itself too, or Find would miss it.
VirtualJoystick::VirtualJoystick(const VirtualJoystick& other)
    : ComponentOf<VirtualJoystick, PointerHandler>(other),
      joystickName(other.joystickName),
      deadZone(other.deadZone),
      handleRange(other.handleRange),
      floating(other.floating),
      useKeyboard(other.useKeyboard),
      useGamepad(other.useGamepad),
      background(other.background),
      handle(other.handle),
      enabled_(other.enabled_) {
    Registry().push_back(this);
}

VirtualJoystick::~VirtualJoystick() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

VirtualJoystick* VirtualJoystick::Find(const std::string& name) {
    if (!Engine::HasCurrent()) return nullptr;
    const Scene* scene = Engine::Current().scene();
    for (VirtualJoystick* j : Registry()) {
        const SceneObject* o = j->object();
        // Templates and joysticks of other scenes may share the name, so both are skipped; the
        // earliest registered match wins.
        if (j->joystickName == name && o && o->scene() == scene && !o->IsTemplate()) return j;
    }
    return nullptr;
}

Vec2 VirtualJoystick::ApplyDeadZone(Vec2 v, float deadZone) {
    const float len = glm::length(v);
    // The cap of 0.99 keeps the divisor 1 - dz above zero.
    const float dz = std::clamp(deadZone, 0.0f, 0.99f);
    if (!(len > dz)) return Vec2(0.0f);  // also catches NaN
    const float scaled = std::min(1.0f, (len - dz) / (1.0f - dz));
    // Only the length changes, not the direction. With a dead zone of 0.15, a length of 0.575
    // becomes 0.425 / 0.85 = 0.5.
    return v * (scaled / len);
}

Vec2 VirtualJoystick::TouchAxes() const {
    return dragging_ ? ApplyDeadZone(deflection_, deadZone) : Vec2(0.0f);
}

Vec2 VirtualJoystick::KeyboardAxes(const Input& in) const {
    if (in.textFocus()) return Vec2(0.0f);
    Vec2 v(0.0f);
    // Opposite keys cancel out. Up and right together give (1, 1), which the clamp shortens to
    // about (0.71, 0.71).
    if (in.Key(SDLK_d) || in.Key(SDLK_RIGHT)) v.x += 1.0f;
    if (in.Key(SDLK_a) || in.Key(SDLK_LEFT)) v.x -= 1.0f;
    if (in.Key(SDLK_w) || in.Key(SDLK_UP)) v.y += 1.0f;
    if (in.Key(SDLK_s) || in.Key(SDLK_DOWN)) v.y -= 1.0f;
    return ClampLength(v);
}

Vec2 VirtualJoystick::GamepadAxes(const Input& in) const {
    // Pads report y down; the joystick's vertical axis is up.
    const Vec2 raw{in.PadAxisValue(PadAxis::LeftX), -in.PadAxisValue(PadAxis::LeftY)};
    return ApplyDeadZone(raw, deadZone);
}

Vec2 VirtualJoystick::Axes() const {
    if (!enabled_) return Vec2(0.0f);
    Vec2 v = TouchAxes();
    if (Engine::HasCurrent()) {
        const Input& in = Engine::Current().input();
        if (useKeyboard) v += KeyboardAxes(in);
        if (useGamepad) v += GamepadAxes(in);
    }
    return ClampLength(v);
}

void VirtualJoystick::SetJoystickEnabled(bool on) {
    enabled_ = on;
    if (!on) Release();
}

void VirtualJoystick::Awake() {
    // The rest place is read only once, so a background already moved under a press is not
    // mistaken for it.
    if (background && !restKnown_) {
        restPosition_ = background->anchoredPosition();
        restKnown_ = true;
    }
}

void VirtualJoystick::RefreshPlacement() {
    Release();
    if (background && !restKnown_) {
        restPosition_ = background->anchoredPosition();
        restKnown_ = true;
    }
    if (background) background->SetAnchoredPosition(restPosition_);
    UpdateVisuals();
}

void VirtualJoystick::OnDisable() {
    Release();
}

void VirtualJoystick::OnPointerDown(const PointerEvent& e) {
    if (!enabled_) return;
    dragging_ = true;
    // The centre of the event's rectangle serves when the background or its screen rectangle is
    // not available.
    Vec2 baseCentre{e.rect.x + e.rect.w * 0.5f, e.rect.y + e.rect.h * 0.5f};
    if (background && background->object()) {
        // This has to come before the background is moved below, or the moved position would
        // become the rest place.
        if (!restKnown_) {
            restPosition_ = background->anchoredPosition();
            restKnown_ = true;
        }
        if (UISystem* ui = UISystem::Current())
            if (auto r = ui->ScreenRectOf(*background->object()))
                baseCentre = {r->x + r->w * 0.5f, r->y + r->h * 0.5f};
    }
    if (floating) {
        centre_ = e.position;
        // The stick's base jumps under the press (canvas units, y up).
        if (background && e.scale.x > 0.0f && e.scale.y > 0.0f) {
            // With a scale of 2, a press 40 right of and 20 below the base centre moves the
            // background by (20, -10) canvas units.
            const Vec2 d = e.position - baseCentre;
            background->SetAnchoredPosition(restPosition_ +
                                            Vec2(d.x / e.scale.x, -d.y / e.scale.y));
        }
    } else {
        centre_ = baseCentre;
    }
    // Sets the deflection at once: zero for a floating stick, the offset from the centre for a
    // fixed one.
    OnPointerDrag(e);
}

void VirtualJoystick::OnPointerDrag(const PointerEvent& e) {
    if (!dragging_ || !enabled_) return;
    // Drag is measured in window units, so the range is scaled: 110 at a scale of 2 is 220, and a
    // drag of 110 to the right gives 0.5.
    const float range = handleRange * std::max(e.scale.x, 1e-6f);
    const Vec2 d = e.position - centre_;
    deflection_ = range > 0.0f ? ClampLength(Vec2(d.x / range, -d.y / range)) : Vec2(0.0f);
    UpdateVisuals();
}

void VirtualJoystick::OnPointerUp(const PointerEvent&) {
    Release();
}

void VirtualJoystick::OnPointerCancel() {
    Release();
}

void VirtualJoystick::Release() {
    const bool was = dragging_;
    // Cleared before Forget is called, so a nested Release would find no press and not call Forget
    // again.
    dragging_ = false;
    deflection_ = Vec2(0.0f);
    if (was && floating && background && restKnown_) background->SetAnchoredPosition(restPosition_);
    UpdateVisuals();
    if (was) {
        if (UISystem* ui = UISystem::Current()) ui->Forget(this);
    }
}

void VirtualJoystick::UpdateVisuals() {
    // Uses the raw deflection, so the handle also moves inside the dead zone, where the axes still
    // read 0.
    if (handle) handle->SetAnchoredPosition(deflection_ * handleRange);
}

void VirtualJoystick::RemapReferences(const CloneMap& map) {
    // A copy starts with the source's pointers; the clone map redirects them to the cloned parts.
    map.Remap(background);
    map.Remap(handle);
}

}  // namespace platform
