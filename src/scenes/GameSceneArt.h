#pragma once
// Gives the game controller its shared assets: character templates, the skin, eye, hair, boot and
// kit materials, and the seven sound sources. Sounds are synthesised once per run and shared by
// every load of the scene; materials and templates belong to the scene that made them.

namespace platform {
class AudioSource;
class Scene;
}  // namespace platform

namespace football {

class GameController;
struct TeamDatabase;

void BuildGameSceneArt(platform::Scene& scene, GameController& game);
// The title's menu music, on an object of its own: it starts with the scene, and the game
// scene's menu music takes it over where it is (and back), so it never starts again on the way.
platform::AudioSource* BuildMenuMusic(platform::Scene& scene);
// Every team's logo and two jersey textures, on the team records below game.TeamDataParent (in
// database order).
void BuildTeamArt(GameController& game, const TeamDatabase& database);
// The stadium round the pitch (at the match layout's dimensions) and the goal's confetti.
void BuildVenueArt(platform::Scene& scene, GameController& game);

}  // namespace football
