#pragma once
// A tournament view's page tabs: the tab of the page on screen is drawn gold with dark text, the
// others in the tab blue, so the player can tell which page he is on. Pages open from several
// places (the tabs, CONTINUE, the knocked-out notice, the champion panel), so the tabs follow
// the page list rather than their own presses.

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace football {

class GUIManager;

class ViewTabs : public platform::ComponentOf<ViewTabs> {
  public:
    struct Tab {
        platform::Image* image = nullptr;
        platform::Text* label = nullptr;
        int page = 0;
    };
    std::vector<Tab> tabs;
    GUIManager* gui = nullptr;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void RemapReferences(const platform::CloneMap& map) override;

    // Colours each tab by whether its page is open; writes only what changed.
    void Refresh();
};

}  // namespace football
