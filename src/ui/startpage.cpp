#include "ui/startpage.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace football {

void startpage::Update() {
    if (engine().input().BackKeyDown()) engine().Quit();
}

void startpage::Play() {
    engine().LoadScene(kGameScene);
}

void startpage::Settingspage() {
    if (settingspanel) settingspanel->SetActive(true);
}

void startpage::settingspageback() {
    if (settingspanel) settingspanel->SetActive(false);
}

void startpage::Quit() {
    if (quitpagepanel) quitpagepanel->SetActive(true);
    platform::DebugLog("QUIt");
}

void startpage::backtomain() {
    if (quitpagepanel) quitpagepanel->SetActive(false);
}

void startpage::Quitbutton() {
    engine().Quit();
}

void startpage::RemapReferences(const platform::CloneMap& map) {
    map.Remap(start);
    map.Remap(settingspanel);
    map.Remap(quitpagepanel);
}

}  // namespace football
