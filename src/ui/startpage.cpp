/*
 * Handles the title screen's buttons and back key by switching two panels on and off; the panels'
 * own active state is the only record of which dialog is open.
 */
#include "ui/startpage.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceOverlay.h"

namespace football {

void startpage::Update() {
    if (engine().input().MenuBackDown()) Back();
}

void startpage::Back() {
    // A store overlay first, then the open dialog; with none open, ask before quitting.
    if (platform::ServiceOverlay::BackAll()) return;
    // Settings are tested first: with both panels open, one press closes settings and the next
    // closes the quit dialog.
    if (settingspanel && settingspanel->activeSelf())
        settingspageback();
    else if (quitpagepanel && quitpagepanel->activeSelf())
        backtomain();
    else
        Quit();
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
    // This only asks; Quitbutton is what ends the game.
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
