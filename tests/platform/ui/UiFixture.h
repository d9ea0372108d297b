#pragma once
// A live scene with a 1920x1080 canvas, the UI system and helpers to press and release.

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UISystem.h"

namespace platform::testing {

struct UiFixture : ::testing::Test {
    Engine engine;
    UISystem ui{engine};
    SceneObject* canvas = nullptr;

    void SetUp() override {
        engine.RegisterScene(0, "UI", [](Scene&) {});
        engine.LoadScene(0);
        canvas = ui::CreateCanvas(*engine.scene(), "Canvas");
        SetScreen(1920, 1080);
    }
    void SetScreen(float w, float h) { engine.input().SetScreenSize({w, h}); }
    UIRect RectOf(const SceneObject* o) {
        auto r = ui.ScreenRectOf(*o);
        EXPECT_TRUE(r.has_value()) << o->name() << " is not laid out";
        return r.value_or(UIRect{});
    }
    static Vec2 Centre(const UIRect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }
    // One frame of 1/60 s; input fed before it counts for it.
    void Step(double dt = 1.0 / 60) {
        engine.Frame(dt);
        engine.input().BeginFrame();
    }
    void Press(Vec2 p) {
        engine.input().PointerPressed(p);
        Step();
    }
    void Move(Vec2 p) {
        engine.input().PointerMoved(p);
        Step();
    }
    void Release(Vec2 p) {
        engine.input().PointerReleased(p);
        Step();
    }
    void Click(Vec2 p) {
        Press(p);
        Release(p);
    }
    void Click(const SceneObject* o) { Click(Centre(RectOf(o))); }
};

}  // namespace platform::testing
