#pragma once
// The root of a UI tree. The game authors its screens for a reference resolution (1920x1080);
// the canvas scales them to the window. In Expand mode (the default) the whole reference area
// always fits: the scale is the smaller of width and height ratios, and the canvas grows in the
// other direction, so a 4:3 or 21:9 window shows everything authored inside the reference area
// and edge-anchored controls move to the real edges.
// Canvases draw in sortOrder, then in the order they became active.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class Canvas : public ComponentOf<Canvas> {
  public:
    enum class ScaleMode { Expand, Shrink, MatchWidth, MatchHeight, ConstantPixelSize };

    Vec2 referenceResolution{1920.0f, 1080.0f};
    ScaleMode scaleMode = ScaleMode::Expand;
    int sortOrder = 0;

    Canvas() = default;
    Canvas(const Canvas& other);
    ~Canvas() override;

    // Window units per canvas unit for a window of this size.
    float ScaleFor(Vec2 screen) const;
    // The canvas's size in canvas units for a window of this size.
    Vec2 SizeFor(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

    // Canvases active now, in drawing order.
    static std::vector<Canvas*> ActiveInOrder();
    // The first of ActiveInOrder on this object that is active and enabled (null if none),
    // without making the list: a held control is placed this way every frame.
    static Canvas* FirstActiveOn(const SceneObject& object);

  private:
    void Unregister();
    unsigned long long activationSeq_ = 0;
};

}  // namespace platform
