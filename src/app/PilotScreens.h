#pragma once

#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/ui/PanelAnimator.h"
#include "ui/GUIManager.h"

// How the autoplay pilots find what is on screen: the friendly's and the tournament's alike.
namespace football::pilot_screens {

inline platform::SceneObject* PanelObject(GUIManager& gui, int id) {
    platform::PanelAnimator* p = gui.Panel(id);
    return p ? p->object() : nullptr;
}

// Open and showing: a panel on its way out takes no presses.
inline bool PanelShown(GUIManager& gui, int id) {
    return gui.IsPanelActive(id) && PanelObject(gui, id) &&
           PanelObject(gui, id)->activeInHierarchy();
}

inline platform::SceneObject* ChildOf(platform::SceneObject* parent, std::string_view name) {
    return parent ? parent->FindChild(std::string(name)) : nullptr;
}

}  // namespace football::pilot_screens
