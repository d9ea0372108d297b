// UISystem: presses, drags and releases of the mouse and of each finger, and the keyboard focus.
#include <SDL_keycode.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIOverlay.h"
#include "platform/ui/UISystem.h"

namespace platform {

PointerHandler::~PointerHandler() {
    if (UISystem* ui = UISystem::Current()) ui->Forget(this);
}

// Presses need the widgets' places; drags and releases only a held widget's. Most frames have
// neither, and laying out every canvas for nothing was a large share of a headless frame.
bool UISystem::PointerEventsNeedLayout(const Input& in) const {
    if (in.PointerDown()) return true;
    for (const Touch& t : in.touches())
        if (t.began) return true;
    if (captures_.empty()) return false;
    if ((in.PointerHeld() && in.pointer() != lastMouse_) || in.PointerUp()) return true;
    for (const Touch& t : in.touches())
        if (t.phase == Touch::Phase::Moved || t.phase == Touch::Phase::Ended) return true;
    return false;
}

void UISystem::PreUpdate() {
    Input& in = engine_.input();
    screen_ = in.screenSize();
    if (PointerEventsNeedLayout(in)) Layout(nullptr);
    DropDeadCaptures();

    const Vec2 mouse = in.pointer();
    if (in.PointerDown()) Press(PointerHandler::kMousePointer, mouse);
    if (in.PointerHeld() && mouse != lastMouse_) Drag(PointerHandler::kMousePointer, mouse);
    if (in.PointerUp()) Release(PointerHandler::kMousePointer, mouse);
    lastMouse_ = mouse;

    for (const Touch& t : in.touches()) {
        if (t.began) Press(t.id, t.position);
        if (t.phase == Touch::Phase::Moved) Drag(t.id, t.position);
        if (t.phase == Touch::Phase::Ended) Release(t.id, t.position);
    }

    if (InputField* f = InputField::Focused()) {
        if (!f->IsActiveAndEnabled())
            f->EndEdit();
        else
            f->HandleTyping(in);
    }
    in.SetTextFocus(InputField::Focused() != nullptr);
}

void UISystem::Press(std::int64_t pointer, Vec2 position) {
    if (UIOverlay* overlay = ActiveOverlay()) {
        overlayPointer_ = pointer;
        overlayHeld_ = true;
        overlay->OverlayPointerDown(position);
        return;
    }
    if (captures_.count(pointer)) Release(pointer, position);  // its release never came
    const Target* target = TargetAt(position);
    PointerHandler* handler = target ? target->handler : nullptr;
    if (InputField* f = InputField::Focused(); f && f != handler) f->EndEdit();
    if (!handler || IsHeld(handler)) return;  // a blocker, nothing, or held by another finger
    const Placement* placed = PlacementOf(handler->object());
    Capture c{handler, placed ? *placed : Placement{target->rect, Vec2(1.0f)}};
    captures_[pointer] = c;
    handler->OnPointerDown(EventFor(c, pointer, position));
}

void UISystem::Drag(std::int64_t pointer, Vec2 position) {
    auto it = captures_.find(pointer);
    if (it == captures_.end()) return;
    if (const Placement* placed = PlacementOf(it->second.handler->object()))
        it->second.placement = *placed;
    const Capture c = it->second;
    c.handler->OnPointerDrag(EventFor(c, pointer, position));
}

void UISystem::Release(std::int64_t pointer, Vec2 position) {
    if (overlayHeld_ && pointer == overlayPointer_) {
        overlayHeld_ = false;
        if (UIOverlay* overlay = ActiveOverlay()) overlay->OverlayPointerUp(position);
        return;
    }
    auto it = captures_.find(pointer);
    if (it == captures_.end()) return;
    if (const Placement* placed = PlacementOf(it->second.handler->object()))
        it->second.placement = *placed;
    const Capture c = it->second;
    captures_.erase(it);  // first: the handler may press again or go away
    c.handler->OnPointerUp(EventFor(c, pointer, position));
}

PointerEvent UISystem::EventFor(const Capture& c, std::int64_t pointer, Vec2 position) const {
    PointerEvent e;
    e.pointerId = pointer;
    e.position = position;
    e.rect = c.placement.rect;
    e.scale = c.placement.scale;
    e.inside = c.placement.rect.Contains(position);
    return e;
}

bool UISystem::IsHeld(const PointerHandler* handler) const {
    for (const auto& [id, c] : captures_)
        if (c.handler == handler) return true;
    return false;
}

void UISystem::Forget(const PointerHandler* handler) {
    for (auto it = captures_.begin(); it != captures_.end();)
        it = it->second.handler == handler ? captures_.erase(it) : std::next(it);
}

void UISystem::DropDeadCaptures() {
    std::vector<PointerHandler*> dead;
    for (auto it = captures_.begin(); it != captures_.end();) {
        if (it->second.handler->IsActiveAndEnabled()) {
            ++it;
            continue;
        }
        dead.push_back(it->second.handler);
        it = captures_.erase(it);
    }
    for (PointerHandler* h : dead) h->OnPointerCancel();
}

void UISystem::CancelAll() {
    std::vector<PointerHandler*> held;
    for (const auto& [id, c] : captures_) held.push_back(c.handler);
    captures_.clear();
    overlayHeld_ = false;
    for (PointerHandler* h : held) h->OnPointerCancel();
}

void UISystem::SceneUnloading(Scene&) {
    CancelAll();
    if (InputField* f = InputField::Focused()) f->EndEdit();
    engine_.input().SetTextFocus(false);
    targets_.clear();
    placements_.clear();
    drawList_.Clear();
}

}  // namespace platform
