#pragma once
// The settings panel: shows the saved settings when it opens and applies and
// saves every change at once.

#include "platform/core/Component.h"
#include "vocabulary/Difficulty.h"

namespace platform {
class Slider;
class Button;
class Text;
}  // namespace platform

namespace football {

class SettingsPanel : public platform::ComponentOf<SettingsPanel> {
  public:
    platform::Slider* music = nullptr;
    platform::Slider* effects = nullptr;
    platform::Button* fullscreen = nullptr;
    platform::Button* frameRate = nullptr;
    // Cycles Easy, Normal, Hard; the note says what the level changes.
    platform::Button* difficulty = nullptr;
    platform::Text* difficultyNote = nullptr;

    // What a level changes, as the panel says it.
    static const char* DifficultyNote(Difficulty d);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    void Refresh();
    int shownChanges_ = -1;
};

}  // namespace football
