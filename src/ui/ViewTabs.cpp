/*
 * Recolours the tabs from the panel state that gui reports, both on enabling and on every update,
 * so a page opened elsewhere shows within a frame.
 */
#include "ui/ViewTabs.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GUIManager.h"
#include "vocabulary/UiStyle.h"

namespace football {

namespace {
constexpr platform::Vec4 kOpenLabel{0.06f, 0.08f, 0.10f, 1.0f};
}  // namespace

void ViewTabs::Refresh() {
    // Until gui is set, the tabs keep the colours they have.
    if (!gui) return;
    for (Tab& tab : tabs) {
        const bool open = gui->IsPanelActive(tab.page);
        const platform::Vec4 fill = open ? style::kGold : style::kButtonBlue;
        const platform::Vec4 text = open ? kOpenLabel : style::kWhite;
        // Image and label are checked separately, so a tab may lack either one.
        if (tab.image && tab.image->color != fill) tab.image->color = fill;
        if (tab.label && tab.label->color != text) tab.label->color = text;
    }
}

void ViewTabs::RemapReferences(const platform::CloneMap& map) {
    for (Tab& tab : tabs) {
        map.Remap(tab.image);
        map.Remap(tab.label);
    }
}

}  // namespace football
