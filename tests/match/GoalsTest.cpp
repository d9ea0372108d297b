/*
 * Scores goals in the headless match and checks what follows: score, goal record, celebrations,
 * camera and the next kick-off. Most tests name the last footballer to touch the ball, place the
 * ball in a goal and run one frame; two call GoalScored directly. The touch has to be set first,
 * because the scorer is taken from it. The goal starts a timed routine, so the later checks step
 * game time to just before or after one of its stages: kick-off places at 3.5 s, end at 6.25 s.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameMatchFixture.h"
#include "vocabulary/AnimationNames.h"

namespace football {
namespace {

using platform::Vec3;

const Vec3 kInHomeGoal{-56.5f, 1.0f, 0.0f};  // layer 11: the away squad scores
const Vec3 kInAwayGoal{56.5f, 1.0f, 0.0f};   // layer 12: the home squad scores

class Goals : public GameMatchFixture {
  protected:
    // The base set-up comes first because it loads the scene whose footballers are then parked out
    // of the way.
    void SetUp() override {
        GameMatchFixture::SetUp();
        ParkEveryone();
    }
    // Looks the joystick up on each call, so it reports the present state; the scene must contain
    // one under that name.
    bool JoystickEnabled() const {
        return platform::VirtualJoystick::Find(MatchController::kJoystickName)->joystickEnabled();
    }
    // The goal routine runs 6.25 s from the frame of the goal.
    static constexpr double kGoalRoutine = 6.25;
};

TEST_F(Goals, AnAwayGoalCountsOnceAndTheHomeSquadKicksOff) {
    mc->LastPlayerTouch = Away(9);
    // Set to true so that the check after the goal can see it being cleared.
    mc->FirstShootOK = true;
    // The referee is moved off his kick-off place, otherwise his return could not be told from
    // never having moved.
    referee->SetPosition({30.0f, 1.0f, 20.0f});
    SetBall(kInHomeGoal);
    engine.Frame(kFrame);
    EXPECT_EQ(game->AwayScore, 1);
    EXPECT_EQ(game->HomeScore, 0);
    EXPECT_FALSE(mc->FirstShootOK);
    EXPECT_TRUE(mc->IsGoalScored);
    // The fixture cleared the audio record after loading, so these counts hold only sounds started
    // by the test.
    EXPECT_EQ(Plays(MatchController::kGoalCheerSource), 1);
    EXPECT_EQ(Plays(MatchController::kWhistleSource), 1);
    EXPECT_TRUE(game->GoalParticles->IsPlaying());
    EXPECT_FALSE(JoystickEnabled());

    // This stops 6.20 s after the goal: the kick-off is already laid out, but the goal flag and
    // JustCollide still stand and keep the ball from scoring again.
    Seconds(kGoalRoutine - 0.05);
    EXPECT_EQ(game->AwayScore, 1) << "the ball lying in the net scores once";
    EXPECT_TRUE(mc->IsGoalScored);
    EXPECT_TRUE(ball->JustCollide);
    EXPECT_EQ(Home(10)->object()->position(), Vec3(0.0f, 1.0f, 1.7f));
    EXPECT_TRUE(Home(10)->PassOnFirstTouch);
    EXPECT_FALSE(Away(10)->PassOnFirstTouch);
    EXPECT_EQ(mc->LastPlayerTouch, Home(10));
    EXPECT_NEAR(mc->BallPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(mc->BallPosition().z, 0.0f, 0.01f) << "on the centre spot";
    EXPECT_EQ(referee->position(), Vec3(-5.0f, 1.0f, -12.0f)) << "back on his kick-off place";
    EXPECT_EQ(Plays(MatchController::kWhistleSource), 2) << "the kick-off whistle";
    EXPECT_TRUE(JoystickEnabled()) << "controls back 0.75 s before play";

    // 6.20 + 0.1 = 6.30 s, past the end of the routine at 6.25 s, so both flags must have dropped.
    Seconds(0.1);
    EXPECT_FALSE(mc->IsGoalScored);
    EXPECT_FALSE(ball->JustCollide);

    // The re-armed ball counts the next goal.
    SetBall(kInAwayGoal);
    engine.Frame(kFrame);
    EXPECT_EQ(game->HomeScore, 1);
    EXPECT_EQ(game->AwayScore, 1);
    // Both records are needed before they are indexed; they stand in the order in which the goals
    // fell.
    ASSERT_EQ(mc->GoalRecords.size(), 2u);
    EXPECT_FALSE(mc->GoalRecords[0].isHomeGoal);
    EXPECT_TRUE(mc->GoalRecords[1].isHomeGoal);
    Seconds(kGoalRoutine);
    EXPECT_EQ(Away(10)->object()->position(), Vec3(0.0f, 1.0f, -1.7f)) << "the away side kicks off";
    EXPECT_TRUE(Away(10)->PassOnFirstTouch);
}

TEST_F(Goals, AfterAGoalTheUserSteersHisFootballerNearestTheBall) {
    mc->IsPlayerHome = true;
    for (bool homeScores : {false, true}) {
        SCOPED_TRACE(homeScores ? "the user scores" : "the user concedes");
        mc->SelectPlayer(2);  // a defender, far from the centre spot after the reset
        mc->LastPlayerTouch = homeScores ? Home(9) : Away(9);
        SetBall(homeScores ? kInAwayGoal : kInHomeGoal);
        engine.Frame(kFrame);
        Seconds(3.6);  // the kick-off places are taken 3.5 s after the goal
        // The search starts at 1 and leaves out the goalkeeper, index 0. On equal distances the
        // lower index stays, because the comparison is strict.
        PlayerController* nearest = Home(1);
        for (int i = 2; i <= 10; ++i)
            if (platform::Distance(Home(i)->object()->position(), mc->BallPosition()) <
                platform::Distance(nearest->object()->position(), mc->BallPosition()))
                nearest = Home(i);
        EXPECT_EQ(mc->SelectedPlayer, nearest);
        EXPECT_NE(mc->SelectedPlayer, Home(2));
        // With the 3.6 s already played this passes the end of the routine, so the ball can score
        // again in the second round.
        Seconds(kGoalRoutine);
    }
}

TEST_F(Goals, ScorersCelebrateTheOthersSufferButADivingGoalkeeperKeepsHisDive) {
    mc->LastPlayerTouch = Home(9);
    Away(0)->IsGoalkeeperSideJumping = true;
    mc->GoalScored(true);
    for (int i = 0; i < 11; ++i) {
        // Each trigger that is set adds one, so a sum of 1 means exactly one celebration was
        // chosen, whichever it was.
        int celebrations = 0;
        for (int n = anim::kFirstCelebration; n <= anim::kLastCelebration; ++n)
            celebrations += Triggered(Home(i), anim::Celebrate(n));
        EXPECT_EQ(celebrations, 1) << "home " << i;
        EXPECT_FALSE(Triggered(Home(i), anim::Celebrate(2))) << "goal celebrations are 3 to 5";
        EXPECT_FALSE(Triggered(Home(i), anim::kSuffering));
        EXPECT_EQ(Triggered(Away(i), anim::kSuffering), i != 0) << "away " << i;
    }
    // The other way round, with the home goalkeeper in an upward save.
    Home(0)->IsGoalkeeperUpJumping = true;
    mc->LastPlayerTouch = Away(9);
    // Only the home squad's suffering is checked now. The loop above found those triggers unset,
    // so the one on Home(1) must come from this second goal.
    mc->GoalScored(false);
    EXPECT_FALSE(Triggered(Home(0), anim::kSuffering));
    EXPECT_TRUE(Triggered(Home(1), anim::kSuffering));
}

TEST_F(Goals, AnOwnGoalFramesTheFootballerWhoTouchedTheBallLast) {
    game->MatchHalf = 2;
    // MatchTimer counts down from 2700 s: 2090 s are left, so 610 s have been played, which the
    // record writes as 10:10.
    game->MatchTimer = 2700 - 610;  // 10:10 played
    const Vec3 at{-50.0f, 1.0f, 5.0f};
    Place(Home(3), at);
    // The model is turned towards +x because the camera is expected in front of him, along the
    // direction he faces.
    Home(3)->ModelNode()->SetRotation(platform::LookRotation({1.0f, 0.0f, 0.0f}));
    mc->LastPlayerTouch = Home(3);
    const Vec3 cameraStart = camera->object()->position();
    SetBall(kInHomeGoal);
    engine.Frame(kFrame);
    EXPECT_EQ(game->AwayScore, 1) << "a home touch into the home goal scores for the away side";

    Seconds(0.5);
    EXPECT_EQ(camera->positionID, camera_mode::kHeldView);
    // The eye is 3.5 in front of the footballer, at (-46.5, 1, 5).
    const Vec3 eye = at + Vec3(3.5f, 0.0f, 0.0f);
    EXPECT_NEAR(platform::Distance(camera->tempPosition, eye), 0.0f, 1e-4f);
    const Vec3 look = platform::Forward(camera->tempRotation);
    // The camera looks back at a point one unit above his position, (-50, 2, 5). Both vectors have
    // length 1, so a dot product near 1 means that they point the same way.
    EXPECT_NEAR(platform::Dot(look, platform::Normalized(at + platform::kUp - eye)), 1.0f, 1e-5f);
    EXPECT_NEAR(platform::Distance(camera->object()->position(), eye), 0.0f, 1e-4f);

    // 0.5 + 3.0 = 3.5 s after the goal the close view is over and the camera follows again.
    Seconds(3.0);
    EXPECT_EQ(camera->positionID, camera_mode::kFollow);
    EXPECT_EQ(camera->object()->position(), cameraStart) << "back to its rest position";

    ASSERT_EQ(mc->GoalRecords.size(), 1u);
    const MatchController::GoalRecord& goal = mc->GoalRecords[0];
    // A goal for the away side with a scorer from the home side is what marks an own goal in the
    // record.
    EXPECT_FALSE(goal.isHomeGoal);
    EXPECT_TRUE(goal.scorerHome);
    EXPECT_EQ(goal.scorerIndex, 3);
    EXPECT_EQ(goal.scorer, "Home 3") << "without a team database, the footballer's name";
    EXPECT_EQ(goal.half, 2);
    EXPECT_EQ(goal.clock, "10:10");
}

TEST_F(Goals, AShootOutGoalTakesThePenaltyPath) {
    // The flag has to be set before the goal is reported: it turns the same call away from the
    // normal score, goal flag and record.
    mc->IsPenaltyShooting = true;
    mc->FirstShootOK = true;
    mc->GoalScored(true);
    EXPECT_EQ(game->HomeScore, 0);
    EXPECT_FALSE(mc->IsGoalScored);
    EXPECT_TRUE(mc->GoalRecords.empty());
}

}  // namespace
}  // namespace football
