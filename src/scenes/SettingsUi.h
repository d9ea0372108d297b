#pragma once
// The settings card, one builder for every place that opens it (the title screen, the main
// menu, the pause panel): music and effects volume, fullscreen, the frame-rate display. Rows
// are laid out top down on one pitch; the card grows with them, so a new row never covers the
// BACK button.

#include "platform/core/Math.h"

namespace platform {
class Button;
class SceneObject;
class Slider;
}  // namespace platform

namespace football {

class SettingsPanel;

struct SettingsUi {
    platform::SceneObject* card = nullptr;
    SettingsPanel* settings = nullptr;  // on the panel object: refreshes the rows when it opens
    platform::Button* back = nullptr;   // "BackButton": the caller wires where it leads
};

// Builds the card centred in `panel` (a full-screen object: it dims what lies under it).
SettingsUi BuildSettingsUi(platform::SceneObject* panel);

// The layout, in canvas units (a 1920 x 1080 reference).
struct SettingsLayout {
    static constexpr float kWidth = 900.0f;
    static constexpr float kHeading = 150.0f;   // from the card's top to the first row's centre
    static constexpr float kRowPitch = 110.0f;  // centre to centre
    static constexpr float kFooter = 190.0f;    // from the last row's centre to the bottom
    static constexpr float kBackHeight =
        90.0f;  // the BACK button, centred in the footer's lower part
    static constexpr float kBackFromBottom = 75.0f;
    static constexpr float kLabelLeft = 60.0f;
    static constexpr float kSliderLeft = 380.0f;
    static constexpr platform::Vec2 kSliderSize{440.0f, 44.0f};
    static constexpr platform::Vec2 kToggleSize{600.0f, 86.0f};
};

}  // namespace football
