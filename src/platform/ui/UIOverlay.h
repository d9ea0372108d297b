#pragma once
// Something drawn over the whole UI that takes every press while it is up: the desktop ad and
// review dialogs. The UI system draws active overlays after the canvases, in the order they
// were added, and gives presses only to the last active one.

#include "platform/core/Math.h"

namespace platform {

struct DrawList;

class UIOverlay {
  public:
    virtual ~UIOverlay() = default;
    virtual bool OverlayActive() const = 0;
    // Appends its drawing for a window of this size (window coordinates).
    virtual void AppendDraw(DrawList& list, Vec2 screen) const = 0;
    virtual void OverlayPointerDown(Vec2 /*position*/) {}
    virtual void OverlayPointerUp(Vec2 /*position*/) {}
};

}  // namespace platform
