/*
 * Builds the touch controls and the pause panel in code, and fades the touch layer in and out by
 * the kind of input in use. Most button callbacks look up the live match controller when they
 * fire, so the panels hold no pointer to it. The fade component sits on the same object as its
 * animator: each frame it reads pointer, touches, keys and pad, and it sets a show or hide trigger
 * only when the input kind changes. That remembered kind also decides how the layer looks when its
 * panel opens again.
 */
#include "scenes/MatchControlsUi.h"

#include <cmath>
#include "match/MatchController.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/GUIManager.h"
#include "ui/MatchView.h"
#include "vocabulary/UiStyle.h"

namespace football {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec4;
namespace ui = platform::ui;

namespace {

const Vec4 kShootColour{0.78f, 0.18f, 0.14f, 0.9f};
const Vec4 kPassColour{0.12f, 0.38f, 0.75f, 0.9f};
const Vec4 kSprintColour{0.10f, 0.55f, 0.25f, 0.9f};
const Vec4 kPauseColour{0.05f, 0.08f, 0.12f, 0.8f};
const Vec4 kPressureColour{0.55f, 0.35f, 0.08f, 0.9f};
const Vec2 kActionSize{230.0f, 230.0f};
const Vec2 kPressureSize{180.0f, 180.0f};
constexpr float kLabelSize = 40.0f;
constexpr float kPressureLabelSize = 30.0f;

// Runs a handler on the live match controller, if there is one.
template <class Handler>
platform::Button::Operation OnMatch(Handler handler) {
    // The instance is read at each press, not captured, so a button built before the controller
    // exists, or kept after it is replaced, still reaches the current one. With no controller the
    // press does nothing.
    return [handler] {
        if (MatchController* mc = MatchController::instance) (mc->*handler)();
    };
}

platform::Button* ActionButton(SceneObject* panel, const char* name, Vec2 position,
                               const char* label, Vec4 colour, int labelID, GUIManager& gui) {
    platform::Button* b =
        ui::CreateButton(panel, name, ui::kBottomRight, position, kActionSize, label, colour);
    // Half of the 230 unit side in kActionSize, which turns the square into a circle; the two
    // numbers must change together.
    if (auto* image = b->object()->GetComponent<platform::Image>()) image->cornerRadius = 115.0f;
    b->object()->AddComponent<HudKeepOut>();
    if (SceneObject* text = b->object()->FindChild("Label")) {
        auto* t = text->GetComponent<platform::Text>();
        t->fontSize = kLabelSize;
        t->bold = true;
        // The list only ever grows here, so labels already filed keep their places. Filing id 29
        // in a list of 10 makes it 30 long, while a list of 40 is left as it is.
        if (labelID >= static_cast<int>(gui.labelTexts.size())) gui.labelTexts.resize(labelID + 1);
        gui.labelTexts[labelID] = t;
    }
    return b;
}

}  // namespace

// Returns the button so that the caller can add to it: Build marks its own copy with HudKeepOut,
// and a copy made for another panel does not get that mark here.
platform::Button* MatchControlsUi::AddPauseButton(SceneObject* panel) {
    platform::Button* pause = ui::CreateButton(panel, kPauseButton, ui::kTopRight, {-90.0f, -90.0f},
                                               {120.0f, 120.0f}, "II", kPauseColour);
    pause->onClick.push_back(OnMatch(&MatchController::ButtonPauseClick));
    return pause;
}

// Either panel may be null, and its half is then skipped. Nothing is cleared first, so a second
// call on the same panels would add a second set of controls.
void MatchControlsUi::Build(SceneObject* controlsPanel, SceneObject* pausePanel, GUIManager& gui) {
    if (controlsPanel) {
        // The joystick and the action buttons share one fading layer; the pause button is
        // drawn above it and never fades (keyboard players still see how to pause).
        SceneObject* touch = ui::CreateStretched(controlsPanel, MatchControlsUi::kTouchControls);
        auto* fadeAnimator = touch->AddComponent<platform::PanelAnimator>();
        fadeAnimator->style = platform::PanelAnimator::Style::Fade;
        fadeAnimator->showSeconds = 0.2f;
        fadeAnimator->hideSeconds = 0.6f;
        // The pointer is filled in after the component has been added, so the methods of
        // TouchControlsFade test animator for null before using it.
        touch->AddComponent<TouchControlsFade>()->animator = fadeAnimator;
        // The press area hangs from the screen's bottom left corner; the stick rests in its middle.
        platform::VirtualJoystick* stick =
            ui::CreateJoystick(touch, MatchController::kJoystickName, ui::kBottomLeft,
                               {20.0f, 20.0f}, {620.0f, 560.0f});
        // The stick's base where it rests; the press area round it is mostly open pitch.
        if (SceneObject* base = stick->object()->FindChild("Base"))
            base->AddComponent<HudKeepOut>();
        platform::Button* shoot =
            ActionButton(touch, "ShootButton", {-80.0f, 90.0f}, "SHOOT", kShootColour,
                         MatchController::kShootButtonLabel, gui);
        shoot->onClick.push_back(OnMatch(&MatchController::ButtonShootClick));
        platform::Button* pass = ActionButton(touch, "PassButton", {-340.0f, 30.0f}, "PASS",
                                              kPassColour, MatchController::kPassButtonLabel, gui);
        pass->onClick.push_back(OnMatch(&MatchController::ButtonPassClick));
        platform::Button* sprint =
            ActionButton(touch, "SprintButton", {-140.0f, 350.0f}, "RUN", kSprintColour,
                         MatchController::kSprintButtonLabel, gui);
        // Sprint lasts as long as the button is held, so it needs the press and release pair where
        // shoot and pass use a single click.
        sprint->onPress.push_back(OnMatch(&MatchController::ButtonSpeedDribblingClick));
        sprint->onRelease.push_back(OnMatch(&MatchController::ButtonSpeedDribblingRelease));
        // Held: the steered footballer presses the ball while the other side has it.
        platform::Button* pressure =
            ui::CreateButton(touch, "PressureButton", ui::kBottomRight, {-590.0f, 330.0f},
                             kPressureSize, "PRESSURE", kPressureColour);
        if (auto* image = pressure->object()->GetComponent<platform::Image>())
            image->cornerRadius = kPressureSize.x / 2.0f;
        if (SceneObject* text = pressure->object()->FindChild("Label")) {
            auto* t = text->GetComponent<platform::Text>();
            t->fontSize = kPressureLabelSize;
            t->bold = true;
        }
        // Written out because ButtonPressureClick takes an argument, and OnMatch can only call
        // handlers without one.
        pressure->onPress.push_back([] {
            if (MatchController* mc = MatchController::instance) mc->ButtonPressureClick(false);
        });
        pressure->onRelease.push_back(OnMatch(&MatchController::ButtonPressureRelease));
        AddPauseButton(controlsPanel)->object()->AddComponent<HudKeepOut>();
    }
    if (pausePanel) {
        SceneObject* shade = ui::CreateStretched(pausePanel, "Shade");
        shade->AddComponent<platform::Image>()->color = {0.0f, 0.0f, 0.0f, 0.55f};
        SceneObject* card = ui::CreateImage(pausePanel, "Card", ui::kCentre, {0.0f, 0.0f},
                                            {760.0f, 660.0f}, style::kPanel);
        card->GetComponent<platform::Image>()->cornerRadius = 32.0f;
        auto* heading = ui::CreateText(card, "Heading", ui::kCentre, {0.0f, 220.0f},
                                       {700.0f, 110.0f}, "PAUSED", 72.0f)
                            ->GetComponent<platform::Text>();
        heading->bold = true;
        heading->color = style::kGold;
        platform::Button* resume = ui::CreateButton(card, "ResumeButton", ui::kCentre,
                                                    {0.0f, 70.0f}, {520.0f, 120.0f}, "RESUME");
        resume->onClick.push_back(OnMatch(&MatchController::ButtonUnpauseClick));
        // The settings open above the pause panel; the match stays paused under them.
        platform::Button* settings =
            ui::CreateButton(card, "SettingsButton", ui::kCentre, {0.0f, -75.0f}, {520.0f, 120.0f},
                             "SETTINGS", style::kButtonBlue);
        // Keeps a plain pointer to gui, so the GUIManager must outlive this button.
        settings->onClick.push_back([g = &gui] { g->EnablePanel(uiid::kSettings); });
        platform::Button* home =
            ui::CreateButton(card, "HomeButton", ui::kCentre, {0.0f, -220.0f}, {520.0f, 120.0f},
                             "HOME", {0.35f, 0.38f, 0.42f, 1.0f});
        home->onClick.push_back(OnMatch(&MatchController::ButtonHomelick));
    }
}

// Update sets a trigger only when usingTouch_ changes, so it would not hide a reopened layer by
// itself while the player stays on keys or pad. In touch mode nothing is done here.
void TouchControlsFade::OnEnable() {
    // The panel reopens (after a goal, at the second half) as the player left it.
    if (animator && !usingTouch_) animator->Snap(false);
}

// Sorts this frame's input into touch or mouse on one side and keys or pad on the other, then
// switches the layer if the kind differs from the remembered one. A frame without input changes
// nothing.
void TouchControlsFade::Update() {
    const platform::Input& in = engine().input();
    bool touched = in.PointerDown();
    for (const platform::Touch& t : in.touches()) touched = touched || t.began;
    // The first frame has no earlier pointer position, and measuring from the zero default would
    // look like a jump. Travel is per frame and does not add up: from (100, 100) to (103, 104) is
    // 5 and is ignored, to (106, 108) is 10 and counts.
    if (pointerKnown_ &&
        platform::Distance(platform::Vec3(in.pointer(), 0.0f), platform::Vec3(lastPointer_, 0.0f)) >
            kMouseMoveThreshold)
        touched = true;
    lastPointer_ = in.pointer();
    pointerKnown_ = true;

    // Typing in a text field is not playing by keyboard, so it must not hide the controls. Pad
    // buttons count even then.
    bool keys = in.AnyKeyDown() && !in.textFocus();
    for (int b = 0; b < static_cast<int>(platform::PadButton::Count); ++b)
        keys = keys || in.PadDown(static_cast<platform::PadButton>(b));
    // A stick counts when it is pushed, not while it is held, so a touch wins over a held stick.
    bool stick = false;
    for (platform::PadAxis a :
         {platform::PadAxis::LeftX, platform::PadAxis::LeftY, platform::PadAxis::TriggerRight})
        stick = stick || std::abs(in.PadAxisValue(a)) > kPadAxisThreshold;
    // Counts only the frame in which the first axis passes the threshold. Going from 0.2 to 0.5
    // counts once; staying at 0.5 does not, and all three axes must drop to 0.35 or less before a
    // push counts again.
    keys = keys || (stick && !stickHeld_);
    stickHeld_ = stick;

    // When both kinds arrive in one frame, touch wins. Testing usingTouch_ keeps the fade from
    // being triggered again on every frame of continued use.
    if (touched && !usingTouch_) {
        usingTouch_ = true;
        if (animator) animator->SetTrigger(platform::kShowTrigger);
    } else if (keys && !touched && usingTouch_) {
        usingTouch_ = false;
        if (animator) animator->SetTrigger(platform::kHideTrigger);
    }
}

// Points a cloned component at the animator of its own copy, so that it does not fade the layer it
// was cloned from.
void TouchControlsFade::RemapReferences(const platform::CloneMap& map) {
    map.Remap(animator);
}

}  // namespace football
