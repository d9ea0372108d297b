/*
 * Keeps the live overlays in order of registration. Drawing runs forwards, so the last registered
 * ends up on top, while presses and the back key run backwards and stop at the first overlay that
 * takes them.
 */
#include "platform/services/ServiceOverlay.h"

#include <algorithm>

namespace platform {
namespace {
// Built on first use, so an overlay created during static initialisation still finds a ready list.
std::vector<ServiceOverlay*>& Registry() {
    static std::vector<ServiceOverlay*> overlays;
    return overlays;
}
}  // namespace

ServiceOverlay::ServiceOverlay() {
    Registry().push_back(this);
}

ServiceOverlay::~ServiceOverlay() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void ServiceOverlay::DrawAll(DrawList& out, Vec2 windowSize) {
    for (const ServiceOverlay* o : Registry()) o->Draw(out, windowSize);
}

bool ServiceOverlay::PressAll(Vec2 point, Vec2 windowSize) {
    const auto r = Registry();  // a press may close an overlay whose service then goes away
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->Press(point, windowSize)) return true;
    return false;
}

bool ServiceOverlay::BackAll() {
    const auto r = Registry();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->Back()) return true;
    return false;
}

bool ServiceOverlay::AnyModal() {
    return std::any_of(Registry().begin(), Registry().end(),
                       [](const ServiceOverlay* o) { return o->Modal(); });
}

float ServiceOverlay::Scale(Vec2 windowSize) {
    // The tighter side decides, so layouts fit: 1920 x 1080 gives 1.5 and 1280 x 360 gives 0.5.
    // Below 0.25 the scale stops shrinking.
    return std::max(0.25f, std::min(windowSize.x / 1280.0f, windowSize.y / 720.0f));
}

}  // namespace platform
