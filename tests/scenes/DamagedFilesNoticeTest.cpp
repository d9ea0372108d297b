#include "scenes/DamagedFilesNotice.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SetAsideFiles.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "scenes/TitleScene.h"

namespace football {
namespace {

// The title screen tells the player once about a file set aside at start, and OK closes it.
TEST(DamagedFilesNotice, TheTitleScreenShowsASetAsideFileOnceAndOkClosesIt) {
    platform::TakeSetAsideFiles();
    platform::RecordSetAsideFile(
        {"data/settings.json", "data/settings.json.damaged", "is not valid JSON"});
    platform::Engine engine(1);
    platform::TweenSystem tweens(engine);
    platform::UISystem ui(engine);
    engine.input().SetScreenSize({1280.0f, 720.0f});
    engine.RegisterScene(0, "Title", [](platform::Scene& s) { BuildTitleScene(s); });
    engine.LoadScene(0);
    for (int i = 0; i < 240; ++i) engine.Frame(1.0 / 60);  // the intro brings the buttons in
    platform::SceneObject* notice = engine.scene()->Find(kDamagedFilesNotice);
    ASSERT_NE(notice, nullptr);
    const auto* text = notice->FindChild("Text")->GetComponent<platform::Text>();
    EXPECT_EQ(text->text,
              "A damaged file was set aside and the game started afresh: settings.json (kept as "
              "settings.json.damaged)");
    const auto banner = ui.ScreenRectOf(*notice);
    ASSERT_TRUE(banner.has_value());
    // It covers none of the title's buttons that are shown.
    int checked = 0;
    for (const char* name : {"PlayButton", "SettingsButton", "MoreButton", "QuitButton"}) {
        platform::SceneObject* o = engine.scene()->Find(name);
        const auto button = o ? ui.ScreenRectOf(*o) : std::nullopt;
        if (!button) continue;
        ++checked;
        const bool apart = button->x >= banner->x + banner->w ||
                           banner->x >= button->x + button->w ||
                           button->y >= banner->y + banner->h || banner->y >= button->y + button->h;
        EXPECT_TRUE(apart) << name;
    }
    EXPECT_GE(checked, 3);
    notice->FindChild("OK")->GetComponent<platform::Button>()->Click();
    EXPECT_FALSE(notice->activeSelf());

    engine.LoadScene(0);  // back to the title: told once only
    engine.Frame(1.0 / 60);
    EXPECT_EQ(engine.scene()->Find(kDamagedFilesNotice), nullptr);
}

}  // namespace
}  // namespace football
