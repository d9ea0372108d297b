// The HUD markers that follow the sliders, and the minimap dots.
#include <gtest/gtest.h>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "ui/ArrowSizeController.h"
#include "ui/FieldPointController.h"
#include "ui/MiniFieldObject.h"

using namespace platform;
using namespace football;

namespace {

constexpr double kFrame = 1.0 / 60;

// Puts one of each marker on a canvas, with the pointers the tests need to move the sliders and
// the footballer and then read the result.
struct Hud : ::testing::Test {
    Engine engine;
    Slider* spread = nullptr;
    Slider* forward = nullptr;
    Slider* arrowInput = nullptr;
    FieldPointController* marker = nullptr;
    ArrowSizeController* arrow = nullptr;
    MatchController* mc = nullptr;
    SceneObject* footballer = nullptr;
    MiniFieldObject* dot = nullptr;

    void SetUp() override {
        engine.RegisterScene(0, "Hud", [this](Scene& s) {
            mc = s.CreateObject("MatchController")->AddComponent<MatchController>();
            mc->SetEnabled(false);  // only its PlayingMatch flag is read here
            footballer = s.CreateObject("Footballer");
            SceneObject* canvas = ui::CreateCanvas(s, "Canvas");
            spread = ui::CreateSlider(canvas, "Spread", ui::kCentre, {0, 0}, {300, 30});
            forward = ui::CreateSlider(canvas, "Forward", ui::kCentre, {0, 50}, {300, 30});
            arrowInput = ui::CreateSlider(canvas, "Arrow", ui::kCentre, {0, 100}, {300, 30});
            // The sliders are centred before the markers exist, so the first draw already uses 0.5
            // for each.
            for (Slider* sl : {spread, forward, arrowInput}) sl->SetValue(0.5f);
            SceneObject* m = ui::CreateRect(canvas, "Marker", ui::kCentre, {200, 100}, {20, 20});
            // The depth of 4 is set on purpose: a later check uses it to show that moving the
            // marker changes x and y only.
            m->SetLocalPosition({200.0f, 100.0f, 4.0f});
            marker = m->AddComponent<FieldPointController>();
            marker->slider = spread;
            marker->sliderForward = forward;
            SceneObject* a = ui::CreateRect(canvas, "ArrowShape", ui::kCentre, {0, 0}, {10, 40});
            arrow = a->AddComponent<ArrowSizeController>();
            arrow->slider = arrowInput;
            SceneObject* d = ui::CreateRect(canvas, "Dot", ui::kCentre, {7, 7}, {4, 4});
            dot = d->AddComponent<MiniFieldObject>();
            dot->TargetObjectTransform = footballer;
        });
        engine.LoadScene(0);
        engine.Frame(kFrame);  // first frame: markers record their start and draw once
        ASSERT_EQ(MatchController::instance, mc);
    }
    // Runs whole frames until the time is used up. The tests ask for 0.11 s where they need one
    // tick of 0.1 s to have passed.
    void Seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += kFrame) engine.Frame(kFrame);
    }
    Vec2 MarkerAt() const {
        return {marker->object()->localPosition().x, marker->object()->localPosition().y};
    }
    float ArrowWidth() const { return arrow->thisRect->sizeDelta.x; }
};

TEST(FieldPointFormula, SlidersSpreadAndShiftTheMarker) {
    struct Case {
        float s, f, x, y;
    };
    // From (200, 100): s moves x between 100 and 200 and y between 80 and 100; f shifts x
    // by -25 to +25.
    const Case cases[] = {
        {0.5f, 0.5f, 150.0f, 90.0f}, {0.0f, 0.0f, 75.0f, 80.0f},   {1.0f, 1.0f, 225.0f, 100.0f},
        {0.0f, 1.0f, 125.0f, 80.0f}, {1.0f, 0.0f, 175.0f, 100.0f},
    };
    for (const Case& c : cases) {
        const Vec2 p = FieldPointController::PositionFor(200.0f, 100.0f, c.s, c.f);
        EXPECT_FLOAT_EQ(p.x, c.x) << "s " << c.s << " f " << c.f;
        EXPECT_FLOAT_EQ(p.y, c.y) << "s " << c.s << " f " << c.f;
    }
    // A marker left of centre spreads towards the centre too.
    EXPECT_FLOAT_EQ(FieldPointController::PositionFor(-120.0f, -60.0f, 0.5f, 0.5f).x, -90.0f);
}

TEST_F(Hud, MarkerDrawsInItsFirstFrameThenEveryTenthOfASecond) {
    EXPECT_FLOAT_EQ(marker->initialX, 200.0f);
    EXPECT_FLOAT_EQ(marker->initialY, 100.0f);
    EXPECT_EQ(MarkerAt(), Vec2(150.0f, 90.0f));
    EXPECT_FLOAT_EQ(marker->object()->localPosition().z, 4.0f);

    spread->SetValue(1.0f);
    forward->SetValue(1.0f);
    // Half a tick interval: the sliders have moved but the marker still shows the old place. The
    // 0.06 s that follow bring the total to 0.11 s and the next draw.
    Seconds(0.05);
    EXPECT_EQ(MarkerAt(), Vec2(150.0f, 90.0f));
    Seconds(0.06);
    EXPECT_EQ(MarkerAt(), Vec2(225.0f, 100.0f));
    // The start stays the reference: moving back gives the same places again.
    spread->SetValue(0.5f);
    forward->SetValue(0.5f);
    Seconds(0.11);
    EXPECT_EQ(MarkerAt(), Vec2(150.0f, 90.0f));
}

// The width goes from 50 to 140 in a straight line, 50 + 90 * value: 0.5 gives 95, 0 gives 50 and
// 1 gives 140. The height keeps the 40 it was built with.
TEST_F(Hud, ArrowWidthFollowsItsSliderFromATenthOfASecondOn) {
    EXPECT_FLOAT_EQ(ArrowWidth(), 10.0f);  // not yet: the first update waits 0.1 s
    Seconds(0.11);
    EXPECT_FLOAT_EQ(ArrowWidth(), 95.0f);
    EXPECT_FLOAT_EQ(arrow->thisRect->sizeDelta.y, 40.0f);
    arrowInput->SetValue(0.0f);
    Seconds(0.11);
    EXPECT_FLOAT_EQ(ArrowWidth(), 50.0f);
    arrowInput->SetValue(1.0f);
    Seconds(0.11);
    EXPECT_FLOAT_EQ(ArrowWidth(), 140.0f);
}

// At scale 0 a whole second of frames brings no tick, though both sliders have moved. Once time
// runs again, one tick picks up the new values: spread 0 with forward still 0.5 puts the marker at
// (100, 80).
TEST_F(Hud, MarkersDoNotTickWhilePaused) {
    Seconds(0.11);
    engine.time().scale = 0.0;
    spread->SetValue(0.0f);
    arrowInput->SetValue(1.0f);
    Seconds(1.0);
    EXPECT_EQ(MarkerAt(), Vec2(150.0f, 90.0f));
    EXPECT_FLOAT_EQ(ArrowWidth(), 95.0f);
    engine.time().scale = 1.0;
    Seconds(0.11);
    EXPECT_EQ(MarkerAt(), Vec2(100.0f, 80.0f));
    EXPECT_FLOAT_EQ(ArrowWidth(), 140.0f);
}

TEST_F(Hud, MarkerWithoutItsSlidersIsLoggedAndStaysPut) {
    LogCapture log;
    SceneObject* o =
        ui::CreateRect(engine.scene()->Find("Canvas"), "Loose", ui::kCentre, {30, 40}, {10, 10});
    // Only one of the marker's two sliders is set, and that already counts as missing. The arrow
    // component next to it gets none.
    o->AddComponent<FieldPointController>()->slider = spread;
    o->AddComponent<ArrowSizeController>();
    // Long enough for several ticks, so a component that moved or resized anything without its
    // sliders would show it.
    Seconds(0.5);
    EXPECT_EQ(o->localPosition(), Vec3(30.0f, 40.0f, 0.0f));
    EXPECT_FLOAT_EQ(o->GetComponent<RectTransform>()->sizeDelta.x, 10.0f);
    EXPECT_TRUE(log.Contains("FieldPointController: 'Loose' has no slider; the marker stays put"));
    EXPECT_TRUE(
        log.Contains("ArrowSizeController: 'Loose' needs a slider and a layout "
                     "rectangle; the arrow keeps its size"));
}

// The dot copies its target while PlayingMatch is set, and needs only one frame to do so, unlike
// the markers with their tenth of a second.
TEST_F(Hud, MinimapDotMirrorsItsTargetOnlyWhilePlaying) {
    const Vec3 parked = dot->object()->localPosition();
    footballer->SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine.Frame(kFrame);
    EXPECT_EQ(dot->object()->localPosition(), parked);

    mc->PlayingMatch = true;
    engine.Frame(kFrame);
    const Vec3 centre = dot->object()->localPosition();
    // With the footballer at x = 0 and z = 0 the scaling drops out, so these are the bare offsets
    // of the mapping.
    EXPECT_FLOAT_EQ(centre.x, -0.9f);
    EXPECT_FLOAT_EQ(centre.y, 4.7f);
    EXPECT_FLOAT_EQ(centre.z, 3.3f);

    footballer->SetLocalPosition({60.0f, 1.0f, -41.0f});  // the away goal line, near touch line
    engine.Frame(kFrame);
    // The dot's x is 1.658 * 60 - 0.9 = 98.58. Its y comes from the footballer's z, not his
    // height: 4.7 - 1.56 * 41 = -59.26.
    EXPECT_NEAR(dot->object()->localPosition().x, 1.658f * 60.0f - 0.9f, 1e-4f);
    EXPECT_NEAR(dot->object()->localPosition().y, 4.7f - 1.56f * 41.0f, 1e-4f);

    mc->PlayingMatch = false;
    footballer->SetLocalPosition({0.0f, 1.0f, 0.0f});
    engine.Frame(kFrame);
    // When play stops the dot keeps its last place: it neither follows the footballer back to the
    // centre nor returns to where it was built.
    EXPECT_NEAR(dot->object()->localPosition().x, 1.658f * 60.0f - 0.9f, 1e-4f);
}

}  // namespace
