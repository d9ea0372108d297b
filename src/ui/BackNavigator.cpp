/*
 * Polls the input each frame and turns a back press into one action: closing an overlay, or else
 * clicking the button Target finds. Target walks GUIManager's open panels from the newest to the
 * oldest and asks BackButtonOf about each. The search runs afresh on each press, so it follows the
 * panels as they stand then.
 */
#include "ui/BackNavigator.h"

#include <algorithm>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "ui/GUIManager.h"

namespace football {

void BackNavigator::Update() {
    const platform::Input& in = engine().input();
    if (in.BackKeyDown() || (in.MenuBackDown() && !MatchInPlay())) Back();
}

bool BackNavigator::MatchInPlay() const {
    const MatchController* mc = MatchController::instance;
    return mc && (mc->PlayingMatch || mc->IsPenaltyShooting);
}

bool BackNavigator::Back() {
    if (platform::ServiceOverlay::BackAll()) return true;
    platform::Button* target = Target();
    if (!target) return false;
    target->Click();
    return true;
}

platform::Button* BackNavigator::Target() const {
    const GUIManager* gui = GUIManager::instance;
    if (!gui) return nullptr;
    for (auto it = gui->activePanels.rbegin(); it != gui->activePanels.rend(); ++it) {
        // The stop test precedes the button lookup, so a stop panel ends the search even if it
        // holds a button with a listed name.
        if (std::find(stopPanels.begin(), stopPanels.end(), *it) != stopPanels.end())
            return nullptr;
        if (platform::Button* b = BackButtonOf(*it)) return b;
    }
    return nullptr;
}

platform::Button* BackNavigator::BackButtonOf(int panelID) const {
    const platform::PanelAnimator* panel = GUIManager::instance->Panel(panelID);
    if (!panel || !panel->object()->activeInHierarchy()) return nullptr;
    const auto buttons = panel->object()->GetComponentsInChildren<platform::Button>(false);
    // Names are the outer loop: a panel with both NoButton and ExitButton yields NoButton,
    // wherever they sit in the hierarchy.
    for (const std::string& name : backButtonNames)
        for (platform::Button* b : buttons)
            if (b->interactable && b->enabled() && b->object()->name() == name) return b;
    return nullptr;
}

}  // namespace football
