// The game scene's menu buttons lead where a person expects them to.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "game/TeamDataObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "vocabulary/UiIds.h"

namespace football {
namespace {

class MenuFlow : public testing::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Load();
    }
    // Looks the button up by object name below the panel's own object, not across the whole scene.
    // A missing child and a child without a Button both give null, so callers assert before they
    // click.
    platform::Button* ButtonOn(int panel, const char* name) {
        platform::SceneObject* o = gui->panelAnimators[panel]->object()->FindChild(name);
        return o ? o->GetComponent<platform::Button>() : nullptr;
    }
};

TEST_F(MenuFlow, FriendlyButtonOpensTheFriendlyScreenWithBothTeamsShown) {
    // Two different ids are set before the panel opens, so a screen that showed one team twice
    // could not match both name checks below.
    game->QuickMatchHomeTeamID = 4;
    game->QuickMatchAwayTeamID = 9;
    gui->EnablePanel(uiid::kModeMenu);
    platform::Button* friendly = ButtonOn(uiid::kModeMenu, "QuickMatchButton");
    ASSERT_NE(friendly, nullptr);
    friendly->Click();
    EXPECT_TRUE(PanelOpen(uiid::kFriendly));
    EXPECT_FALSE(PanelOpen(uiid::kModeMenu));
    EXPECT_EQ(Label(uiid::kLabelFriendlyHomeName), game->Team(4)->TeamName);
    EXPECT_EQ(Label(uiid::kLabelFriendlyAwayName), game->Team(9)->TeamName);
    EXPECT_FALSE(Label(uiid::kLabelFriendlyAwaySquad).empty());
}

}  // namespace
}  // namespace football
