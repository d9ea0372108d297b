// Skipping the match intro: whichever step it is skipped at, play kicks off from the state the
// whole intro would have left.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <set>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"
#include "players/PlayerController.h"
#include "ui/IntroSkip.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

struct KickOff {
    std::vector<Vec3> footballers;
    Vec3 ball{0.0f};
    std::vector<int> panels;
    int cameraMode = -1;
    std::vector<float> volumes;
    std::vector<bool> playing;
    std::vector<float> sliders;
    std::vector<std::string> labels;
    bool refereeOn = false, clockRunning = false, matchInit = true, joystick = false;
    int matchTimer = 0, kitHome = -1, kitAway = -1;
};

struct IntroSkipping : football::testing::GameSceneFixture {
    // Starts a friendly, skips once the intro has reached `skipAt` (never when -1) and runs to
    // the kick-off.
    KickOff Run(int skipAt) {
        Load();
        game->SelectQuickMatchHomeTeam(2);
        game->SelectQuickMatchAwayTeam(7);
        game->StartQuickMatch();
        for (int frame = 0; frame < 3000 && !match->PlayingMatch; ++frame) {
            if (skipAt >= 0 && game->introStep() >= skipAt) game->SkipIntro();
            engine.Frame(1.0 / 30);
        }
        EXPECT_TRUE(match->PlayingMatch);
        EXPECT_EQ(game->introSkipped(), skipAt >= 0);
        KickOff k;
        for (auto* squad : {&match->HomeTeamPlayers, &match->AwayTeamPlayers})
            for (PlayerController* p : *squad) k.footballers.push_back(p->object()->position());
        k.ball = match->BallTransform->position();
        k.panels = gui->activePanels;
        std::sort(k.panels.begin(), k.panels.end());
        k.cameraMode = game->cameraSmoothFollow->positionID;
        for (AudioSource* s : game->AudioSources) {
            k.volumes.push_back(s->volume());
            k.playing.push_back(s->isPlaying());
        }
        for (int i = 0; i < 3; ++i) k.sliders.push_back(gui->sliders[i]->value());
        for (int id : {uiid::kLabelIntroTitle, 7, 8, uiid::kLabelHalf, uiid::kLabelClock, 11, 12})
            k.labels.push_back(Label(id));
        k.refereeOn = game->RefereeParent->activeSelf();
        k.clockRunning = game->IsRoutineRunning(GameController::kTimerRun);
        k.matchInit = game->matchInit;
        k.matchTimer = game->MatchTimer;
        k.kitHome = game->KitHomeTeamID;
        k.kitAway = game->KitAwayTeamID;
        return k;
    }
};

void ExpectSame(const KickOff& a, const KickOff& b) {
    // The footballers are compared by side of the pitch only: in the whole intro they stroll
    // for the seconds between taking their places and the whistle, which a skip leaves out.
    ASSERT_EQ(a.footballers.size(), b.footballers.size());
    for (std::size_t i = 0; i < a.footballers.size(); ++i)
        EXPECT_EQ(a.footballers[i].x < 0.0f, b.footballers[i].x < 0.0f) << "footballer " << i;
    // On the centre spot (it settles onto the grass from where it was put).
    EXPECT_NEAR(a.ball.x, b.ball.x, 0.05f);
    EXPECT_NEAR(a.ball.z, b.ball.z, 0.05f);
    EXPECT_EQ(a.panels, b.panels);
    EXPECT_EQ(a.cameraMode, b.cameraMode);
    EXPECT_EQ(a.volumes, b.volumes);
    EXPECT_EQ(a.playing, b.playing);
    EXPECT_EQ(a.sliders, b.sliders);
    EXPECT_EQ(a.labels, b.labels);
    EXPECT_EQ(a.refereeOn, b.refereeOn);
    EXPECT_EQ(a.clockRunning, b.clockRunning);
    EXPECT_EQ(a.matchInit, b.matchInit);
    EXPECT_EQ(a.matchTimer, b.matchTimer);
    EXPECT_EQ(a.kitHome, b.kitHome);
    EXPECT_EQ(a.kitAway, b.kitAway);
}

TEST_F(IntroSkipping, SkippingAtAnyStepKicksOffAsTheWholeIntroWould) {
    const KickOff whole = Run(-1);
    EXPECT_FALSE(whole.matchInit);
    EXPECT_TRUE(whole.clockRunning);
    // The last step is the kick-off itself.
    for (int step = 0; step < GameController::kIntroSteps - 1; ++step) {
        SCOPED_TRACE("skipped at step " + std::to_string(step));
        ExpectSame(Run(step), whole);
        if (HasFatalFailure()) return;
    }
}

TEST(IntroSkipInput, TapsClicksSpaceEnterAndPadButtonsSkipOtherKeysDoNot) {
    Input in;
    in.BeginFrame();
    EXPECT_FALSE(IntroSkip::SkipPressed(in));
    in.KeyPressed(SDLK_w);
    EXPECT_FALSE(IntroSkip::SkipPressed(in));
    for (std::int32_t key : {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER}) {
        in.BeginFrame();
        in.KeyPressed(key);
        EXPECT_TRUE(IntroSkip::SkipPressed(in)) << key;
    }
    in.BeginFrame();
    in.PointerPressed({100.0f, 100.0f});
    EXPECT_TRUE(IntroSkip::SkipPressed(in));
    in.BeginFrame();
    in.FingerDown(1, {50.0f, 50.0f});
    EXPECT_TRUE(IntroSkip::SkipPressed(in));
    in.BeginFrame();
    in.GamepadConnected(0);
    in.GamepadButtonChanged(0, PadButton::A, true);
    EXPECT_TRUE(IntroSkip::SkipPressed(in));
    // Typing into a text field is not a skip.
    in.BeginFrame();
    in.SetTextFocus(true);
    in.KeyPressed(SDLK_SPACE);
    EXPECT_FALSE(IntroSkip::SkipPressed(in));
}

}  // namespace
