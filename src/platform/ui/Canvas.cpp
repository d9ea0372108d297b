/*
 * Scales UI from a reference resolution to the window and keeps a registry of enabled canvases.
 * OnEnable and OnDisable add and remove a canvas; ActiveInOrder and FirstActiveOn read the
 * registry and must agree on the order: sortOrder, then activation number.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
unsigned long long g_activations = 0;
}  // namespace

// The activation number and the registration are not copied; a copy gets its own in OnEnable.
Canvas::Canvas(const Canvas& other)
    : ComponentOf<Canvas>(other),
      referenceResolution(other.referenceResolution),
      scaleMode(other.scaleMode),
      sortOrder(other.sortOrder) {}

Canvas::~Canvas() {
    Unregister();
}

float Canvas::ScaleFor(Vec2 screen) const {
    // Sizes that are zero or negative give scale 1, which also keeps SizeFor from dividing by
    // zero.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f)
        return 1.0f;
    const float sx = screen.x / referenceResolution.x;
    const float sy = screen.y / referenceResolution.y;
    switch (scaleMode) {
        case ScaleMode::Expand:
            // A 1024x768 window on 1920x1080 has ratios 0.533 and 0.711; Expand takes 0.533, so
            // SizeFor gives 1920x1440.
            return std::min(sx, sy);
        case ScaleMode::Shrink:
            return std::max(sx, sy);
        case ScaleMode::MatchWidth:
            return sx;
        case ScaleMode::MatchHeight:
            return sy;
        case ScaleMode::ConstantPixelSize:
            return 1.0f;
    }
    return 1.0f;
}

Vec2 Canvas::SizeFor(Vec2 screen) const {
    return screen / ScaleFor(screen);
}

void Canvas::OnEnable() {
    // Removes an earlier entry, so a canvas is not listed twice. The new number puts it after
    // others of equal sortOrder.
    Unregister();
    activationSeq_ = ++g_activations;
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    Unregister();
}

void Canvas::Unregister() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Canvas*> Canvas::ActiveInOrder() {
    std::vector<Canvas*> out = Registry();
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->activationSeq_ < b->activationSeq_;
    });
    return out;
}

Canvas* Canvas::FirstActiveOn(const SceneObject& object) {
    Canvas* first = nullptr;
    for (Canvas* c : Registry()) {
        if (c->object() != &object || !c->IsActiveAndEnabled()) continue;
        // Activations are numbered uniquely, so the drawing order has no ties.
        if (!first || c->sortOrder < first->sortOrder ||
            (c->sortOrder == first->sortOrder && c->activationSeq_ < first->activationSeq_))
            first = c;
    }
    return first;
}

}  // namespace platform
