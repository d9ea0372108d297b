#pragma once
// Flies the mode-selection screen's art and buttons in the first time it is shown.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace football {

class ModeScreenIntro : public platform::ComponentOf<ModeScreenIntro> {
  public:
    platform::SceneObject* soccer = nullptr;
    platform::SceneObject* kick = nullptr;
    platform::SceneObject* quickmatch = nullptr;
    platform::SceneObject* cupmatch = nullptr;
    platform::SceneObject* leaguematch = nullptr;
    platform::SceneObject* backbtn = nullptr;

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
