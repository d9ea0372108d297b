#pragma once
// The in-match HUD around the score board: the minimap (a dot per footballer and the ball) and
// the tactics card (the three HUD sliders, the formation markers and the attack arrow that
// follow them). Built into the score board's panel, which is open while a half is played.

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace football {

class GUIManager;

// Fills gui.sliders 0 to 2 and gui.objects[1] (the tactics board, mirrored for the away side).
// The minimap's dots follow the footballers and the ball that the match builder already made.
void BuildHudUi(platform::Scene& scene, platform::SceneObject* hudPanel, GUIManager& gui);

}  // namespace football
