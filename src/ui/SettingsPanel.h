#pragma once
// The settings panel: shows the saved settings when it opens and applies and
// saves every change at once.

#include "platform/core/Component.h"

namespace platform {
class Slider;
class Button;
}  // namespace platform

namespace football {

class SettingsPanel : public platform::ComponentOf<SettingsPanel> {
  public:
    platform::Slider* music = nullptr;
    platform::Slider* effects = nullptr;
    platform::Button* fullscreen = nullptr;
    platform::Button* frameRate = nullptr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    void Refresh();
    int shownChanges_ = -1;
};

}  // namespace football
