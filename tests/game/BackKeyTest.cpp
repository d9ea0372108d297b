// Escape (and a game controller's back buttons) on every screen of the game scene: the top
// dialog closes, else the screen goes one back, a match pauses, and a store overlay is closed
// before anything of the game sees the press.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "GameSceneFixture.h"
#include "platform/services/DesktopAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "scenes/TitleScene.h"
#include "services/AdsController.h"
#include "ui/BackNavigator.h"
#include "vocabulary/UiIds.h"

namespace football {
namespace {

class BackKey : public testing::GameSceneFixture {
  protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Load();
        Play(1.0);  // the main menu is up
    }
    void PressEscape() {
        engine.input().BeginFrame();
        engine.input().KeyPressed(SDLK_ESCAPE);
        engine.Frame(1.0 / 60);
        engine.input().BeginFrame();
        engine.input().KeyReleased(SDLK_ESCAPE);
        engine.Frame(1.0 / 60);
    }
    void PressPad(platform::PadButton button) {
        engine.input().GamepadConnected(0);
        engine.input().BeginFrame();
        engine.input().GamepadButtonChanged(0, button, true);
        engine.Frame(1.0 / 60);
        engine.input().BeginFrame();
        engine.input().GamepadButtonChanged(0, button, false);
        engine.Frame(1.0 / 60);
    }
    void Show(std::initializer_list<int> close, std::initializer_list<int> open) {
        for (int id : close) gui->DisablePanel(id);
        for (int id : open) gui->EnablePanel(id);
        Play(0.5);
    }
    // The panels listed as open, in opening order, leaving out the backdrop and the overlay that
    // lie under every menu.
    std::vector<int> Screens() const {
        std::vector<int> out;
        for (int id : gui->activePanels)
            if (id != uiid::kOverlay && id != uiid::kMenuBackdrop) out.push_back(id);
        return out;
    }
};

TEST_F(BackKey, EachMenuScreenGoesOneScreenBack) {
    struct Case {
        const char* screen;
        std::vector<int> open;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"mode menu", {uiid::kModeMenu}, {uiid::kMainMenu}},
        {"friendly", {uiid::kFriendly}, {uiid::kModeMenu}},
        {"tournament menu", {uiid::kTournamentMenu}, {uiid::kModeMenu}},
        {"debug tool", {uiid::kDebug}, {uiid::kMainMenu}},
        {"settings over the main menu", {uiid::kMainMenu, uiid::kSettings}, {uiid::kMainMenu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        gui->DisableActivePanels();
        Play(0.5);
        for (int id : c.open) gui->EnablePanel(id);
        Play(0.5);
        PressEscape();
        EXPECT_EQ(Screens(), c.after);
    }
}

TEST_F(BackKey, PreMatchGoesBackToTheTournamentView) {
    game->CurrentHomeTeamID = 0;
    game->CurrentAwayTeamID = 5;
    Show({uiid::kMainMenu}, {});
    game->PreMatch();
    Play(0.5);
    PressEscape();
    EXPECT_FALSE(PanelOpen(uiid::kPreMatch));
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
}

TEST_F(BackKey, MainMenuGoesBackToTheTitle) {
    PressEscape();
    ASSERT_NE(engine.scene(), nullptr);
    EXPECT_NE(engine.scene()->Find(kTitleLogicObject), nullptr);
}

TEST_F(BackKey, ResultCardAndTransitionTakeThePressWithoutActing) {
    Show({uiid::kMainMenu}, {uiid::kResult});
    PressEscape();
    EXPECT_TRUE(PanelOpen(uiid::kResult));
    gui->DisablePanel(uiid::kResult);
    gui->EnablePanel(uiid::kFriendly);
    gui->EnablePanel(uiid::kOverlay);  // reopened last: a transition is running
    gui->DisablePanel(uiid::kOverlay);
    gui->EnablePanel(uiid::kOverlay);
    Play(0.5);
    PressEscape();
    EXPECT_TRUE(PanelOpen(uiid::kFriendly));
}

TEST_F(BackKey, InAMatchBackPausesAndResumesAndClosesSettingsOverThePause) {
    Show({uiid::kMainMenu}, {uiid::kFriendly});
    game->QuickMatchOpen();
    game->StartQuickMatch();
    Play(20.0);
    ASSERT_TRUE(match->PlayingMatch);
    // B shoots during play: it is no back key there.
    PressPad(platform::PadButton::B);
    EXPECT_FALSE(PanelOpen(uiid::kPause));

    PressEscape();
    EXPECT_TRUE(PanelOpen(uiid::kPause));
    EXPECT_EQ(engine.time().scale, MatchController::kPausedTimeScale);
    gui->EnablePanel(uiid::kSettings);  // the pause panel's SETTINGS
    PressPad(platform::PadButton::Back);
    EXPECT_FALSE(PanelOpen(uiid::kSettings));
    EXPECT_TRUE(PanelOpen(uiid::kPause));
    PressEscape();
    EXPECT_FALSE(PanelOpen(uiid::kPause));
    EXPECT_EQ(engine.time().scale, MatchController::kPlayTimeScale);
}

// The controls (and their pause button) close for a goal's celebration: a pause button stays
// on the goal's banner, where a tap and Escape both reach it, and the celebration goes on
// after the pause.
TEST_F(BackKey, AGoalsCelebrationCanBePausedByItsOwnButtonAndByEscape) {
    Show({uiid::kMainMenu}, {uiid::kFriendly});
    game->QuickMatchOpen();
    game->StartQuickMatch();
    Play(20.0);
    ASSERT_TRUE(match->PlayingMatch);
    match->GoalScored(true);
    Play(0.5);
    ASSERT_TRUE(match->IsGoalScored);
    ASSERT_FALSE(PanelOpen(uiid::kMatchControls));
    platform::SceneObject* pause =
        gui->panelAnimators[uiid::kGoalBanner]->object()->FindChild("PauseButton");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->activeInHierarchy());
    for (bool byEscape : {false, true}) {
        if (byEscape)
            PressEscape();
        else
            pause->GetComponent<platform::Button>()->Click();
        EXPECT_TRUE(PanelOpen(uiid::kPause)) << byEscape;
        EXPECT_EQ(engine.time().scale, MatchController::kPausedTimeScale) << byEscape;
        PressEscape();  // resumes
        EXPECT_EQ(engine.time().scale, MatchController::kPlayTimeScale) << byEscape;
        EXPECT_TRUE(match->IsGoalScored) << "still celebrating";
    }
    Play(7.0);
    EXPECT_FALSE(match->IsGoalScored);
    EXPECT_TRUE(PanelOpen(uiid::kMatchControls));
}

TEST_F(BackKey, PadBIsBackInTheMenus) {
    Show({uiid::kMainMenu}, {uiid::kModeMenu});
    PressPad(platform::PadButton::B);
    EXPECT_EQ(Screens(), std::vector<int>{uiid::kMainMenu});
}

class BackKeyWithAds : public BackKey {
  protected:
    platform::DesktopAdService ads{engine};
};

TEST_F(BackKeyWithAds, AShownAdIsClosedFirstAndTheScreenStays) {
    Show({uiid::kMainMenu}, {uiid::kModeMenu});
    std::shared_ptr<platform::Ad> ad = ads.CreateInterstitial("test");
    ad->Load(AdsController::NewRequest());
    Play(1.0);
    ad->Show();
    Play(0.2);
    ASSERT_NE(ads.showing(), nullptr);
    PressEscape();
    EXPECT_EQ(ads.showing(), nullptr);
    EXPECT_EQ(Screens(), std::vector<int>{uiid::kModeMenu});
}

}  // namespace
}  // namespace football
