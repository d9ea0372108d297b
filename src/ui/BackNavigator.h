#pragma once
// Back in the game scene: Escape, the phone's back key or a game controller's Back button (and
// B outside a match) closes the top dialog, otherwise goes one screen back, and in a match
// pauses. A store overlay (a full-screen ad, the rating dialog) is closed first.
//
// "One screen back" is what the top-most open panel's own way back does: its first active,
// clickable button named in backButtonNames, searched in that order. A panel without one is
// skipped, so a back press during the score board reaches the match controls' pause button
// below it; the transition overlay and the result card stop the search (nothing to go back to
// while they are up).

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Button;
}

namespace football {

class GUIManager;

class BackNavigator : public platform::ComponentOf<BackNavigator> {
  public:
    std::vector<std::string> backButtonNames = {"BackButton",  "NoButton",    "ResumeButton",
                                                "PauseButton", "TitleButton", "ExitButton"};
    // Panels that take a back press without acting on it.
    std::vector<int> stopPanels;

    void Update() override;

    // One back press; true when something acted on it.
    bool Back();
    // The button a back press would click now, or null.
    platform::Button* Target() const;

  private:
    platform::Button* BackButtonOf(int panelID) const;
    // A game controller's B is the match's shoot button: it counts as back only off the pitch.
    bool MatchInPlay() const;
};

}  // namespace football
