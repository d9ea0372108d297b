/*
 * Checks how a virtual stick turns a drag, keys and a gamepad stick into two axes whose combined
 * length stays within one. The dead zone function is tested alone first, then a hand-built stick,
 * then one from the factory. Pointer positions are in window coordinates, where y grows downwards,
 * while the stick's vertical axis grows upwards. Axes can be read straight after a key or pad
 * change, without stepping a frame.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>

#include "../ui/UiFixture.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::UiFixture;

namespace {

TEST(DeadZone, InsideReadsZeroAndTheRestIsRescaledToReachOne) {
    struct Case {
        Vec2 in;
        Vec2 out;
    };
    const float dz = 0.2f;
    // Lengths from the dead zone to 1 are stretched over 0 to 1: 0.6 gives (0.6 - 0.2) / (1 - 0.2)
    // = 0.5, and exactly 0.2 still gives 0. Longer input is cut to length 1 with its direction
    // kept, so (3, 4) of length 5 gives (0.6, 0.8). NaN reads as zero.
    for (Case c : {Case{{0.0f, 0.0f}, {0.0f, 0.0f}}, Case{{0.1f, 0.1f}, {0.0f, 0.0f}},
                   Case{{0.2f, 0.0f}, {0.0f, 0.0f}}, Case{{0.6f, 0.0f}, {0.5f, 0.0f}},
                   Case{{0.0f, -1.0f}, {0.0f, -1.0f}}, Case{{3.0f, 4.0f}, {0.6f, 0.8f}},
                   Case{{NAN, 0.5f}, {0.0f, 0.0f}}}) {
        SCOPED_TRACE(::testing::Message() << c.in.x << "," << c.in.y);
        const Vec2 got = VirtualJoystick::ApplyDeadZone(c.in, dz);
        EXPECT_NEAR(got.x, c.out.x, 1e-5f);
        EXPECT_NEAR(got.y, c.out.y, 1e-5f);
    }
    // The direction is kept: half-way out along a diagonal.
    const Vec2 d = VirtualJoystick::ApplyDeadZone(Vec2(0.6f, 0.6f) / std::sqrt(2.0f) * 1.0f, dz);
    // The input has length 0.6, so it comes out at length 0.5, about 0.354 on each axis.
    EXPECT_NEAR(d.x, d.y, 1e-6f);
}

struct Joystick : UiFixture {
    VirtualJoystick* stick = nullptr;
    SceneObject* base = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        // Bottom-left area of 600x600; the base rests at its centre (window 350, 730).
        SceneObject* area =
            ui::CreateRect(canvas, "JoystickArea", ui::kBottomLeft, {50, 50}, {600, 600});
        base = ui::CreateImage(area, "Base", ui::kCentre, {0, 0}, {240, 240}, Vec4(1, 1, 1, 0.3f));
        SceneObject* knob = ui::CreateImage(base, "Knob", ui::kCentre, {0, 0}, {100, 100}, Vec4(1));
        stick = area->AddComponent<VirtualJoystick>();
        stick->deadZone = 0.1f;
        // With this range a drag of one pixel is a deflection of 0.01, before the dead zone is
        // applied.
        stick->handleRange = 100.0f;
        stick->background = base->GetComponent<RectTransform>();
        stick->handle = knob->GetComponent<RectTransform>();
    }
};

TEST_F(Joystick, ADragInItsAreaDeflectsFromWhereThePressLanded) {
    // The fixture sets no name, so this is the one a stick has by default.
    EXPECT_EQ(VirtualJoystick::Find("General"), stick);
    Press({300, 700});  // floating: the base jumps here
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    Move({350, 700});  // half range right, dead zone 0.1: (0.5 - 0.1) / 0.9
    EXPECT_NEAR(stick->Horizontal(), 0.4f / 0.9f, 1e-4f);
    EXPECT_NEAR(stick->Vertical(), 0.0f, 1e-6f);
    // The pointer is 150 pixels above the press, a deflection of 1.5 that is cut to 1, and the
    // handle stops at 100.
    Move({300, 550});  // screen up is the vertical axis's positive side; beyond range clamps
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-5f);
    EXPECT_NEAR(stick->handle->anchoredPosition().y, 100.0f, 1e-3f);
    // The offset (5, -3) is about 5.8 pixels, or 0.058, under the dead zone of 0.1.
    Move({305, 703});  // back inside the dead zone
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    Release({305, 703});
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    EXPECT_EQ(base->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0.0f));  // back at rest
}

TEST_F(Joystick, KeyboardAndGamepadStickAddUp) {
    Input& in = engine.input();
    in.KeyPressed(SDLK_w);
    EXPECT_EQ(stick->Axes(), Vec2(0.0f, 1.0f));
    in.KeyPressed(SDLK_LEFT);
    // Up and left add to (-1, 1), of length 1.414; scaled back to length 1, each part is the root
    // of 0.5, about 0.707.
    EXPECT_NEAR(stick->Horizontal(), -std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(stick->Vertical(), std::sqrt(0.5f), 1e-6f);
    in.KeyReleased(SDLK_w);
    in.KeyReleased(SDLK_LEFT);
    // Keys do not steer while a text field has the keyboard.
    in.KeyPressed(SDLK_d);
    in.SetTextFocus(true);
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    in.SetTextFocus(false);
    // The key stayed down throughout, so it steers again without a new press.
    EXPECT_EQ(stick->Axes(), Vec2(1.0f, 0.0f));
    in.KeyReleased(SDLK_d);

    in.GamepadConnected(3);
    in.GamepadAxisChanged(3, PadAxis::LeftX, 0.05f);  // resting drift
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    in.GamepadAxisChanged(3, PadAxis::LeftY, -1.0f);  // pushed up (pads report y down)
    // The drift of 0.05 on x is still there, so cutting the length to 1 leaves about 0.9988 here,
    // hence the wider tolerance.
    EXPECT_NEAR(stick->Vertical(), 1.0f, 2e-3f);
    EXPECT_NEAR(glm::length(stick->Axes()), 1.0f, 1e-5f);
    // The pad never reported its stick centred, so its last values must go with it.
    in.GamepadDisconnected(3);
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
}

TEST_F(Joystick, DisabledReadsZeroDropsItsPressAndRefreshPutsItBack) {
    Press({300, 700});
    Move({400, 700});
    EXPECT_GT(stick->Horizontal(), 0.9f);
    stick->Disable();
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    // This key stays down until after Enable, which is why the axes read -1 then.
    engine.input().KeyPressed(SDLK_a);
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    Move({200, 700});
    EXPECT_EQ(stick->Axes(), Vec2(0.0f));
    Release({200, 700});
    stick->Enable();
    EXPECT_EQ(stick->Axes(), Vec2(-1.0f, 0.0f));
    engine.input().KeyReleased(SDLK_a);
    // A base left out of place (layout change) goes back to rest.
    stick->RefreshPlacement();
    base->GetComponent<RectTransform>()->SetAnchoredPosition({90, 90});
    // Refreshing returns the base to its rest place and does not take the place it finds as a new
    // one.
    stick->RefreshPlacement();
    EXPECT_EQ(base->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0.0f));
}

TEST_F(Joystick, FoundByNameWhileInactiveButNotFromAnotherScene) {
    stick->object()->SetActive(false);
    EXPECT_EQ(VirtualJoystick::Find(kGeneralJoystick), stick);
    EXPECT_EQ(VirtualJoystick::Find("Other"), nullptr);
    engine.RegisterScene(1, "Next", [](Scene&) {});
    engine.LoadScene(1);
    // The old stick went with its scene, so the pointer is not used again after the load.
    EXPECT_EQ(VirtualJoystick::Find(kGeneralJoystick), nullptr);
}

}  // namespace

namespace {

struct MadeJoystick : UiFixture {};

TEST_F(MadeJoystick, TheFactoryStickTakesPressesAnywhereInItsArea) {
    VirtualJoystick* made =
        ui::CreateJoystick(canvas, "Stick", ui::kBottomRight, {-20, 20}, {500, 500});
    made->joystickName = "Made";
    EXPECT_EQ(VirtualJoystick::Find("Made"), made);
    const UIRect area = RectOf(made->object());
    const Vec2 start{area.x + 40, area.y + 40};  // far from the base: floating moves it there
    Press(start);
    // A full range drag gives exactly 1 whatever the dead zone, since the rescaling maps 1 to 1.
    Move(start + Vec2(-made->handleRange, 0));
    EXPECT_NEAR(made->Horizontal(), -1.0f, 1e-5f);
    EXPECT_NEAR(made->handle->anchoredPosition().x, -made->handleRange, 1e-3f);
    // Read after the drag: the base stays centred where the press landed and does not follow the
    // pointer.
    const UIRect base = RectOf(made->background->object());
    EXPECT_NEAR(base.x + base.w * 0.5f, start.x, 0.5f);
    Release(start);
    EXPECT_EQ(made->Axes(), Vec2(0.0f));
}

}  // namespace
