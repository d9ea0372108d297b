#pragma once
// Puts the desktop services' overlays into the UI system: while a full-screen ad or the rating
// dialog is up, the UI system draws them over every canvas and hands them every press, so the
// game's buttons underneath never see it.

#include "platform/ui/UIOverlay.h"

namespace platform {

class Engine;
class UISystem;

class ServiceOverlayLayer : public UIOverlay {
  public:
    ServiceOverlayLayer(Engine& engine, UISystem& ui);
    ~ServiceOverlayLayer() override;
    ServiceOverlayLayer(const ServiceOverlayLayer&) = delete;
    ServiceOverlayLayer& operator=(const ServiceOverlayLayer&) = delete;

    bool OverlayActive() const override;
    void AppendDraw(DrawList& list, Vec2 screen) const override;
    void OverlayPointerDown(Vec2 position) override;

  private:
    Engine& engine_;
    UISystem& ui_;
};

}  // namespace platform
