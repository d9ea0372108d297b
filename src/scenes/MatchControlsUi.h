#pragma once
// The match's on-screen controls: panel 17 (the joystick "General", the shoot/tackle,
// sprint/press and pass/change buttons with labels 28, 29 and 30, and the pause button) and
// panel 29 (the pause panel: resume and home). The buttons call the live MatchController.
// The joystick and the action buttons fade out while the player uses a keyboard or a game
// controller, and come back at the first touch or use of the mouse; the pause button stays.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Button;
class PanelAnimator;
class SceneObject;
}  // namespace platform

namespace football {

class GUIManager;

class MatchControlsUi {
  public:
    // Name of the object that holds the joystick and the action buttons (it fades).
    static constexpr const char* kTouchControls = "TouchControls";
    // The pause button's name (a back press looks for it).
    static constexpr const char* kPauseButton = "PauseButton";

    // The pause button, top right. The panels that stand in for the controls while they are
    // closed (a goal's banner, the shoot-out's board) carry a copy in the same place, so
    // pausing is one tap away in every phase of a match.
    static platform::Button* AddPauseButton(platform::SceneObject* panel);

    // Fills the two (empty) panel objects and registers the three labels in gui.labelTexts.
    static void Build(platform::SceneObject* controlsPanel, platform::SceneObject* pausePanel,
                      GUIManager& gui);
};

// On the touch controls' object, next to its PanelAnimator: hides them while keys or a game
// controller drive the match and shows them again when a finger or the mouse is used.
class TouchControlsFade : public platform::ComponentOf<TouchControlsFade> {
  public:
    // Mouse travel (window units) within one frame that counts as using the mouse.
    static constexpr float kMouseMoveThreshold = 6.0f;
    // Stick or trigger travel that counts as using a game controller.
    static constexpr float kPadAxisThreshold = 0.35f;

    platform::PanelAnimator* animator = nullptr;

    bool usingTouch() const { return usingTouch_; }

    void OnEnable() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

  private:
    bool usingTouch_ = true;
    bool pointerKnown_ = false;
    bool stickHeld_ = false;
    platform::Vec2 lastPointer_{0.0f};
};

}  // namespace football
