/*
 * Builds the on-screen match controls over a headless match and checks them from the player's
 * side. The fixture wires two panels, the controls and a manager to the match, then starts play;
 * the tests click buttons found by name and read the match flags, the time scale or the label
 * texts.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "match/MatchControlsUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui/GUIManager.h"

namespace football {
namespace {

class MatchControlsScreen : public MatchFixture {
  protected:
    GUIManager* gui = nullptr;
    platform::SceneObject* controls = nullptr;
    platform::SceneObject* pause = nullptr;

    // The base set-up must come first, since it loads the scene and fills mc.
    void SetUp() override {
        MatchFixture::SetUp();
        platform::SceneObject* canvas = platform::ui::CreateCanvas(*engine.scene(), "Canvas");
        gui = engine.scene()->CreateObject("GUI")->AddComponent<GUIManager>();
        // Thirty slots make 29, the pause panel's id, the last valid index; the slots not filled
        // below stay null.
        gui->panelAnimators.assign(30, nullptr);
        controls = platform::ui::CreateStretched(canvas, "MatchControls");
        pause = platform::ui::CreateStretched(canvas, "Pause");
        gui->panelAnimators[17] = controls->AddComponent<platform::PanelAnimator>();
        gui->panelAnimators[29] = pause->AddComponent<platform::PanelAnimator>();
        // Starts hidden, so the later check on panel 29 can pass only if the pause button opened
        // it.
        pause->SetActive(false);
        MatchControlsUi::Build(controls, pause, *gui);
        mc->guiManager = gui;
        mc->IsPlayerHome = true;
        mc->RunMatch();
    }
    platform::Button* ButtonNamed(const char* name) const {
        platform::SceneObject* o = engine.scene()->Find(name);
        // Null when no object has that name or when it carries no Button.
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
};

TEST_F(MatchControlsScreen, TheButtonsDriveTheMatch) {
    // The user plays home, so this puts the ball with the user's side before the presses.
    mc->IsHomeBall = true;
    ButtonNamed("ShootButton")->Click();
    EXPECT_TRUE(mc->IsShootPending);
    ButtonNamed("PassButton")->Click();
    EXPECT_TRUE(mc->IsPassPending);

    ButtonNamed("PauseButton")->Click();
    EXPECT_EQ(engine.time().scale, 0.0);
    EXPECT_TRUE(gui->IsPanelActive(29));
    ButtonNamed("ResumeButton")->Click();
    // Resuming returns to the match's own pace of 0.65, not to 1.
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.65);
}

TEST_F(MatchControlsScreen, TheLabelsAreTheButtonsOwn) {
    // An away footballer touched last while the user is home, so the defending words are expected.
    mc->LastPlayerTouch = Away(3);
    mc->UpdateTextCommandButtons();
    auto label = [this](const char* button) {
        return ButtonNamed(button)
            ->object()
            ->FindChild("Label")
            ->GetComponent<platform::Text>()
            ->text;
    };
    EXPECT_EQ(label("ShootButton"), "TACKLE");
    EXPECT_EQ(label("SprintButton"), "PRESS");
    EXPECT_EQ(label("PassButton"), "CHANGE");
    EXPECT_NE(platform::VirtualJoystick::Find("General"), nullptr);
}

}  // namespace
}  // namespace football
