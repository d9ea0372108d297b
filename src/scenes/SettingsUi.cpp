/*
 * Builds the settings card top down and returns the parts its caller has to wire. A small row
 * counter gives each slider, toggle and note its height below the card's top edge, and the
 * finished count then sets the height of the card. The controls are stored in a SettingsPanel
 * component on the surrounding panel. The BACK button gets no handler here, since each place that
 * opens the card leads back somewhere else.
 */
#include "scenes/SettingsUi.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/SettingsPanel.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
namespace ui = platform::ui;
using L = SettingsLayout;

namespace {

// Everything on the card hangs from its top edge, centred on its row: labels, bars and
// toggles of one row share one centre line.
class Rows {
  public:
    explicit Rows(SceneObject* card) : card_(card) {}

    // Hands out the next row's centre and uses the row up, so call it once per row. Offsets are
    // negative because y points up from the top edge: the first rows come at -150, -260 and -370.
    float NextCentre() {
        const float y = -(L::kHeading + L::kRowPitch * static_cast<float>(count_));
        ++count_;
        return y;
    }
    int count() const { return count_; }

    platform::Slider* SliderRow(const std::string& name, const std::string& caption) {
        const float y = NextCentre();
        SceneObject* label = ui::CreateText(card_, name + "Label", {0.0f, 1.0f}, {L::kLabelLeft, y},
                                            {300.0f, 70.0f}, caption, 40.0f);
        auto* rt = label->GetComponent<platform::RectTransform>();
        // Pivot on the left edge at mid height, so the x offset is where the text starts and y is
        // the row's centre line. The label covers 60 to 360, and the slider starts at 380.
        rt->pivot = {0.0f, 0.5f};
        label->GetComponent<platform::Text>()->alignment = platform::TextAlign::Left;
        platform::Slider* slider = ui::CreateSlider(card_, name + "Slider", {0.0f, 1.0f},
                                                    {L::kSliderLeft, y}, L::kSliderSize);
        slider->object()->GetComponent<platform::RectTransform>()->pivot = {0.0f, 0.5f};
        return slider;
    }

    platform::Button* ToggleRow(const std::string& name, const std::string& caption) {
        const float y = NextCentre();
        platform::Button* b = ui::CreateButton(card_, name, {0.5f, 1.0f}, {0.0f, y}, L::kToggleSize,
                                               caption, style::kButtonGrey);
        b->object()->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
        return b;
    }

  private:
    SceneObject* card_;
    int count_ = 0;
};

}  // namespace

SettingsUi BuildSettingsUi(SceneObject* panel) {
    SettingsUi out;
    // The height of 600 is provisional; it is replaced once the rows have been counted.
    SceneObject* card = ui::CreateImage(panel, "Box", ui::kCentre, {0.0f, 0.0f},
                                        {L::kWidth, 600.0f}, style::kPanel);
    card->GetComponent<platform::Image>()->cornerRadius = 28.0f;
    // Opaque: the screen under it must not show through the rows.
    card->GetComponent<platform::Image>()->color.w = 1.0f;
    out.card = card;
    SceneObject* heading = ui::CreateText(card, "Heading", {0.5f, 1.0f}, {0.0f, -20.0f},
                                          {L::kWidth, 90.0f}, "Settings", 56.0f);
    heading->GetComponent<platform::Text>()->bold = true;
    heading->GetComponent<platform::Text>()->color = style::kGold;

    out.settings = panel->AddComponent<SettingsPanel>();
    Rows rows(card);
    // The order of these calls is the order on screen, as each one takes the next free row.
    out.settings->music = rows.SliderRow("Music", "Music");
    out.settings->effects = rows.SliderRow("Effects", "Effects");
    out.settings->fullscreen = rows.ToggleRow("FullscreenToggle", "Fullscreen: Off");
    out.settings->frameRate = rows.ToggleRow("FrameRateToggle", "Show frame rate: Off");
    out.settings->difficulty = rows.ToggleRow("DifficultyToggle", "Difficulty: Normal");
    // Under the level, what it changes for the computer's side.
    SceneObject* note =
        ui::CreateText(card, "DifficultyNote", {0.5f, 1.0f}, {0.0f, rows.NextCentre()},
                       {L::kWidth - 80.0f, 90.0f}, "", 30.0f);
    note->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    out.settings->difficultyNote = note->GetComponent<platform::Text>();
    out.settings->difficultyNote->wrap = true;

    // The card ends a footer below its last row; BACK sits in that footer.
    const float height =
        L::kHeading + L::kRowPitch * static_cast<float>(rows.count() - 1) + L::kFooter;
    card->GetComponent<platform::RectTransform>()->sizeDelta = {L::kWidth, height};
    // Anchored to the bottom edge, so it follows the card's height. Its top is 75 + 45 = 120 above
    // the bottom, clear of the note, which ends 145 above it.
    out.back = ui::CreateButton(card, "BackButton", {0.5f, 0.0f}, {0.0f, L::kBackFromBottom},
                                {300.0f, L::kBackHeight}, "BACK", style::kButtonGreen);
    out.back->object()->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
    return out;
}

}  // namespace football
