#pragma once
// Flies the title art and the title buttons onto the screen the first time it is shown.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace football {

class TitleScreenIntro : public platform::ComponentOf<TitleScreenIntro> {
  public:
    platform::SceneObject* soccer = nullptr;
    platform::SceneObject* kick = nullptr;
    platform::SceneObject* soccerboy = nullptr;
    platform::SceneObject* play = nullptr;
    platform::SceneObject* settingbtn = nullptr;
    platform::SceneObject* morebtn = nullptr;
    platform::SceneObject* privacybtn = nullptr;

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
