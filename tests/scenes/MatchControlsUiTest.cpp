/*
 * Builds the match controls and the pause panel on a bare canvas over the match fixture, then
 * works them as a player would and checks the match state, the time scale and the panels.
 * MatchControlsScreen covers the buttons and their labels. TouchControls extends it with scripted
 * input frames, to check that the on-screen stick and buttons fade when keys or a gamepad are used
 * and return on a touch or a pointer move. The base SetUp has to run first at each level, as it
 * creates what the next one builds on.
 */
#include <gtest/gtest.h>

#include "../match/MatchFixture.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "scenes/MatchControlsUi.h"
#include "ui/GUIManager.h"

namespace football {
namespace {

class MatchControlsScreen : public MatchFixture {
  protected:
    GUIManager* gui = nullptr;
    platform::SceneObject* controls = nullptr;
    platform::SceneObject* pause = nullptr;

    void SetUp() override {
        MatchFixture::SetUp();
        platform::SceneObject* canvas = platform::ui::CreateCanvas(*engine.scene(), "Canvas");
        gui = engine.scene()->CreateObject("GUI")->AddComponent<GUIManager>();
        // Thirty empty slots make 29, the pause panel's index, the last valid one. Only 17 and 29
        // are filled.
        gui->panelAnimators.assign(30, nullptr);
        controls = platform::ui::CreateStretched(canvas, "MatchControls");
        pause = platform::ui::CreateStretched(canvas, "Pause");
        gui->panelAnimators[17] = controls->AddComponent<platform::PanelAnimator>();
        gui->panelAnimators[29] = pause->AddComponent<platform::PanelAnimator>();
        // Starts closed, so that the pause test can see the button open it.
        pause->SetActive(false);
        MatchControlsUi::Build(controls, pause, *gui);
        // The match gets its GUI and the user's side before RunMatch, so it never runs here
        // without them.
        mc->guiManager = gui;
        mc->IsPlayerHome = true;
        mc->RunMatch();
    }
    // Gives null both when no object has the name and when the object has no Button.
    platform::Button* ButtonNamed(const char* name) const {
        platform::SceneObject* o = engine.scene()->Find(name);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
};

TEST_F(MatchControlsScreen, TheButtonsDriveTheMatch) {
    // The user plays home, so a home ball means he is attacking and the buttons shoot and pass.
    mc->IsHomeBall = true;
    ButtonNamed("ShootButton")->Click();
    EXPECT_TRUE(mc->IsShootPending);
    ButtonNamed("PassButton")->Click();
    EXPECT_TRUE(mc->IsPassPending);

    ButtonNamed("PauseButton")->Click();
    EXPECT_EQ(engine.time().scale, 0.0);
    EXPECT_TRUE(gui->IsPanelActive(29));
    ButtonNamed("ResumeButton")->Click();
    // Resuming goes back to the match's own scale of 0.65, not to 1.
    EXPECT_DOUBLE_EQ(engine.time().scale, 0.65);
}

TEST_F(MatchControlsScreen, ThePressureButtonPressesWhileHeldWhenDefending) {
    platform::Button* pressure = ButtonNamed("PressureButton");
    ASSERT_NE(pressure, nullptr);
    mc->IsHomeBall = false;
    // Press and release handlers are run separately, because the level must be 1 between them and
    // 0 after; a single Click could not show the held state.
    for (auto& op : pressure->onPress) op();
    EXPECT_EQ(mc->PressureLevel, 1);
    for (auto& op : pressure->onRelease) op();
    EXPECT_EQ(mc->PressureLevel, 0);
}

TEST_F(MatchControlsScreen, TheLabelsAreTheButtonsOwn) {
    // The last touch is by an away footballer while the user plays home, so the labels must be the
    // defending ones.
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

class TouchControls : public MatchControlsScreen {
  protected:
    TouchControlsFade* fade = nullptr;
    platform::PanelAnimator* layer = nullptr;

    void SetUp() override {
        MatchControlsScreen::SetUp();
        platform::SceneObject* touch = engine.scene()->Find(MatchControlsUi::kTouchControls);
        ASSERT_NE(touch, nullptr);
        fade = touch->GetComponent<TouchControlsFade>();
        layer = touch->GetComponent<platform::PanelAnimator>();
        ASSERT_NE(fade, nullptr);
        Frames(30);  // the show animation ends
    }
    // One frame with the given input events.
    template <class Events>
    void FrameWith(Events events) {
        // BeginFrame comes before the events, so that they belong to the frame that engine.Frame
        // then runs.
        engine.input().BeginFrame();
        events(engine.input());
        engine.Frame(kFrame);
    }
    void Frames(int n) {
        // Frames without events leave held keys and sticks as they are, which the tests use to let
        // an animation end while an input stays down.
        for (int i = 0; i < n; ++i) FrameWith([](platform::Input&) {});
    }
    // Hiding counts too: the fade takes several frames, so a check right after the key press meets
    // the animation still under way.
    bool Faded() const {
        return layer->state() == platform::PanelAnimator::State::Hiding ||
               layer->state() == platform::PanelAnimator::State::Hidden;
    }
    bool PauseButtonInTouchLayer() const {
        return ButtonNamed("PauseButton")->object()->IsDescendantOf(layer->object());
    }
};

TEST_F(TouchControls, KeysFadeTheStickAndButtonsAndATouchBringsThemBack) {
    EXPECT_FALSE(Faded());
    // The key is not released until the touch further down, so it is still held when the stick's
    // Horizontal() is read.
    FrameWith([](platform::Input& in) { in.KeyPressed(SDLK_d); });
    EXPECT_TRUE(Faded());
    EXPECT_FALSE(fade->usingTouch());
    Frames(60);
    EXPECT_EQ(layer->state(), platform::PanelAnimator::State::Hidden);
    EXPECT_FALSE(layer->TakesPresses());
    EXPECT_FALSE(PauseButtonInTouchLayer());  // pausing stays in sight
    // The keyboard still steers while the stick is hidden.
    platform::VirtualJoystick::Find("General")->Enable();
    EXPECT_GT(platform::VirtualJoystick::Find("General")->Horizontal(), 0.5f);

    // The key goes up in the same frame as the finger goes down, and the touch must win. One frame
    // later the layer is still Showing, not yet fully shown.
    FrameWith([](platform::Input& in) {
        in.KeyReleased(SDLK_d);
        in.FingerDown(1, {300.0f, 300.0f});
    });
    EXPECT_TRUE(fade->usingTouch());
    EXPECT_EQ(layer->state(), platform::PanelAnimator::State::Showing);
    FrameWith([](platform::Input& in) { in.FingerUp(1, {300.0f, 300.0f}); });

    // Moving the mouse counts as using it; a twitch of a few units does not.
    FrameWith([](platform::Input& in) { in.KeyPressed(SDLK_SPACE); });
    EXPECT_FALSE(fade->usingTouch());
    // The move is relative to the present pointer, so it is 3 units wherever the pointer stands.
    FrameWith(
        [](platform::Input& in) { in.PointerMoved(in.pointer() + platform::Vec2(3.0f, 0.0f)); });
    EXPECT_FALSE(fade->usingTouch());
    FrameWith([](platform::Input& in) { in.PointerMoved({900.0f, 400.0f}); });
    EXPECT_TRUE(fade->usingTouch());
}

TEST_F(TouchControls, AGameControllerFadesThemButAHeldStickDoesNotOutvoteATouch) {
    FrameWith([](platform::Input& in) {
        in.GamepadConnected(0);
        in.GamepadButtonChanged(0, platform::PadButton::A, true);
    });
    EXPECT_FALSE(fade->usingTouch());
    // Letting go of the pad button in the same frame must not count as using the pad.
    FrameWith([](platform::Input& in) {
        in.GamepadButtonChanged(0, platform::PadButton::A, false);
        in.PointerPressed({500.0f, 500.0f});
    });
    EXPECT_TRUE(fade->usingTouch());
    FrameWith([](platform::Input& in) {
        in.PointerReleased({500.0f, 500.0f});
        in.GamepadAxisChanged(0, platform::PadAxis::LeftX, 0.9f);
    });
    EXPECT_FALSE(fade->usingTouch());  // pushing the stick is using the pad
    FrameWith([](platform::Input& in) { in.FingerDown(2, {200.0f, 200.0f}); });
    EXPECT_TRUE(fade->usingTouch());
    // The axis stays at 0.9 with no new event. A rule that looked only at the stick's position
    // would switch back to the pad during these frames.
    Frames(10);  // the stick is still held: the touch keeps the controls shown
    EXPECT_TRUE(fade->usingTouch());
    EXPECT_FALSE(Faded());
}

TEST_F(TouchControls, TheControlsPanelReopensTheWayThePlayerLeftIt) {
    FrameWith([](platform::Input& in) { in.KeyPressed(SDLK_w); });
    // Lets the fade end, so the panel is closed with the layer fully hidden; reopening must not
    // play the show animation again.
    Frames(60);
    controls->SetActive(false);
    controls->SetActive(true);
    Frames(1);
    EXPECT_EQ(layer->state(), platform::PanelAnimator::State::Hidden);
}

}  // namespace
}  // namespace football
