#pragma once
// The scene-wide registry of the user interface: every screen, pop-up and HUD block is a panel
// named by an integer id. The game opens, closes and re-triggers panels, changes labels and greys
// buttons through this manager only.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
class PanelAnimator;
class Text;
class Button;
class Slider;
class Image;
}  // namespace platform

namespace football {

class GUIManager : public platform::ComponentOf<GUIManager> {
  public:
    static inline GUIManager* instance = nullptr;

    // Editor-set arrays; index = id.
    std::vector<platform::PanelAnimator*> panelAnimators;
    std::vector<platform::Text*> labelTexts;
    std::vector<platform::Button*> buttons;
    std::vector<platform::Slider*> sliders;
    std::vector<platform::Image*> images;
    std::vector<platform::Component*> cameraAnimators;  // filled by the scene; never read
    std::vector<platform::SceneObject*> objects;
    // Ids of the open panels, in the order they were opened; never holds an id twice.
    std::vector<int> activePanels;

    // Seconds of game time a closing panel stays active while its hide animation plays.
    static constexpr double kCloseSeconds = 2.0;

    void Awake() override;
    void OnDestroy() override;

    void EnablePanel(int panelID);
    void DisablePanel(int panelID);
    void DisableActivePanels();
    void DisableActivePanels(int panelToKeep);
    void TriggerPanel(int panelID, const std::string& triggerName);
    void UpdateLabelText(int labelID, const std::string& textToChange);
    void SetButtonInteractable(int buttonID, bool isInteractable);
    platform::Routine DisablePanelRoutine(int panelID);

    bool IsPanelActive(int panelID) const;

    // Checked look-ups for the other screens: an id outside its array is logged and gives null.
    platform::PanelAnimator* Panel(int id) const;
    platform::Text* Label(int id) const;
    platform::Button* ButtonAt(int id) const;
    platform::Slider* SliderAt(int id) const;
    platform::Image* ImageAt(int id) const;
    platform::SceneObject* Object(int id) const;
    // Shorthands that do nothing (after the log line) for a bad id.
    void SetImageSprite(int imageID, const platform::Sprite& sprite);
    void SetSliderValue(int sliderID, float value);
    void SetObjectActive(int objectID, bool active);

  private:
    void CloseListed(int panelID);
};

}  // namespace football
