#include "platform/services/ServiceOverlayLayer.h"

#include "platform/core/Engine.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/UISystem.h"

namespace platform {

ServiceOverlayLayer::ServiceOverlayLayer(Engine& engine, UISystem& ui) : engine_(engine), ui_(ui) {
    ui_.AddOverlay(this);
}

ServiceOverlayLayer::~ServiceOverlayLayer() {
    ui_.RemoveOverlay(this);
}

bool ServiceOverlayLayer::OverlayActive() const {
    return ServiceOverlay::AnyModal();
}

void ServiceOverlayLayer::AppendDraw(DrawList& list, Vec2 screen) const {
    ServiceOverlay::DrawAll(list, screen);
}

// Presses act on the way down; the release that follows is the UI system's to swallow.
void ServiceOverlayLayer::OverlayPointerDown(Vec2 position) {
    ServiceOverlay::PressAll(position, engine_.input().screenSize());
}

}  // namespace platform
