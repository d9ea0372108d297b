#pragma once
// Scene 0: the title screen with its art, play, settings, more games, privacy and quit.

namespace platform {
class Scene;
}

namespace football {

inline constexpr int kTitleSceneIndex = 0;
inline constexpr const char* kGameTitle = "Bootroom Football";
// The object that carries the title screen's components (startpage, its intro, the links).
inline constexpr const char* kTitleLogicObject = "TitleLogic";

void BuildTitleScene(platform::Scene& scene);

}  // namespace football
