/*
 * Drives the UI widgets through a running engine with simulated pointer, key and text input, then
 * checks widget state, callback counts and the draw list. Each widget fixture runs UiFixture's
 * SetUp first, because the canvas it builds on comes from there, and its callbacks record into
 * fixture members that the tests compare. Text and keys are handed to engine.input() and take
 * effect in the frame that Step runs. Pointer positions are window pixels on a 1920 by 1080 screen
 * unless a test resizes it, so a centred widget has its middle at (960, 540).
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "UiFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::UiFixture;

namespace {

// Two buttons share one centre, and the 400 by 200 one lies wholly inside the 600 by 300 one
// beneath it. A press that leaks through the upper button therefore shows up in clicksUnder.
struct Buttons : UiFixture {
    Button* button = nullptr;
    Button* under = nullptr;
    int clicks = 0, presses = 0, releases = 0, clicksUnder = 0;
    void SetUp() override {
        UiFixture::SetUp();
        under = ui::CreateButton(canvas, "under", ui::kCentre, {0, 0}, {600, 300}, "under");
        under->onClick.push_back([this] { ++clicksUnder; });
        button = ui::CreateButton(canvas, "play", ui::kCentre, {0, 0}, {400, 200}, "PLAY");
        button->onClick.push_back([this] { ++clicks; });
        button->onPress.push_back([this] { ++presses; });
        button->onRelease.push_back([this] { ++releases; });
    }
    // Finds the first command whose text equals the label and returns null when it is not drawn.
    // The pointer leads into the current draw list, so tests look the label up again after a frame
    // rather than keep it.
    const DrawCommand* CommandFor(const std::string& label) {
        for (const DrawCommand& c : ui.drawList().commands)
            if (c.text == label) return &c;
        return nullptr;
    }
};

TEST_F(Buttons, AGreyedButtonLooksGreyedAndSwallowsClicks) {
    button->SetInteractable(false);
    Click(button->object());
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(clicksUnder, 0);  // not passed to what lies under it
    // The direct call must respect the interactable flag as well as the pointer path does.
    button->Click();
    EXPECT_EQ(clicks, 0);
    const DrawCommand* label = CommandFor("PLAY");
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->color.a, 1.0f);
    EXPECT_LT(label->color.r, 1.0f);

    button->SetInteractable(true);
    Click(button->object());
    EXPECT_EQ(clicks, 1);
    ASSERT_NE(CommandFor("PLAY"), nullptr);
    // Exact white shows that greying is a tint applied while drawing, not a change that stays in
    // the label's colour.
    EXPECT_EQ(CommandFor("PLAY")->color, Vec4(1.0f));
}

// A click needs press and release on the button, while each press is paired with exactly one
// release however it ends. The running totals of releases are 1 after the drag off, 2 after the
// full click and 3 after the deactivation.
TEST_F(Buttons, ClickNeedsTheReleaseOverTheButtonButEveryPressIsReleased) {
    const Vec2 centre = Centre(RectOf(button->object()));
    Press(centre);
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(button->pressed());
    // Press feedback: darker and a little smaller while held.
    EXPECT_LT(CommandFor("PLAY")->color.r, 1.0f);
    EXPECT_LT(RectOf(button->object()).w, 400.0f);
    // This point is outside both buttons: the larger one spans x 660 to 1260 and y 390 to 690.
    Move({100, 100});
    EXPECT_FLOAT_EQ(RectOf(button->object()).w, 400.0f);  // dragged off: looks released
    Release({100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(releases, 1);
    Click(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(releases, 2);
    // A button going away while held is released, not clicked.
    Press(centre);
    // The button vanishes between press and release, so its release must be reported exactly once,
    // whichever of the two steps triggers it.
    button->object()->SetActive(false);
    Release(centre);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(clicks, 1);
}

// The first click must run all three operations although the second one empties the list while it
// is being run, so the running closures have to outlive the clear. The second click finds an empty
// list and adds nothing.
TEST_F(Buttons, OperationsRunInOrderAndMayRebindTheList) {
    std::vector<int> order;
    button->onClick = {[&] { order.push_back(1); },
                       [&] {
                           order.push_back(2);
                           button->onClick.clear();
                       },
                       [&] { order.push_back(3); }};
    Click(button->object());
    Click(button->object());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(Buttons, APressAndReleaseWithinOneFrameStillClicks) {
    const Vec2 centre = Centre(RectOf(button->object()));
    // Both events arrive before a single Step. Input that only looked at the button's state at the
    // end of a frame would miss the click.
    engine.input().PointerPressed(centre);
    engine.input().PointerReleased(centre);
    Step();
    EXPECT_EQ(clicks, 1);
}

struct Sliders : UiFixture {
    Slider* slider = nullptr;
    std::vector<float> changes;
    void SetUp() override {
        UiFixture::SetUp();
        // 1000 units wide from window x 460 to 1460.
        slider = ui::CreateSlider(canvas, "volume", ui::kCentre, {0, 0}, {1000, 40});
        slider->onValueChanged.push_back([this](float v) { changes.push_back(v); });
    }
};

TEST_F(Sliders, PressAndDragMapTheRectangleToZeroToOne) {
    struct Case {
        float x, value;
    };
    // The press takes hold of the slider at its left edge. From then on the moves at y 700 still
    // drag it, although its rectangle only covers y 520 to 560.
    Press({460, 540});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The value is (x - 460) / 1000 clamped to 0..1: 1210 gives 0.75, 1900 would give 1.44 and
    // stops at 1, and 0 would give -0.46 and stops at 0.
    for (Case c : {Case{960, 0.5f}, Case{1210, 0.75f}, Case{1460, 1.0f}, Case{1900, 1.0f},
                   Case{0, 0.0f}, Case{560, 0.1f}}) {
        SCOPED_TRACE(c.x);
        Move({c.x, 700});  // leaving the rectangle vertically does not matter
        EXPECT_NEAR(slider->value(), c.value, 1e-5f);
    }
    Release({560, 700});
    EXPECT_NEAR(changes.back(), 0.1f, 1e-5f);
    // The fill reaches the value and the handle sits at it.
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.1f, 1e-5f);
    EXPECT_NEAR(slider->handleRect->anchorMin.x, 0.1f, 1e-5f);
    // After the release, moving the mouse changes nothing.
    Move({1400, 540});
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
}

// A held slider that moves between drags maps the pointer against its new place, with or
// without a draw list: a drag places the held widget alone, down its parents (a scaled,
// offset panel inside a canvas within the canvas), and must agree with a whole layout.
TEST_F(Sliders, AHeldSliderThatMovesMapsDragsToItsNewPlace) {
    // The panel's x scale of 0.5 makes the nested slider's 1000 units cover 500 window pixels, so
    // its mapping only works if the scales and offsets of its parents are applied.
    SceneObject* inner = ui::CreateRect(canvas, "inner", ui::kBottomLeft, {900, 500}, {1600, 800});
    inner->AddComponent<Canvas>();
    SceneObject* panel = ui::CreateRect(inner, "panel", ui::kCentre, {-100, 50}, {1200, 600});
    panel->SetLocalScale({0.5f, 0.8f, 1.0f});
    Slider* nested = ui::CreateSlider(panel, "nested", ui::kCentre, {40, 0}, {1000, 40});
    for (bool drawList : {true, false})
        for (Slider* s : {slider, nested}) {
            SCOPED_TRACE(std::string(drawList ? "draw list, " : "no draw list, ") +
                         s->object()->name());
            ui.SetDrawListWanted(drawList);
            // The nested slider is moved through its panel, so its new place comes from a parent
            // and not from its own transform.
            SceneObject* moved = s == slider ? s->object() : panel;
            const Vec3 home = moved->localPosition();
            const UIRect before = RectOf(s->object());
            Press(Centre(before));
            EXPECT_NEAR(s->value(), 0.5f, 1e-4f);
            moved->SetLocalPosition(home + Vec3(250, 0, 0));
            Step();
            const UIRect after = RectOf(s->object());
            // Without a real shift the value check below would prove nothing.
            ASSERT_GT(after.x, before.x + 1.0f);
            // A quarter along the new place. Mapped against the old place, the same point would
            // read (250 + 250) / 1000 = 0.5 on the plain slider and (250 + 125) / 500 = 0.75 on
            // the nested one.
            const Vec2 at{after.x + 0.25f * after.w, after.y};
            Move(at);
            EXPECT_NEAR(s->value(), 0.25f, 1e-4f);
            Release(at);
            moved->SetLocalPosition(home);
        }
}

// 1.7 is clamped to 1 and notified, 1.0 is then no change, -3 is clamped to 0 and notified, and
// 0.5 is set silently. That leaves two entries in changes.
TEST_F(Sliders, ValuesAreClampedAndNotifiedOnlyOnChange) {
    slider->SetValue(1.7f);
    slider->SetValue(1.0f);
    slider->SetValue(-3.0f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    slider->interactable = false;
    Click({1460, 540});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(Sliders, VerticalSlidersRunUpwards) {
    slider->direction = Slider::Direction::BottomToTop;
    slider->object()->GetComponent<RectTransform>()->sizeDelta = {40, 1000};  // y 40 .. 1040
    // Window y grows downwards while the value grows upwards, so the value is (1040 - y) / 1000:
    // 1039 gives 0.001 and 290 gives 0.75.
    Press({960, 1039});
    EXPECT_NEAR(slider->value(), 0.001f, 1e-5f);
    Move({960, 290});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
}

struct Fields : UiFixture {
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> ended;
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject* o = ui::CreateImage(canvas, "teamId", ui::kCentre, {0, 0}, {300, 80}, Vec4(1));
        field = o->AddComponent<InputField>();
        shown = ui::CreateStretched(o, "Text")->AddComponent<Text>();
        field->textComponent = shown;
        field->onEndEdit.push_back([this](const std::string& s) { ended.push_back(s); });
    }
    void Type(const std::string& s) {
        engine.input().TextEntered(s);
        Step();
    }
    // Press and release each get a frame of their own, so the key is up again before the next
    // input.
    void Key(std::int32_t k) {
        engine.input().KeyPressed(k);
        Step();
        engine.input().KeyReleased(k);
        Step();
    }
};

// Text typed before the field has focus is dropped, not kept for later: the final "12" comes only
// from "1" and "2é" with the last character erased.
TEST_F(Fields, ClickTypeEditAndEnterEndTheEdit) {
    Type("12");
    EXPECT_EQ(field->text, "");  // not focused yet
    Click(field->object());
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(engine.input().textFocus());
    Type("1");
    Type("2é");
    Key(SDLK_BACKSPACE);  // removes the whole two-byte character
    EXPECT_EQ(field->text, "12");
    // Only the first two characters are compared while the field has focus, as the shown text may
    // hold more than the value. Once the edit ends, the two must be equal.
    EXPECT_EQ(shown->text.substr(0, 2), "12");
    Key(SDLK_RETURN);
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(engine.input().textFocus());
    EXPECT_EQ(ended, (std::vector<std::string>{"12"}));
    EXPECT_EQ(shown->text, "12");
}

TEST_F(Fields, NumbersOnlyLimitsAndAPressElsewhereEndTheEdit) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 3;
    Click(field->object());
    // The minus, 4 and 2 are accepted and the letter is skipped, which fills the limit of three,
    // so 7 and 9 no longer fit. The limit counts accepted characters, including the sign; counted
    // on the raw input it would leave "-4".
    Type("-4a2 7 9");
    EXPECT_EQ(field->text, "-42");
    Click({50, 50});
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, (std::vector<std::string>{"-42"}));
}

struct Panels : UiFixture {
    SceneObject* object = nullptr;
    PanelAnimator* panel = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        object = ui::CreateImage(canvas, "pause", ui::kCentre, {0, 0}, {800, 600}, Vec4(1));
        panel = object->AddComponent<PanelAnimator>();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Step();
    }
    // Takes the first command, which is the panel's own image as nothing else is on the canvas. An
    // empty draw list reads as 0, fully transparent.
    float DrawnAlpha() {
        for (const DrawCommand& c : ui.drawList().commands) return c.color.a;
        return 0.0f;
    }
};

TEST_F(Panels, ShowAndHidePlayAndHideEndsInvisible) {
    Step();
    EXPECT_EQ(panel->state(), PanelAnimator::State::Showing);  // activation plays the show
    EXPECT_EQ(panel->CurrentClipName(), kShowTrigger);
    Run(0.5);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Shown);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f);
    EXPECT_NEAR(RectOf(object).w, 800.0f, 0.01f);

    panel->SetTrigger(kHideTrigger);
    Step();
    EXPECT_EQ(panel->CurrentClipName(), kHideTrigger);
    EXPECT_LT(RectOf(object).w, 800.0f);  // shrinking
    Run(0.5);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Hidden);
    EXPECT_TRUE(ui.drawList().commands.empty());
    EXPECT_TRUE(object->activeSelf());  // the panel manager deactivates it later
}

TEST_F(Panels, HideThenShowInOneFrameEndsShownAndPanelsAnimateWhilePaused) {
    Run(0.5);
    // With the game's time scale at zero, the panel can only reach its end states if it animates
    // on unscaled time.
    engine.time().scale = 0.0;
    // Both triggers are set before a frame runs, and the later one must decide the final state.
    panel->SetTrigger(kHideTrigger);
    panel->SetTrigger(kShowTrigger);
    Run(0.5);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Shown);
    panel->SetTrigger(kHideTrigger);
    Run(0.5);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Hidden);
}

TEST_F(Panels, ReactivationShowsAgainAndUnknownTriggersAreLogged) {
    panel->SetTrigger(kHideTrigger);
    Run(0.5);
    // Switching the object off and on must replay the show without a trigger, even from the hidden
    // state.
    object->SetActive(false);
    object->SetActive(true);
    Run(0.5);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Shown);
    EXPECT_FLOAT_EQ(DrawnAlpha(), 1.0f);
    // The capture starts after the animations, so the one line counted comes from the unknown
    // trigger.
    LogCapture log;
    panel->SetTrigger("wobble");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(panel->state(), PanelAnimator::State::Shown);
}

struct DrawOrder : UiFixture {};

// Layout remembers which of a node's components it reads; every change of the node's parts
// must show on the next frame: a part added, disabled, destroyed, a button added late.
TEST_F(DrawOrder, ANodesPartsChangingShowOnTheNextFrame) {
    SceneObject* node = ui::CreateRect(canvas, "node", ui::kCentre, {0, 0}, {200, 100});
    // Flattens the draw list to short names in drawing order. Whatever is not text is listed as
    // "rect".
    auto drawn = [&] {
        std::vector<std::string> seen;
        for (const DrawCommand& c : ui.drawList().commands)
            seen.push_back(c.kind == DrawCommand::Kind::Text ? c.text : "rect");
        return seen;
    };
    Step();
    EXPECT_TRUE(drawn().empty());
    auto* image = node->AddComponent<Image>();
    Text* label = node->AddComponent<Text>();
    label->text = "label";
    Step();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"rect", "label"}));
    image->SetEnabled(false);
    Step();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"label"}));
    image->SetEnabled(true);
    node->DestroyComponent(label);
    Step();
    // A destroyed part is given two frames to vanish, one more than the other changes get.
    Step();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"rect"}));
    int clicks = 0;
    node->AddComponent<Button>()->onClick.push_back([&] { ++clicks; });
    Step();
    Click({960, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DrawOrder, ParentsBeforeChildrenImagesBeforeTextAndCanvasesBySortOrder) {
    SceneObject* top = ui::CreateCanvas(*engine.scene(), "overlay");
    top->GetComponent<Canvas>()->sortOrder = 5;
    ui::CreateText(top, "t", ui::kCentre, {0, 0}, {100, 100}, "top", 20);
    SceneObject* box = ui::CreateImage(canvas, "box", ui::kCentre, {0, 0}, {100, 100}, Vec4(1));
    box->AddComponent<Text>()->text = "box";
    // The mask clips the children only, so the box's own rect and text are drawn before the push
    // and "inner" sits between push and pop.
    box->AddComponent<RectMask>();
    ui::CreateText(box, "inner", ui::kCentre, {0, 0}, {50, 50}, "inner", 20);
    SetScreen(960, 540);  // canvas scale 0.5
    Step();
    std::vector<std::string> seen;
    for (const DrawCommand& c : ui.drawList().commands) {
        switch (c.kind) {
            case DrawCommand::Kind::Rect:
                seen.push_back("rect");
                break;
            case DrawCommand::Kind::Text:
                seen.push_back(c.text);
                break;
            case DrawCommand::Kind::PushClip:
                seen.push_back("push");
                break;
            case DrawCommand::Kind::PopClip:
                seen.push_back("pop");
                break;
            default:
                seen.push_back("other");
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"rect", "box", "push", "inner", "pop", "top"}));
    // The last command is the overlay's "top", whose size of 20 canvas units is drawn as 20 * 0.5
    // = 10 window pixels.
    EXPECT_FLOAT_EQ(ui.drawList().commands.back().fontSize, 10.0f);
}

}  // namespace
