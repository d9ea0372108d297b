#pragma once
// The match's on-screen controls: panel 17 (the joystick "General", the shoot/tackle,
// sprint/press and pass/change buttons with labels 28, 29 and 30, and the pause button) and
// panel 29 (the pause panel: resume and home). The buttons call the live MatchController.

namespace platform {
class SceneObject;
}

namespace football {

class GUIManager;

class MatchControlsUi {
  public:
    // Fills the two (empty) panel objects and registers the three labels in gui.labelTexts.
    static void Build(platform::SceneObject* controlsPanel, platform::SceneObject* pausePanel,
                      GUIManager& gui);
};

}  // namespace football
