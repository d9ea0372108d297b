/*
 * Keeps a UI object's position in its node and sets anchors, pivot and size together for the two
 * common layouts.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"

namespace platform {

Vec2 RectTransform::anchoredPosition() const {
    if (!object()) return Vec2(0.0f);
    const Vec3& p = object()->localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (!object()) return;
    const Vec3& old = object()->localPosition();
    // The old z is written back, so placing UI leaves depth alone.
    object()->SetLocalPosition({p.x, p.y, old.z});
}

void RectTransform::Place(Vec2 anchorAndPivot, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchorAndPivot;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Margins left 10 and right 30 make the width 40 less than the parent's and shift the centre
    // by -10.
    sizeDelta = {-(left + right), -(bottom + top)};
    SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
}

}  // namespace platform
