#pragma once
// The tournament's screens in the game scene: the team choice's play button, the question
// before a running tournament is replaced, the cup view with its group tables and bracket, the
// league view with its table, the frame with the play and exit buttons, and the notices for a
// team that is out and for another team's title. Fills GameController's table and bracket
// arrays and the ids of UiIds.h these screens own.

#include <array>

#include "vocabulary/UiIds.h"

namespace platform {
class SceneObject;
}

namespace football {

class GUIManager;
class GameController;

// panels are the game scene's panels by id; each panel this fills is marked in filled.
void BuildTournamentUi(GUIManager& gui, GameController& game, bool cupMode,
                       const std::array<platform::SceneObject*, uiid::kPanelCount>& panels,
                       bool (&filled)[uiid::kPanelCount]);

}  // namespace football
