#pragma once
// The layout rectangle of a UI object. Units are canvas units (reference-resolution pixels of
// the canvas), x to the right and y UP, origin at the bottom left of the parent's rectangle:
//   anchorMin/anchorMax  fractions of the parent's rectangle the corners hang from
//   pivot                the point of the rectangle (fractions of its size) that the position
//                        places and that scaling turns around
//   sizeDelta            size added to the anchored span (the plain size when the anchors meet)
//   anchoredPosition     the pivot's offset from the anchors' reference point; this is the
//                        object's node local position (x, y), so moving the node moves the UI
// The node's local scale (x, y) scales the rectangle and its children around the pivot; its
// rotation and z are ignored by the UI.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class RectTransform : public ComponentOf<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.0f, 100.0f};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Anchors and pivot at one point of the parent (0,0 bottom left .. 1,1 top right), with a
    // fixed size.
    void Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size);
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
};

}  // namespace platform
