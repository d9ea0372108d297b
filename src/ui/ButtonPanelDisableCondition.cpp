/*
 * Tests the condition panel once, before closing anything, so that panel may itself be in the
 * closing list.
 */
#include "ui/ButtonPanelDisableCondition.h"

#include "ui/GUIManager.h"

namespace football {

void ButtonPanelDisableCondition::ButtonClick() {
    GUIManager* gui = GUIManager::instance;
    if (!gui || !gui->IsPanelActive(ActivePanelCondition)) return;
    for (int id : DisablePanels) gui->DisablePanel(id);
}

}  // namespace football
