// The draw list is rebuilt only when something it is made from changed, and then always.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::UiFixture;

namespace {

// A settled scene for the redraw checks: a panel with an image and a label, and a button that
// hangs from the canvas rather than the panel. That keeps the button hittable while the panel is
// scaled, clipped or hidden. The raw pointers refer to components owned by the scene objects.
struct Redraw : UiFixture {
    SceneObject* panel = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
    PanelAnimator* animator = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        panel = ui::CreateRect(canvas, "panel", ui::kCentre, {0, 0}, {1200, 700});
        panel->AddComponent<Image>()->color = {0.1f, 0.1f, 0.2f, 0.9f};
        animator = panel->AddComponent<PanelAnimator>();
        animator->Snap(true);
        // Pure red, which no other element here uses, so the safe area test can pick this image's
        // draw command out by colour.
        image = ui::CreateImage(panel, "image", ui::kTopLeft, {200, -150}, {300, 200}, {1, 0, 0, 1})
                    ->GetComponent<Image>();
        label = ui::CreateText(panel, "label", ui::kCentre, {0, 0}, {600, 100}, "KICK OFF", 48)
                    ->GetComponent<Text>();
        button = ui::CreateButton(canvas, "go", ui::kBottomRight, {-150, 100}, {240, 110}, "GO");
        // Lets the new objects reach the draw list before a test takes its first copy or revision.
        Step();
        Step();
    }
};

TEST_F(Redraw, FramesWithNothingChangedKeepTheDrawListAsALayoutWouldMakeIt) {
    const std::uint64_t revision = ui.drawList().revision;
    const std::uint64_t rebuilds = ui.rebuilds();
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(ui.drawList().revision, revision);
    EXPECT_EQ(ui.rebuilds(), rebuilds);
    // A copy, since Rebuild replaces the list it is compared with.
    const DrawList kept = ui.drawList();
    ui.Rebuild();
    EXPECT_EQ(ui.drawList(), kept);
    // The contents are equal yet the revision differs: comparing two lists leaves the revision
    // out, and each forced rebuild gives a new one.
    EXPECT_NE(ui.drawList().revision, revision);
}

// One row of the table below: what names the row in a failure message, and apply makes the edit on
// the running fixture.
struct Change {
    const char* what;
    std::function<void(Redraw&)> apply;
};

// The rows run in order on one scene and their effects add up, so a row may rely on earlier ones:
// active again needs inactive, let go needs held. A new row must change the state the rows before
// it have left, or the list would come out the same and the row would fail.
TEST_F(Redraw, EveryChangeThatShowsRebuildsTheDrawList) {
    // Filled in by the "child added" and "another canvas" rows and used by later ones, which is
    // why those lambdas capture by reference. Once the "destroyed" row has run, added must not be
    // used again.
    SceneObject* added = nullptr;
    SceneObject* second = nullptr;
    const Change changes[] = {
        {"text", [](Redraw& t) { t.label->text = "GOAL!"; }},
        {"text colour",
         [](Redraw& t) {
             t.label->color = {1, 1, 0, 1};
         }},
        {"font size", [](Redraw& t) { t.label->fontSize = 40; }},
        {"bold", [](Redraw& t) { t.label->bold = true; }},
        {"alignment", [](Redraw& t) { t.label->alignment = TextAlign::Left; }},
        {"image colour",
         [](Redraw& t) {
             t.image->color = {0, 1, 0, 1};
         }},
        {"sprite",
         [](Redraw& t) {
             t.image->sprite.texture = Texture::Solid({1, 1, 1, 1});
         }},
        {"sprite area",
         [](Redraw& t) {
             // The texture is solid white from the row before, so this need not alter a pixel;
             // what counts is that the draw commands differ.
             t.image->sprite.uv = {0, 0, 0.5f, 1};
         }},
        {"corner radius", [](Redraw& t) { t.image->cornerRadius = 12; }},
        {"size",
         [](Redraw& t) {
             t.image->object()->GetComponent<RectTransform>()->sizeDelta = {320, 200};
         }},
        {"anchors",
         [](Redraw& t) {
             t.image->object()->GetComponent<RectTransform>()->anchorMin = {0, 0};
         }},
        {"position",
         [](Redraw& t) {
             t.image->object()->GetComponent<RectTransform>()->SetAnchoredPosition({250, -150});
         }},
        {"scale",
         [](Redraw& t) {
             t.panel->SetLocalScale({0.9f, 0.9f, 1});
         }},
        {"made inactive", [](Redraw& t) { t.image->object()->SetActive(false); }},
        {"made active again", [](Redraw& t) { t.image->object()->SetActive(true); }},
        {"component disabled", [](Redraw& t) { t.image->SetEnabled(false); }},
        {"component enabled again", [](Redraw& t) { t.image->SetEnabled(true); }},
        {"child added",
         [&](Redraw& t) {
             added =
                 ui::CreateImage(t.panel, "added", ui::kCentre, {0, 200}, {50, 50}, {1, 1, 1, 1});
         }},
        {"component added",
         [&](Redraw&) {
             Text* text = added->AddComponent<Text>();
             text->text = "NEW";
         }},
        {"re-parented", [&](Redraw& t) { added->SetParent(t.button->object()); }},
        {"destroyed", [&](Redraw& t) { t.engine.scene()->Destroy(added); }},
        {"clip added", [](Redraw& t) { t.panel->AddComponent<RectMask>(); }},
        {"window size", [](Redraw& t) { t.SetScreen(1280, 720); }},
        {"button held",
         [](Redraw& t) { t.engine.input().PointerPressed(Centre(t.RectOf(t.button->object()))); }},
        {"button let go",
         [](Redraw& t) { t.engine.input().PointerReleased(Centre(t.RectOf(t.button->object()))); }},
        {"button greyed", [](Redraw& t) { t.button->interactable = false; }},
        {"panel hiding", [](Redraw& t) { t.animator->SetTrigger(kHideTrigger); }},
        {"panel shown", [](Redraw& t) { t.animator->Snap(true); }},
        {"another canvas",
         [&](Redraw& t) {
             // The veil sits at the centre of the window, well away from the button, so the hit
             // test after each row still finds the button under this newer canvas.
             second = ui::CreateCanvas(*t.engine.scene(), "top");
             ui::CreateImage(second, "veil", ui::kCentre, {0, 0}, {100, 100}, {0, 0, 0, 0.5f});
         }},
        {"canvas order", [&](Redraw&) { second->GetComponent<Canvas>()->sortOrder = -1; }},
        {"canvas reference size",
         [&](Redraw&) {
             // The window is 1280x720 by now. Against a 1920x1080 reference the 100-unit veil is
             // about 66.7 pixels wide; against this one it is 100, so the change shows.
             second->GetComponent<Canvas>()->referenceResolution = {1280, 720};
         }},
        {"canvas made inactive", [&](Redraw&) { second->SetActive(false); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const DrawList before = ui.drawList();
        c.apply(*this);
        Step();
        Step();  // a destruction takes effect at the end of the frame
        const DrawList after = ui.drawList();
        // Guards the table itself: a row without a visible effect would prove nothing about
        // redrawing.
        EXPECT_NE(after, before) << "the change does not show";
        // Checked apart from the contents because the comparison above does not cover the
        // revision.
        EXPECT_NE(after.revision, before.revision);
        ui.Rebuild();
        // A forced rebuild must give the same list, which catches one that was redrawn but from
        // partly stale layout.
        EXPECT_EQ(ui.drawList(), after) << "the list is not what a layout makes now";
        // A rebuilt list leaves hit tests and the places pilots read where the picture is.
        EXPECT_EQ(ui.HitTest(Centre(RectOf(button->object()))), button->object());
    }
}

TEST_F(Redraw, TheSafeAreaFollowsAPanelMovedBetweenUnchangedFrames) {
    // The match view's safe area is the window less rectangles the UI lays out: after frames
    // that kept their draw list, a panel moved reads where it is drawn.
    for (int i = 0; i < 3; ++i) Step();
    image->object()->GetComponent<RectTransform>()->sizeDelta = {500, 260};
    // Asked before any frame has run since the resize, so the answer has to come from a fresh
    // layout and not from the last one drawn.
    const auto rects = ui.ScreenRectsOf({image->object()});
    ASSERT_TRUE(rects[0].has_value());
    Step();
    // Points into the draw list, so no frame or rebuild may come between the search and the
    // checks.
    const DrawCommand* drawn = nullptr;
    for (const DrawCommand& c : ui.drawList().commands)
        if (c.kind == DrawCommand::Kind::Rect && c.color == Vec4(1, 0, 0, 1)) drawn = &c;
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->rect, *rects[0]);
    EXPECT_NEAR(rects[0]->w, 500.0f, 0.01f);
}

}  // namespace
