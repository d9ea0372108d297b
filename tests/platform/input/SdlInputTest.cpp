/*
 * Feeds hand-built SDL events through FeedSdlEvent and checks the state they leave in an Input,
 * then calls Input directly to see how touches and pad buttons age over frames. The first test
 * sends everything to one Input without starting a new frame, so the state of earlier events is
 * still there while later ones arrive. The second uses BeginFrame to separate what was pressed in
 * this frame from what is still held.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/core/Input.h"
#include "platform/input/SdlInput.h"

using namespace platform;

namespace {

SDL_Event Event(Uint32 type) {
    SDL_Event e;
    // Zeroing the whole union gives the fields a test does not set a known value instead of
    // indeterminate bytes.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    return e;
}

TEST(SdlInput, FingersTextPadsAndWindowSizeReachTheRawInput) {
    Input in;
    // SDL gives finger positions as fractions of the window, so the size must be known before the
    // finger event: 0.25 * 1000 = 250 and 0.5 * 500 = 250.
    in.SetScreenSize({1000, 500});

    SDL_Event finger = Event(SDL_FINGERDOWN);
    finger.tfinger.fingerId = 4;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    FeedSdlEvent(finger, in);
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].position, Vec2(250, 250));
    EXPECT_TRUE(in.touches()[0].began);

    // The mouse events SDL makes up from a finger are not a second pointer.
    SDL_Event fakeMouse = Event(SDL_MOUSEBUTTONDOWN);
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    FeedSdlEvent(fakeMouse, in);
    EXPECT_FALSE(in.PointerDown());

    SDL_Event text = Event(SDL_TEXTINPUT);
    std::strcpy(text.text.text, "7");
    FeedSdlEvent(text, in);
    EXPECT_EQ(in.text(), "7");

    // The pad must be connected under the same id that the events carry in `which`.
    in.GamepadConnected(2);
    SDL_Event button = Event(SDL_CONTROLLERBUTTONDOWN);
    button.cbutton.which = 2;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    FeedSdlEvent(button, in);
    EXPECT_TRUE(in.PadDown(PadButton::Start));
    SDL_Event axis = Event(SDL_CONTROLLERAXISMOTION);
    axis.caxis.which = 2;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest 16-bit value must give exactly -1; dividing by 32767 without a clamp would
    // overshoot it.
    axis.caxis.value = -32768;
    FeedSdlEvent(axis, in);
    EXPECT_FLOAT_EQ(in.PadAxisValue(PadAxis::LeftY), -1.0f);
    // Events of a pad that is not connected are ignored.
    button.cbutton.which = 9;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    FeedSdlEvent(button, in);
    EXPECT_FALSE(in.PadHeld(PadButton::A));

    SDL_Event resized = Event(SDL_WINDOWEVENT);
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1280;
    resized.window.data2 = 720;
    FeedSdlEvent(resized, in);
    EXPECT_EQ(in.screenSize(), Vec2(1280, 720));
}

TEST(RawInput, TouchesEndOneFrameAfterTheyLiftAndPadPressesLastOneFrame) {
    Input in;
    in.GamepadConnected(1);
    in.FingerDown(1, {10, 10});
    in.FingerUp(1, {12, 10});  // a tap within one frame: began and ended both seen
    in.GamepadButtonChanged(1, PadButton::A, true);
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_TRUE(in.touches()[0].began);
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Ended);
    in.BeginFrame();
    EXPECT_TRUE(in.touches().empty());
    EXPECT_FALSE(in.PadDown(PadButton::A));
    EXPECT_TRUE(in.PadHeld(PadButton::A));
    in.FingerDown(2, {5, 5});
    in.BeginFrame();
    in.FingerMoved(2, {6, 5});
    EXPECT_EQ(in.touches()[0].phase, Touch::Phase::Moved);
    EXPECT_FALSE(in.touches()[0].began);
}

}  // namespace
