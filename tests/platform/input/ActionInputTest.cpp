/*
 * Checks that an action held by a key, a gamepad and an on-screen button at once still gives one
 * press and one release. The fixture binds handlers that append lines such as "pass down" to a
 * shared list. Tests feed raw input to the engine, step a frame so that the handlers can run, then
 * compare the list.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "platform/input/ActionInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

using namespace platform;
using platform::testing::UiFixture;

namespace {

struct Actions : UiFixture {
    ActionInput actions{engine};
    std::vector<std::string> events;
    Button* sprintButton = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        for (Action a : {Action::Pass, Action::Sprint, Action::Shoot}) {
            // Captured by value below, because the handlers run long after this loop's local is
            // gone.
            const std::string name(ActionName(a));
            actions.Bind(
                a, [this, name] { events.push_back(name + " down"); },
                [this, name] { events.push_back(name + " up"); });
        }
        sprintButton =
            ui::CreateButton(canvas, "RUN", ui::kBottomRight, {-100, 100}, {200, 200}, "RUN");
        ActionInput::Attach(*sprintButton, Action::Sprint);
    }
    void Key(std::int32_t k, bool down) {
        if (down)
            engine.input().KeyPressed(k);
        else
            engine.input().KeyReleased(k);
        // Stepping here puts a press and its release in separate frames when a test calls Key
        // twice.
        Step();
    }
};

TEST_F(Actions, AKeyHeldGivesOnePressAndOneRelease) {
    Key(SDLK_SPACE, true);
    Step();
    Step();
    EXPECT_TRUE(actions.Held(Action::Pass));
    Key(SDLK_SPACE, false);
    EXPECT_EQ(events, (std::vector<std::string>{"pass down", "pass up"}));
    // Pressed and let go between two frames: still a press and a release.
    engine.input().KeyPressed(SDLK_f);
    engine.input().KeyReleased(SDLK_f);
    Step();
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(events[2], "shoot down");
    EXPECT_EQ(events[3], "shoot up");
}

TEST_F(Actions, KeyPadAndOnScreenButtonTogetherGiveOnePress) {
    const Vec2 onButton = Centre(RectOf(sprintButton->object()));
    Press(onButton);
    Key(SDLK_LSHIFT, true);
    engine.input().GamepadConnected(0);
    engine.input().GamepadAxisChanged(0, PadAxis::TriggerRight, 1.0f);
    Step();
    // The trigger is still at 1.0 after the button and the key are let go, so sprint stays held
    // and no "sprint up" may appear yet.
    Release(onButton);
    Key(SDLK_LSHIFT, false);
    EXPECT_EQ(events, (std::vector<std::string>{"sprint down"}));
    engine.input().GamepadAxisChanged(0, PadAxis::TriggerRight, 0.0f);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"sprint down", "sprint up"}));
    // Pad buttons work alone too.
    engine.input().GamepadButtonChanged(0, PadButton::A, true);
    Step();
    engine.input().GamepadButtonChanged(0, PadButton::A, false);
    Step();
    EXPECT_EQ(events.back(), "pass up");
}

TEST_F(Actions, GreyedButtonsTextFieldsAndLostFocusHoldNothing) {
    sprintButton->SetInteractable(false);
    Click(sprintButton->object());
    auto* field = ui::CreateImage(canvas, "name", ui::kTopLeft, {0, 0}, {300, 80}, Vec4(1))
                      ->AddComponent<InputField>();
    // With the field focused, space belongs to the text and must not count as a pass.
    field->Focus();
    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    field->EndEdit();
    EXPECT_TRUE(events.empty());
    sprintButton->SetInteractable(true);
    Press(Centre(RectOf(sprintButton->object())));
    // The button is never released here: losing focus alone has to produce the "sprint up".
    engine.input().SetFocusLost(true);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"sprint down", "sprint up"}));
}

TEST_F(Actions, UnloadingTheSceneDropsTheHandlers) {
    int passes = 0;
    actions.Bind(Action::Pass, [&] { ++passes; });
    engine.RegisterScene(1, "Next", [](Scene&) {});
    engine.LoadScene(1);
    // Neither the fixture's handlers nor the one bound above may run for input that comes after
    // the load.
    Key(SDLK_SPACE, true);
    Key(SDLK_SPACE, false);
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(actions.Held(Action::Pass));
}

}  // namespace
