#pragma once
// What a desktop stand-in for a store service shows on top of the game: a full-screen ad, a
// banner, the rating dialog. Each overlay draws itself as UI draw commands and hit-tests
// presses in window pixels; whoever composites the UI (the toolkit or main) calls the static
// functions once a frame, after the game's own UI so the overlays lie on top.
//
// Overlays register themselves while they live; the last registered is the top-most.

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"

namespace platform {

class ServiceOverlay {
  public:
    virtual ~ServiceOverlay();
    ServiceOverlay(const ServiceOverlay&) = delete;
    ServiceOverlay& operator=(const ServiceOverlay&) = delete;

    // True while it covers the game and takes every press.
    virtual bool Modal() const = 0;
    // Appends its draw commands (nothing when there is nothing to show).
    virtual void Draw(DrawList& out, Vec2 windowSize) const = 0;
    // A press at point (window pixels): true when the overlay took it.
    virtual bool Press(Vec2 point, Vec2 windowSize) = 0;
    // The back key: true when it closed something.
    virtual bool Back() { return false; }

    // --- Every live overlay ---
    static void DrawAll(DrawList& out, Vec2 windowSize);
    // Top-most first; true when some overlay took the press (the game must then ignore it).
    static bool PressAll(Vec2 point, Vec2 windowSize);
    static bool BackAll();
    static bool AnyModal();

  protected:
    ServiceOverlay();

    // The scale of overlay layouts, made for a 1280 x 720 window.
    static float Scale(Vec2 windowSize);
};

}  // namespace platform
