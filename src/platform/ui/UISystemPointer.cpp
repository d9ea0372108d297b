// UISystem: presses, drags and releases of the mouse and of each finger, and the keyboard focus.
#include <SDL_keycode.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIOverlay.h"
#include "platform/ui/UISystem.h"

namespace platform {

// Turns mouse and finger input into press, drag, release and cancel calls on widgets. PreUpdate
// first lays out as much as the frame's input needs, then drops captures of inactive handlers,
// then dispatches pointers, and last feeds the keyboard focus. A press stores a capture under its
// pointer id; drags and releases go to that captured handler wherever the pointer is by then.
// Captures hold raw handler pointers, so a handler being destroyed removes its own here.
PointerHandler::~PointerHandler() {
    if (UISystem* ui = UISystem::Current()) ui->Forget(this);
}

// Presses need every widget's place; drags and releases only the held widgets'. Most frames
// have neither, and laying out every canvas for nothing was a large share of a headless frame.
UISystem::InputLayout UISystem::LayoutForInput(const Input& in) const {
    if (in.PointerDown()) return InputLayout::Full;
    for (const Touch& t : in.touches())
        if (t.began) return InputLayout::Full;
    // An overlay's press makes no capture, so dragging on an overlay alone lays out nothing.
    if (captures_.empty()) return InputLayout::None;
    if ((in.PointerHeld() && in.pointer() != lastMouse_) || in.PointerUp())
        return InputLayout::HeldOnly;
    for (const Touch& t : in.touches())
        if (t.phase == Touch::Phase::Moved || t.phase == Touch::Phase::Ended)
            return InputLayout::HeldOnly;
    return InputLayout::None;
}

// The places of the held widgets as a whole layout would give them; no presses are taken on
// such a frame, so the targets stay empty.
void UISystem::PlaceHeld() {
    targets_.clear();
    placements_.clear();
    for (const auto& [pointer, c] : captures_) {
        const SceneObject* o = c.handler->object();
        if (PlacementOf(o)) continue;
        // An object that cannot be placed gets no entry; Drag and Release then go on with the
        // placement stored in the capture.
        if (const auto placed = PlaceAlone(*o)) placements_.emplace_back(o, *placed);
    }
}

void UISystem::PreUpdate() {
    Input& in = engine_.input();
    screen_ = in.screenSize();
    switch (LayoutForInput(in)) {
        case InputLayout::Full:
            Layout(nullptr);
            break;
        case InputLayout::HeldOnly:
            PlaceHeld();
            break;
        case InputLayout::None:
            break;
    }
    // Comes before dispatch, so a handler disabled while held gets a cancel instead of this
    // frame's drag or release.
    DropDeadCaptures();

    const Vec2 mouse = in.pointer();
    // Separate tests in this order let a click that begins and ends within one frame deliver both
    // its press and its release.
    if (in.PointerDown()) Press(PointerHandler::kMousePointer, mouse);
    if (in.PointerHeld() && mouse != lastMouse_) Drag(PointerHandler::kMousePointer, mouse);
    if (in.PointerUp()) Release(PointerHandler::kMousePointer, mouse);
    // Updated only now, because LayoutForInput and the drag test above compare against the
    // previous frame's position.
    lastMouse_ = mouse;

    for (const Touch& t : in.touches()) {
        if (t.began) Press(t.id, t.position);
        if (t.phase == Touch::Phase::Moved) Drag(t.id, t.position);
        if (t.phase == Touch::Phase::Ended) Release(t.id, t.position);
    }

    // Runs after the presses, so typing goes to the field they left focused.
    if (InputField* f = InputField::Focused()) {
        if (!f->IsActiveAndEnabled())
            f->EndEdit();
        else
            f->HandleTyping(in);
    }
    // Focus is read again, since ending the edit or typing may have changed it.
    in.SetTextFocus(InputField::Focused() != nullptr);
}

void UISystem::Press(std::int64_t pointer, Vec2 position) {
    // An active overlay takes the whole press: no widget is captured and the text focus stays.
    if (UIOverlay* overlay = ActiveOverlay()) {
        overlayPointer_ = pointer;
        overlayHeld_ = true;
        overlay->OverlayPointerDown(position);
        return;
    }
    if (captures_.count(pointer)) Release(pointer, position);  // its release never came
    const Target* target = TargetAt(position);
    PointerHandler* handler = target ? target->handler : nullptr;
    // A press on empty space or a blocker also ends the edit; only a press on the focused field
    // itself keeps it.
    if (InputField* f = InputField::Focused(); f && f != handler) f->EndEdit();
    if (!handler || IsHeld(handler)) return;  // a blocker, nothing, or held by another finger
    const Placement* placed = PlacementOf(handler->object());
    Capture c{handler, placed ? *placed : Placement{target->rect, Vec2(1.0f)}};
    // Stored before the callback, so IsHeld is already true inside OnPointerDown.
    captures_[pointer] = c;
    handler->OnPointerDown(EventFor(c, pointer, position));
}

void UISystem::Drag(std::int64_t pointer, Vec2 position) {
    auto it = captures_.find(pointer);
    if (it == captures_.end()) return;
    if (const Placement* placed = PlacementOf(it->second.handler->object()))
        it->second.placement = *placed;
    // A copy, because the callback may erase the map entry through Forget.
    const Capture c = it->second;
    c.handler->OnPointerDrag(EventFor(c, pointer, position));
}

void UISystem::Release(std::int64_t pointer, Vec2 position) {
    // The release is swallowed even if the overlay has gone meanwhile, so no widget sees the end
    // of a press it never got.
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
    // A release outside still arrives: with a rect spanning x 100 to 200, letting go at x 250
    // gives inside = false.
    e.inside = c.placement.rect.Contains(position);
    return e;
}

bool UISystem::IsHeld(const PointerHandler* handler) const {
    for (const auto& [id, c] : captures_)
        if (c.handler == handler) return true;
    return false;
}

void UISystem::Forget(const PointerHandler* handler) {
    // Sends no cancel, as the caller may be the handler's own destructor.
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
    // Called after the loop, so a callback that changes captures_ cannot invalidate the iterator.
    for (PointerHandler* h : dead) h->OnPointerCancel();
}

void UISystem::CancelAll() {
    std::vector<PointerHandler*> held;
    for (const auto& [id, c] : captures_) held.push_back(c.handler);
    // Emptied before the cancels, so callbacks find nothing held.
    captures_.clear();
    overlayHeld_ = false;
    for (PointerHandler* h : held) h->OnPointerCancel();
}

void UISystem::SceneUnloading(Scene&) {
    CancelAll();
    if (InputField* f = InputField::Focused()) f->EndEdit();
    engine_.input().SetTextFocus(false);
    // These containers keep raw pointers to scene objects, so none may outlast the scene.
    targets_.clear();
    placements_.clear();
    partsCache_.clear();
    drawList_.Clear();
}

}  // namespace platform
