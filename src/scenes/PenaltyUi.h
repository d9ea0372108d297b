#pragma once
// The shoot-out's panels: 27, the three penalty buttons (left, centre and right of the picture,
// positions 0, 1 and 2 of ButtonPenaltyClick), and 28, the board with the two teams' logos
// (images 17 and 18) and the ten kick markers (images 19 to 28: the home side's kicks on the top
// row, the away side's below).

#include <array>

namespace platform {
class SceneObject;
}

namespace football {

class GUIManager;

// Scene names of the three buttons, by position; pilots and tests find them by these.
inline constexpr std::array<const char*, 3> kPenaltyButtonNames = {
    "PenaltyButtonLeft", "PenaltyButtonCentre", "PenaltyButtonRight"};

// The caption above the buttons when the user's side kicks, and when the computer's does.
inline constexpr const char* kPenaltyCaptionShoot = "CHOOSE WHERE TO SHOOT";
inline constexpr const char* kPenaltyCaptionDive = "CHOOSE WHERE YOUR KEEPER DIVES";

// Fills the two (empty) panels and registers the images in gui.images. Returns true.
bool BuildPenaltyUi(platform::SceneObject* buttonsPanel, platform::SceneObject* boardPanel,
                    GUIManager& gui);

}  // namespace football
