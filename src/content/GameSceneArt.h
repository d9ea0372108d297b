#pragma once
// Gives the game controller its shared assets: character templates, the skin, eye, hair, boot and
// kit materials, and the seven sound sources. Sounds are synthesised once per run and shared by
// every load of the scene; materials and templates belong to the scene that made them.

namespace platform {
class Scene;
}

namespace football {

class GameController;

void BuildGameSceneArt(platform::Scene& scene, GameController& game);

}  // namespace football
