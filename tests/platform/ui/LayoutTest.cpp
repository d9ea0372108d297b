#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIOverlay.h"

using namespace platform;
using platform::testing::UiFixture;

namespace {

void ExpectRect(const UIRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.w, w, 0.01f);
    EXPECT_NEAR(r.h, h, 0.01f);
}

bool Inside(const UIRect& r, float w, float h) {
    return r.x >= -0.01f && r.y >= -0.01f && r.x + r.w <= w + 0.01f && r.y + r.h <= h + 0.01f;
}

struct Layout : UiFixture {};

TEST_F(Layout, ReferenceAreaFitsEveryAspectAndCornerControlsFollowTheEdges) {
    // The whole authored 1920x1080 area, and a button hung from the bottom-right corner.
    SceneObject* full = ui::CreateRect(canvas, "full", ui::kCentre, {0, 0}, {1920, 1080});
    SceneObject* corner = ui::CreateRect(canvas, "corner", ui::kBottomRight, {-50, 50}, {200, 100});
    struct Window {
        float w, h;
    };
    for (Window win : {Window{1920, 1080}, Window{1280, 720}, Window{1440, 1080},
                       Window{2520, 1080}, Window{1024, 768}, Window{3440, 1440}}) {
        SCOPED_TRACE(::testing::Message() << win.w << "x" << win.h);
        SetScreen(win.w, win.h);
        const float s = std::min(win.w / 1920.0f, win.h / 1080.0f);
        const UIRect f = RectOf(full);
        EXPECT_TRUE(Inside(f, win.w, win.h));
        ExpectRect(f, (win.w - 1920 * s) / 2, (win.h - 1080 * s) / 2, 1920 * s, 1080 * s);
        const UIRect c = RectOf(corner);
        EXPECT_TRUE(Inside(c, win.w, win.h));
        ExpectRect(c, win.w - 250 * s, win.h - 150 * s, 200 * s, 100 * s);
    }
}

TEST_F(Layout, AnchorsPivotPositionAndNodeScaleCompose) {
    SceneObject* panel = ui::CreateStretched(canvas, "panel");
    panel->GetComponent<RectTransform>()->Stretch(100, 50, 100, 50);  // 1720 x 980
    SceneObject* child = ui::CreateRect(panel, "child", ui::kTopLeft, {20, -30}, {200, 100});
    ExpectRect(RectOf(panel), 100, 50, 1720, 980);
    // Top left of the panel (window 100, 50), moved right 20 and down 30.
    ExpectRect(RectOf(child), 120, 80, 200, 100);
    // Anchors spanning half the panel's width with a negative size delta.
    RectTransform* half = ui::CreateStretched(panel, "half")->GetComponent<RectTransform>();
    half->anchorMin = {0.5f, 0.0f};
    half->sizeDelta = {-60, 0};
    ExpectRect(RectOf(half->object()), 100 + 860 + 30, 50, 800, 980);
    // Scaling the panel by 2 about its centre scales the child about that centre too.
    panel->SetLocalScale({2, 2, 1});
    const float cx = 960, cy = 540;
    ExpectRect(RectOf(child), cx + (120 - cx) * 2, cy + (80 - cy) * 2, 400, 200);
    // Moving the node moves the element: its anchored position is the node's position.
    panel->SetLocalScale({1, 1, 1});
    child->SetLocalPosition({20, -130, 0});
    ExpectRect(RectOf(child), 120, 180, 200, 100);
    EXPECT_EQ(child->GetComponent<RectTransform>()->anchoredPosition(), Vec2(20, -130));
}

TEST_F(Layout, InactiveObjectsAndOtherCanvasesAreLaidOutOnlyWhileActive) {
    SceneObject* a = ui::CreateRect(canvas, "a", ui::kCentre, {0, 0}, {10, 10});
    a->SetActive(false);
    EXPECT_FALSE(ui.ScreenRectOf(*a).has_value());
    a->SetActive(true);
    EXPECT_TRUE(ui.ScreenRectOf(*a).has_value());
    canvas->SetActive(false);
    EXPECT_FALSE(ui.ScreenRectOf(*a).has_value());
}

struct HitTest : UiFixture {
    int clicksA = 0, clicksB = 0;
    Button* a = nullptr;
    Button* b = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        a = ui::CreateButton(canvas, "A", ui::kCentre, {0, 0}, {400, 200}, "A");
        b = ui::CreateButton(canvas, "B", ui::kCentre, {100, 0}, {400, 200}, "B");
        a->onClick.push_back([this] { ++clicksA; });
        b->onClick.push_back([this] { ++clicksB; });
    }
};

TEST_F(HitTest, TheLaterDrawnOfOverlappingWidgetsTakesThePressAlone) {
    const Vec2 overlap{960, 540};
    EXPECT_EQ(ui.HitTest(overlap), b->object());
    Click(overlap);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    // Left of B only A is there.
    Click({960 - 180, 540});
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);
    // Moving A after B in the hierarchy puts it on top.
    a->object()->SetParent(nullptr);
    a->object()->SetParent(canvas);
    Click(overlap);
    EXPECT_EQ(clicksA, 2);
    EXPECT_EQ(clicksB, 1);
}

TEST_F(HitTest, ImagesBlockLabelsLetThroughAndChildrenPassPressesToTheirButton) {
    const Vec2 p{960 + 250, 540};  // on B only
    // A label over the button (not a press target): the button still gets it.
    ui::CreateText(b->object(), "caption", ui::kCentre, {0, 0}, {400, 200}, "B", 30);
    EXPECT_EQ(ui.HitTest(p), b->object());
    // An icon image inside the button: the press goes up to the button.
    ui::CreateImage(b->object(), "icon", ui::kCentre, {0, 0}, {400, 200}, Vec4(1));
    EXPECT_EQ(ui.HitTest(p), b->object());
    Click(p);
    EXPECT_EQ(clicksB, 1);
    // A sibling image drawn over both (a panel's background) stops presses.
    SceneObject* cover =
        ui::CreateImage(canvas, "cover", ui::kCentre, {0, 0}, {1920, 1080}, Vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(ui.HitTest(p), nullptr);
    Click(p);
    EXPECT_EQ(clicksB, 1);
    // Not a press target any more: presses go through again.
    cover->GetComponent<Image>()->raycastTarget = false;
    Click(p);
    EXPECT_EQ(clicksB, 2);
}

TEST_F(HitTest, AHiddenPanelNeitherDrawsNorTakesPresses) {
    SceneObject* panelObject = ui::CreateStretched(canvas, "panel");
    auto* panel = panelObject->AddComponent<PanelAnimator>();
    Button* onPanel = ui::CreateButton(panelObject, "C", ui::kCentre, {0, 0}, {400, 200}, "C");
    int clicksC = 0;
    onPanel->onClick.push_back([&] { ++clicksC; });
    panel->Snap(true);
    Click({960, 540});
    EXPECT_EQ(clicksC, 1);
    panel->SetTrigger(kHideTrigger);
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(panel->state(), PanelAnimator::State::Hidden);
    Click({960, 540});
    EXPECT_EQ(clicksC, 1);
    EXPECT_EQ(clicksB, 1);  // B under the hidden panel gets it
    for (const DrawCommand& c : ui.drawList().commands) EXPECT_NE(c.text, "C");
}

TEST_F(HitTest, WithoutADrawListPressesAndHitTestsStillWork) {
    ui.SetDrawListWanted(false);  // as in headless runs
    Step();
    EXPECT_TRUE(ui.drawList().commands.empty());
    Click({960 + 250, 540});
    EXPECT_EQ(clicksB, 1);
    ASSERT_TRUE(ui.HitTest({960 + 250, 540}));
    EXPECT_TRUE(ui.ScreenRectOf(*b->object()).has_value());
    ui.SetDrawListWanted(true);
    Step();
    EXPECT_FALSE(ui.drawList().commands.empty());
}

// Frames without presses skip the layout; a press must still find a widget where it is now, not
// where the last press saw it.
TEST_F(HitTest, AWidgetMovedOnFramesWithoutInputTakesThePressWhereItIsNow) {
    ui.SetDrawListWanted(false);
    Click({960 + 250, 540});
    EXPECT_EQ(clicksB, 1);
    b->object()->SetLocalPosition({-600, 300, 0});
    for (int i = 0; i < 3; ++i) Step();
    Click({960 + 250, 540});  // where B was: nothing there now
    EXPECT_EQ(clicksB, 1);
    Click({960 - 600, 540 - 300});
    EXPECT_EQ(clicksB, 2);
    EXPECT_EQ(clicksA, 0);
}

TEST_F(HitTest, TwoFingersHoldAndClickDifferentButtons) {
    int pressesA = 0, releasesA = 0;
    a->onPress.push_back([&] { ++pressesA; });
    a->onRelease.push_back([&] { ++releasesA; });
    const Vec2 onA{960 - 180, 540}, onB{960 + 250, 540};
    engine.input().FingerDown(7, onA);
    Step();
    engine.input().FingerDown(8, onB);
    Step();
    engine.input().FingerUp(8, onB);
    Step();
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(pressesA, 1);
    EXPECT_EQ(releasesA, 0);
    EXPECT_TRUE(a->pressed());
    // A second finger on a held button is ignored; lifting the first releases and clicks.
    engine.input().FingerDown(9, onA);
    Step();
    engine.input().FingerUp(9, onA);
    Step();
    EXPECT_EQ(clicksA, 0);
    engine.input().FingerUp(7, onA);
    Step();
    EXPECT_EQ(releasesA, 1);
    EXPECT_EQ(clicksA, 1);
}

}  // namespace

namespace {

// A stand-in for the desktop ad: draws one rectangle and, while up, takes every press.
struct FakeAd : UIOverlay {
    bool up = true;
    int presses = 0, releases = 0;
    bool OverlayActive() const override { return up; }
    void AppendDraw(DrawList& out, Vec2 window) const override {
        DrawCommand c;
        c.rect = UIRect{0, 0, window.x, window.y};
        c.text = "ad";
        out.commands.push_back(c);
    }
    void OverlayPointerDown(Vec2) override { ++presses; }
    void OverlayPointerUp(Vec2) override { ++releases; }
};

TEST_F(HitTest, AnActiveOverlayDrawsOnTopAndTakesEveryPress) {
    FakeAd ad;
    ui.AddOverlay(&ad);
    Click({960, 540});
    EXPECT_EQ(clicksB, 0);
    EXPECT_EQ(ad.presses, 1);
    EXPECT_EQ(ad.releases, 1);
    ASSERT_FALSE(ui.drawList().commands.empty());
    EXPECT_EQ(ui.drawList().commands.back().text, "ad");
    ad.up = false;
    Click({960, 540});
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(ad.presses, 1);
    ui.RemoveOverlay(&ad);
}

}  // namespace
