#pragma once
// A component that takes presses: buttons, sliders, text fields, the on-screen joystick.
// The UI system gives each press to the top-most object under it that draws a press target
// (an image, or a handler's own rectangle); the press goes to the nearest handler on that object
// or above it in the tree, which then owns that pointer (mouse or finger) until it lifts.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/DrawList.h"

namespace platform {

struct PointerEvent {
    std::int64_t pointerId = 0;  // kMousePointer or a finger id
    Vec2 position{0.0f};         // window coordinates
    UIRect rect;                 // the handler's rectangle in window coordinates, now
    Vec2 scale{1.0f};            // window units per canvas unit at the handler
    bool inside = false;         // position lies in rect
};

class PointerHandler : public Component {
  public:
    static constexpr std::int64_t kMousePointer = -1;

    PointerHandler() = default;
    PointerHandler(const PointerHandler& other) : Component(other) {}
    ~PointerHandler() override;

    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    // The press ended without a release: the object went away, or the scene unloads.
    virtual void OnPointerCancel() {}
};

}  // namespace platform
