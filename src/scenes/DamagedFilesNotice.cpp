/*
 * Turns the run's list of set-aside files into one line of gold text on a banner with an OK
 * button. The list is taken before any object is made, so a start without damage leaves the canvas
 * as it was.
 */
#include "scenes/DamagedFilesNotice.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/SetAsideFiles.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "vocabulary/UiStyle.h"

namespace football {

namespace ui = platform::ui;

namespace {
std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}
}  // namespace

platform::SceneObject* BuildDamagedFilesNotice(platform::SceneObject* canvas) {
    const std::vector<platform::SetAsideFile> files = platform::TakeSetAsideFiles();
    if (files.empty()) return nullptr;
    std::string text = files.size() == 1
                           ? "A damaged file was set aside and the game started afresh: "
                           : "Damaged files were set aside and the game started afresh: ";
    // The separator goes in front of each entry but the first, so two files read "a (kept as b), c
    // (kept as d)". Directories are dropped from both names.
    for (std::size_t i = 0; i < files.size(); ++i)
        text += (i ? ", " : "") + FileName(files[i].file) + " (kept as " +
                FileName(files[i].movedTo) + ")";

    platform::SceneObject* banner =
        ui::CreateImage(canvas, kDamagedFilesNotice, {0.5f, 1.0f}, {0.0f, -20.0f},
                        {1300.0f, 100.0f}, style::kPanel);
    banner->GetComponent<platform::RectTransform>()->pivot = {0.5f, 1.0f};
    banner->GetComponent<platform::Image>()->cornerRadius = 20.0f;
    platform::SceneObject* label =
        ui::CreateText(banner, "Text", {0.0f, 0.5f}, {30.0f, 0.0f}, {1060.0f, 84.0f}, text, 30.0f);
    // Measured from its left edge, the text covers 30 to 1090 of the banner's 1300 units. The
    // button, measured from the right, covers 1110 to 1280, so a longer text box would run under
    // it.
    label->GetComponent<platform::RectTransform>()->pivot = {0.0f, 0.5f};
    label->GetComponent<platform::Text>()->alignment = platform::TextAlign::Left;
    label->GetComponent<platform::Text>()->color = style::kGold;
    platform::Button* ok = ui::CreateButton(banner, "OK", {1.0f, 0.5f}, {-20.0f, 0.0f},
                                            {170.0f, 70.0f}, "OK", style::kButtonGreen);
    ok->object()->GetComponent<platform::RectTransform>()->pivot = {1.0f, 0.5f};
    // The banner is hidden, not destroyed, so the pointer handed to the caller is not invalidated
    // by the press.
    ok->onClick.push_back([banner] { banner->SetActive(false); });
    return banner;
}

}  // namespace football
