// The friendly's flow in the real game scene: the intro, the clock and the ends of the halves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSceneFixture.h"
#include "game/GameController.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "game/TeamDatabaseFile.h"
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/store/PreferenceStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "scenes/Scenes.h"
#include "ui/GUIManager.h"
#include "ui/ResultScorers.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

struct MatchFlow : football::testing::GameSceneFixture {
    void SetUp() override {
        GameSceneFixture::SetUp();
        Load();
    }
    // The clock on its own, with the ball put somewhere and no one on the pitch to move it.
    void StartClockWithBallAt(Vec3 ball, int matchTimer) {
        match->BallTransform->SetPosition(ball);
        if (auto* body = match->BallTransform->GetComponent<Rigidbody>()) body->isKinematic = true;
        game->MatchTimer = matchTimer;
        if (game->MatchHalf != 2) game->MatchHalf = 1;
        game->StartRoutine(GameController::kTimerRun);
    }
    int ClockChains() const {
        // Each pending tick is one instance of the named routine.
        return game->IsRoutineRunning(GameController::kTimerRun) ? 1 : 0;
    }
};

TEST(MatchClock, TextCountsUpFromZeroToFortyFive) {
    const struct {
        int matchTimer;
        const char* text;
    } cases[] = {{2700, "00:00"}, {2690, "00:10"}, {2640, "01:00"},
                 {2100, "10:00"}, {10, "44:50"},   {0, "45:00"}};
    for (const auto& c : cases) EXPECT_EQ(GameController::ClockText(c.matchTimer), c.text);
}

TEST_F(MatchFlow, ClockReadsFortyFiveAndStaysThereUntilPlayCalmsNearTheCentre) {
    StartClockWithBallAt({30.0f, 0.5f, 0.0f}, 20);
    // Ticks at 0, 0.22 and 0.44 s; each shows its value once its wait is over.
    Play(0.22 * 2 + 0.05);
    EXPECT_EQ(game->MatchTimer, -10);
    EXPECT_EQ(Label(uiid::kLabelClock), "45:00");
    // Time is up, but the ball is 30 from the centre spot: play goes on, the label stays.
    Play(0.22 * 6);
    EXPECT_LT(game->MatchTimer, -40);
    EXPECT_EQ(Label(uiid::kLabelClock), "45:00");
    EXPECT_FALSE(game->IsRoutineRunning(GameController::kEndHalf));
    EXPECT_EQ(ClockChains(), 1);
    // Within 25 of it, the first half ends (level, so never penalties in the first half).
    match->BallTransform->SetPosition({10.0f, 0.5f, 0.0f});
    Play(0.3);
    EXPECT_TRUE(game->IsRoutineRunning(GameController::kEndHalf));
    EXPECT_EQ(ClockChains(), 0);
    EXPECT_EQ(Label(uiid::kLabelResultTitle), "Half Time");
    EXPECT_TRUE(PanelOpen(uiid::kResult));
}

TEST_F(MatchFlow, ClockStandsStillWhileTheBallIsOutOrAGoalIsCelebrated) {
    StartClockWithBallAt({0.0f, 0.5f, 0.0f}, 1200);
    Play(0.25);
    for (bool* flag : {&match->IsBallExit, &match->IsGoalScored}) {
        *flag = true;
        // The tick under way still shows the value it took before the flag was set.
        Play(0.22);
        const int frozenAt = game->MatchTimer;
        const std::string label = Label(uiid::kLabelClock);
        Play(0.22 * 4);
        EXPECT_EQ(game->MatchTimer, frozenAt);
        EXPECT_EQ(Label(uiid::kLabelClock), label);
        EXPECT_EQ(ClockChains(), 1);  // the ticks go on
        *flag = false;
        Play(0.22);
        EXPECT_EQ(game->MatchTimer, frozenAt - 10);
    }
}

TEST_F(MatchFlow, ALevelFriendlyAfterTheSecondHalfDoesNotEndInADraw) {
    game->CurrentMatchType = 0;
    game->MatchHalf = 2;
    game->HomeScore = game->AwayScore = 1;
    StartClockWithBallAt({0.0f, 0.5f, 0.0f}, 0);
    Play(0.3);
    EXPECT_EQ(ClockChains(), 0);
    // The shoot-out decides it, not the end of the match.
    EXPECT_TRUE(match->IsRoutineRunning(GameController::kPenaltyInit));
    EXPECT_FALSE(game->IsRoutineRunning(GameController::kEndHalf));
    EXPECT_NE(Label(uiid::kLabelResultTitle), "End Match");
}

TEST_F(MatchFlow, ADecidedFriendlyEndsAtFullTime) {
    game->CurrentMatchType = 0;
    game->MatchHalf = 2;
    game->HomeScore = 2;
    game->AwayScore = 1;
    // This match's goals as the match controller records them, and one of an earlier match.
    using Goal = MatchController::GoalRecord;
    match->GoalRecords = {Goal{game->matchesFinished - 1, 1, "10:00", true, "Earlier", true, 9},
                          Goal{game->matchesFinished, 1, "12:30", true, "Ann Striker", true, 9},
                          Goal{game->matchesFinished, 2, "03:10", false, "Ben Back", true, 3},
                          Goal{game->matchesFinished, 2, "40:00", true, "Ann Striker", true, 9}};
    // The figures of an earlier match, then this one's: two home shots, one scored; one away
    // shot, saved; the home side on the ball three quarters of the live time.
    match->Stats.Shot(false);
    match->Stats.LiveTime(false, 100.0);
    match->Stats.NewMatch();
    match->Stats.Shot(true);
    match->Stats.Goal(true);
    match->Stats.Shot(true);
    match->Stats.BallDead();
    match->Stats.Shot(false);
    match->Stats.Save(true, true);
    match->Stats.LiveTime(true, 30.0);
    match->Stats.LiveTime(false, 10.0);
    StartClockWithBallAt({0.0f, 0.5f, 0.0f}, 0);
    Play(0.3);
    EXPECT_TRUE(game->IsRoutineRunning(GameController::kEndHalf));
    EXPECT_EQ(Label(uiid::kLabelResultTitle), "End Match");
    // The card lists each side's scorers with their minutes (an own goal counts for the side
    // it was scored for) and says who won.
    const auto* card =
        gui->panelAnimators[uiid::kResult]->object()->GetComponentInChildren<ResultScorers>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->home->text, "Ann Striker 13'\nAnn Striker 86'");
    EXPECT_EQ(card->away->text, "Ben Back 49' (own goal)");
    EXPECT_EQ(card->verdict->text, game->Team(game->CurrentHomeTeamID)->TeamName + " win");
    EXPECT_EQ(card->homeFigures->text, "2\n1\n75%");
    EXPECT_EQ(card->figureCaptions->text, "Shots\nOn target\nPossession");
    EXPECT_EQ(card->awayFigures->text, "1\n1\n25%");
}

TEST(ResultCard, PossessionIsWholePercentsThatAddUpToAHundred) {
    const struct {
        double home, away;
        const char *homeShare, *awayShare;
    } cases[] = {{2.0, 1.0, "67%", "33%"},
                 {1.0, 1.0, "50%", "50%"},
                 {0.0, 5.0, "0%", "100%"},
                 {0.0, 0.0, "-", "-"}};
    for (const auto& c : cases) {
        SideStats h, a;
        h.possessionSeconds = c.home;
        a.possessionSeconds = c.away;
        const auto f = ResultScorers::Figures(h, a);
        EXPECT_EQ(f.home, std::string("0\n0\n") + c.homeShare) << c.home << " " << c.away;
        EXPECT_EQ(f.away, std::string("0\n0\n") + c.awayShare) << c.home << " " << c.away;
    }
}

TEST(ResultCard, TheVerdictSaysWhoWonAndAfterPenaltiesByWhatScore) {
    EXPECT_EQ(ResultScorers::Verdict("Home", 2, 1, "Away", false, 0, 0), "Home win");
    EXPECT_EQ(ResultScorers::Verdict("Home", 0, 3, "Away", false, 0, 0), "Away win");
    EXPECT_EQ(ResultScorers::Verdict("Home", 1, 1, "Away", false, 0, 0), "Draw");
    EXPECT_EQ(ResultScorers::Verdict("Home", 1, 1, "Away", true, 4, 2),
              "Home win 4-2 on penalties");
    EXPECT_EQ(ResultScorers::Verdict("Home", 0, 0, "Away", true, 3, 5),
              "Away win 5-3 on penalties");
}

TEST_F(MatchFlow, LineUpTextIsOneNumberedLinePerSquadPlace) {
    TeamDataObject* team = game->Team(0);
    ASSERT_NE(team, nullptr);
    const std::string text = game->LineUpText(0);
    std::string expected;
    for (int p = 0; p < 11; ++p)
        expected += std::to_string(team->TeamPlayers[p]->PlayerNumber) + ". " +
                    team->TeamPlayers[p]->PlayerName + "\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

TEST_F(MatchFlow, TwoPressesStartOneIntroAndTheSecondMatchReusesTheFigures) {
    game->QuickMatchOpen();
    game->StartQuickMatch();
    game->StartQuickMatch();  // a second press while the intro runs
    EXPECT_TRUE(game->matchInit);
    EXPECT_TRUE(match->IsPlayerHome);
    auto figures = [&] {
        std::size_t n = 0;
        for (PlayerController* p : match->HomeTeamPlayers) n += p->object()->children().size();
        return n;
    };
    Play(1.0);
    const std::size_t afterFirstClone = figures();
    EXPECT_GT(afterFirstClone, 0u);
    // The intro runs to its kick-off once: one clock chain, play started, the guard cleared.
    Play(20.0);
    EXPECT_FALSE(game->matchInit);
    EXPECT_TRUE(match->PlayingMatch);
    EXPECT_EQ(ClockChains(), 1);
    EXPECT_EQ(Label(uiid::kLabelIntroTitle), "Friendly Match");

    // A later match in the same scene load clones nothing new.
    game->StopAllRoutines();
    match->StopMatch();
    game->StartQuickMatch();
    Play(1.0);
    EXPECT_EQ(figures(), afterFirstClone);
}

TEST_F(MatchFlow, SecondPressOnStartSecondHalfStartsNoSecondClock) {
    game->MatchHalf = 1;
    game->StartSecondHalf();
    game->StartSecondHalf();
    Play(1.5);
    EXPECT_EQ(game->MatchHalf, 2);
    EXPECT_EQ(game->MatchTimer < 2700, true);
    EXPECT_EQ(ClockChains(), 1);
    // Two ticks later there is still exactly one tick per 0.22 s.
    const int before = game->MatchTimer;
    Play(0.22 * 2);
    EXPECT_EQ(before - game->MatchTimer, 20);
}

}  // namespace

namespace {

TEST_F(MatchFlow, PreMatchShowsBothLineUpsInHomeKitsAndBackReturnsToTheCupView) {
    game->CurrentHomeTeamID = 3;
    game->CurrentAwayTeamID = 11;
    game->KitHomeTeamID = game->KitAwayTeamID = 1;
    game->PreMatch();
    EXPECT_TRUE(PanelOpen(uiid::kPreMatch));
    EXPECT_EQ(Label(uiid::kLabelPreMatchHomeName), game->Team(3)->TeamName);
    EXPECT_EQ(Label(uiid::kLabelPreMatchAwayName), game->Team(11)->TeamName);
    EXPECT_EQ(Label(uiid::kLabelPreMatchHomeLineUp), game->LineUpText(3));
    EXPECT_EQ(Label(uiid::kLabelPreMatchAwayLineUp), game->LineUpText(11));
    EXPECT_EQ(game->KitHomeTeamID, 0);
    EXPECT_EQ(game->KitAwayTeamID, 0);
    // The screen's own buttons, pressed after the scene's builder is long gone.
    platform::SceneObject* screen = gui->panelAnimators[uiid::kPreMatch]->object();
    auto press = [&](const char* name) {
        platform::SceneObject* b = screen->FindChild(name);
        ASSERT_NE(b, nullptr) << name;
        b->GetComponent<platform::Button>()->Click();
    };
    press("AwayKitButton");
    EXPECT_EQ(game->KitAwayTeamID, 1);
    EXPECT_EQ(game->AwayTeamMaterials[0]->mainTexture, game->Team(11)->TeamJerseyAwaySprite);

    press("BackButton");
    Play(2.5);  // a closing panel takes its time
    EXPECT_FALSE(PanelOpen(uiid::kPreMatch));
    EXPECT_TRUE(PanelOpen(uiid::kCupView));
}

TEST_F(MatchFlow, PreMatchAdvanceStartsOneIntroWhateverThePresses) {
    game->CurrentHomeTeamID = 3;
    game->CurrentAwayTeamID = 11;
    // As the tournament's start of a match leaves them.
    game->CurrentMatchType = 1;
    game->MatchTimer = 2700;
    game->MatchHalf = 1;
    game->PreMatch();
    game->PreMatchAdvance();
    game->PreMatchAdvance();
    Play(20.0);
    EXPECT_FALSE(game->matchInit);
    EXPECT_TRUE(match->PlayingMatch);
    EXPECT_EQ(Label(uiid::kLabelIntroTitle), "Tournament Match");
    EXPECT_EQ(game->IsRoutineRunning(GameController::kTimerRun), true);
}

TEST_F(MatchFlow, ANewMatchStartsWithALiveBallWhateverTheLastOneEndedWith) {
    // A shoot-out's last kick into the net leaves the ball deaf to the volumes; no restart
    // follows to re-arm it.
    BallObject* ball = match->Ball();
    ASSERT_NE(ball, nullptr);
    ball->JustCollide = true;
    game->QuickMatchOpen();
    game->StartQuickMatch();
    Play(0.1);
    EXPECT_FALSE(ball->JustCollide) << "the next friendly would never see a goal or an exit";
}

}  // namespace
