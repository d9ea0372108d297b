#pragma once
// The title screen: play, the settings panel, the quit dialog, and the back key.

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace football {

class startpage : public platform::ComponentOf<startpage> {
  public:
    platform::SceneObject* start = nullptr;  // set by the scene; nothing reads it
    platform::SceneObject* settingspanel = nullptr;
    platform::SceneObject* quitpagepanel = nullptr;

    static constexpr int kGameScene = 1;

    // The back key closes the open dialog; with none open it asks before quitting, as the Quit
    // button does, so a stray Escape never ends the game.
    void Update() override;
    void Back();

    void Play();
    void Settingspage();
    void settingspageback();
    void Quit();
    void backtomain();
    void Quitbutton();

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
