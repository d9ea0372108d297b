#include "ui/ButtonPanelController.h"

#include "ui/GUIManager.h"

namespace football {

void ButtonPanelController::ButtonClick() {
    GUIManager* gui = GUIManager::instance;
    if (!gui) return;
    // Closing comes first, so a button that closes all and opens one leaves that one open.
    if (DisabelAllPanels)
        gui->DisableActivePanels();
    else
        for (int id : DisablePanels) gui->DisablePanel(id);
    for (int id : EnablePanels) gui->EnablePanel(id);
}

}  // namespace football
