/*
 * Keeps the scene's panels, labels, buttons, sliders, images and objects in arrays and lets other
 * code reach them by id. Each public lookup goes through Checked, so a bad id is logged and the
 * call does nothing. activePanels lists the open panels in the order they were opened. Closing
 * takes a panel off that list at once but deactivates its object only after a delay, which leaves
 * time for the hide animation; the list then tells the delayed step whether the panel has been
 * reopened.
 */
#include "ui/GUIManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace football {
namespace {

// Returns null both for an id outside the array and for an empty slot, with a different log line
// for each. With five entries, id 5 is reported as outside 0-4.
template <class T>
T* Checked(const std::vector<T*>& array, int id, const char* what) {
    if (id < 0 || static_cast<std::size_t>(id) >= array.size()) {
        platform::DebugLog(std::string("GUIManager: ") + what + " id " + std::to_string(id) +
                           " is outside 0-" + std::to_string(static_cast<int>(array.size()) - 1) +
                           "; ignored");
        return nullptr;
    }
    if (!array[static_cast<std::size_t>(id)])
        platform::DebugLog(std::string("GUIManager: ") + what + " " + std::to_string(id) +
                           " is not set in the scene; ignored");
    return array[static_cast<std::size_t>(id)];
}

}  // namespace

void GUIManager::Awake() {
    instance = this;
}

void GUIManager::OnDestroy() {
    // If another manager has already taken over as instance, destroying this one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

bool GUIManager::IsPanelActive(int panelID) const {
    return std::find(activePanels.begin(), activePanels.end(), panelID) != activePanels.end();
}

platform::PanelAnimator* GUIManager::Panel(int id) const {
    return Checked(panelAnimators, id, "panel");
}
platform::Text* GUIManager::Label(int id) const {
    return Checked(labelTexts, id, "label");
}
platform::Button* GUIManager::ButtonAt(int id) const {
    return Checked(buttons, id, "button");
}
platform::Slider* GUIManager::SliderAt(int id) const {
    return Checked(sliders, id, "slider");
}
platform::Image* GUIManager::ImageAt(int id) const {
    return Checked(images, id, "image");
}
platform::SceneObject* GUIManager::Object(int id) const {
    return Checked(objects, id, "object");
}

void GUIManager::EnablePanel(int panelID) {
    platform::PanelAnimator* panel = Panel(panelID);
    // A panel already open is left alone: it gets no second list entry, no new show trigger, and
    // keeps its place in the order.
    if (!panel || IsPanelActive(panelID)) return;
    // Added at the end, so the last entry is the newest panel; BackNavigator searches from that
    // end.
    activePanels.push_back(panelID);
    panel->object()->SetActive(true);
    panel->SetTrigger(platform::kShowTrigger);
}

void GUIManager::DisablePanel(int panelID) {
    platform::PanelAnimator* panel = Panel(panelID);
    if (!panel || !IsPanelActive(panelID)) return;
    // Removed now and not after the delay: EnablePanel can then open it again during the wait, and
    // DisablePanelRoutine sees that it did.
    activePanels.erase(std::find(activePanels.begin(), activePanels.end(), panelID));
    // A panel inside a closed one (a page of a hidden view) is not on screen: nothing to
    // animate, and reopening its parent during the close delay would show it again.
    if (!panel->object()->activeInHierarchy()) {
        panel->object()->SetActive(false);
        return;
    }
    panel->SetTrigger(platform::kHideTrigger);
    StartRoutine(DisablePanelRoutine(panelID));
}

// Closing step for the two DisableActivePanels methods, which have already emptied the list. It
// reads the array directly instead of through Panel, so a bad or empty entry is passed over
// without a log line.
void GUIManager::CloseListed(int panelID) {
    // A listed panel whose controller is gone is skipped (it still leaves the list).
    if (panelID < 0 || static_cast<std::size_t>(panelID) >= panelAnimators.size()) return;
    platform::PanelAnimator* panel = panelAnimators[static_cast<std::size_t>(panelID)];
    if (!panel) return;
    panel->SetTrigger(platform::kHideTrigger);
    StartRoutine(DisablePanelRoutine(panelID));
}

void GUIManager::DisableActivePanels() {
    // Works from a copy because the list is cleared first. If the ids stayed listed, the delayed
    // step would take each panel for reopened and leave it up.
    const std::vector<int> open = activePanels;
    activePanels.clear();
    for (int id : open) CloseListed(id);
}

void GUIManager::DisableActivePanels(int panelToKeep) {
    // Noted before the list is cleared. The kept panel gets no trigger and ends as the only entry;
    // one that was not open is not added.
    const bool keepWasOpen = IsPanelActive(panelToKeep);
    const std::vector<int> open = activePanels;
    activePanels.clear();
    for (int id : open)
        if (id != panelToKeep) CloseListed(id);
    if (keepWasOpen) activePanels.push_back(panelToKeep);
}

void GUIManager::TriggerPanel(int panelID, const std::string& triggerName) {
    if (platform::PanelAnimator* panel = Panel(panelID)) panel->SetTrigger(triggerName);
}

void GUIManager::UpdateLabelText(int labelID, const std::string& textToChange) {
    if (platform::Text* label = Label(labelID)) label->text = textToChange;
}

void GUIManager::SetButtonInteractable(int buttonID, bool isInteractable) {
    if (platform::Button* button = ButtonAt(buttonID)) button->SetInteractable(isInteractable);
}

void GUIManager::SetImageSprite(int imageID, const platform::Sprite& sprite) {
    if (platform::Image* image = ImageAt(imageID)) image->sprite = sprite;
}

void GUIManager::SetSliderValue(int sliderID, float value) {
    if (platform::Slider* slider = SliderAt(sliderID)) slider->SetValue(value);
}

void GUIManager::SetObjectActive(int objectID, bool active) {
    if (platform::SceneObject* o = Object(objectID)) o->SetActive(active);
}

// Second half of a close: waits, then deactivates the panel's object.
platform::Routine GUIManager::DisablePanelRoutine(int panelID) {
    co_await platform::WaitSeconds(kCloseSeconds);
    // Reopened during the wait: leave it up.
    if (IsPanelActive(panelID)) co_return;
    if (platform::PanelAnimator* panel = Panel(panelID)) panel->object()->SetActive(false);
}

}  // namespace football
