// The pilot's football: situations on the pitch and the stick, tap and sprint it chooses.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/PilotMatchPlay.h"
#include "scenes/PitchMarkers.h"

namespace football {
namespace {

using platform::Vec2;
using Play = PilotSituation::Play;

// The user's side attacks the goal at x = +60; the scene's aiming points of that goal.
PilotSituation Pitch(Play play, Vec2 me) {
    // A neutral starting point that each case then bends: the ball lies 0.8 ahead of the
    // footballer on the goal side and the keeper stands 5 units in front of the middle of his
    // goal. Opponents, team-mates and velocities keep their defaults until a case sets them.
    PilotSituation s;
    s.play = play;
    s.me = me;
    s.ball = me + Vec2(0.8f, 0.0f);
    s.goal = {60.0f, 0.0f};
    s.ownGoal = {-60.0f, 0.0f};
    // Positions on the pitch are flat: the y of a Vec2 is the scene's z, and the height of an
    // aiming point is dropped.
    for (platform::Vec3 t : PitchMarkers::GoalTargets(false)) s.goalTargets.push_back({t.x, t.z});
    s.keeper = Vec2(55.0f, 0.0f);
    return s;
}

// The default of 10 gives the team-mate plenty of room; the marked one below is made by passing 1
// instead.
PilotMate Mate(Vec2 at, float free = 10.0f, Vec2 velocity = Vec2(0.0f)) {
    return {at, free, velocity};
}

// The angle in degrees between the stick and the direction from `from` to `to`.
float AngleTo(const PilotChoice& c, Vec2 from, Vec2 to) {
    // No stick counts as pointing the opposite way, so a check for a small angle fails instead of
    // dereferencing an empty stick.
    if (!c.stick) return 180.0f;
    const Vec2 a = glm::normalize(*c.stick), b = glm::normalize(to - from);
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

struct Case {
    std::string name;
    std::function<PilotSituation()> situation;
    // The same two taps mean different things by situation: when defending, Shoot is the tackle
    // and Pass changes the footballer.
    PilotTap tap;
    bool sprint;
    // What the stick must do, if anything.
    std::function<bool(const PilotSituation&, const PilotChoice&)> stick;
};

TEST(PilotMatchPlay, ChoosesAsAPlayerWouldInEachSituation) {
    const std::vector<Case> cases = {
        {"from an angle it shoots at the near side the keeper has left",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {50.0f, 6.0f});
             s.keeper = Vec2(54.5f, 1.0f);
             return s;
         },
         PilotTap::Shoot, false,
         [](const PilotSituation& s, const PilotChoice& c) {
             // me plus the stick is read as the point aimed at. The footballer stands at y 6, so a
             // result above 2 is the side of the goal nearer to him.
             return c.stick && (s.me + *c.stick).y > 2.0f;
         }},
        {"with the near side covered and no way past, no shot",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {50.0f, 6.0f});
             // The keeper's y of 3 instead of 1 is the one difference from the case above, and it
             // turns the shot into a run.
             s.keeper = Vec2(54.5f, 3.0f);
             return s;
         },
         PilotTap::None, true, nullptr},
        {"from beside the goal there is no angle: no shot",
         [] {
             // From 3 units off the goal line and 20 to the side, posts at y 4.2 and -4.2 are less
             // than four degrees apart.
             return Pitch(Play::OnTheBall, {57.0f, 20.0f});
         },
         PilotTap::None, true, nullptr},
        {"closed down, it passes to the free team-mate ahead",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             // This opponent is 2.5 units away, which counts as being closed down; in the
             // open-space case below the nearest one is about 11 units away.
             s.opponents = {{-2.0f, 1.5f}};
             s.mates = {Mate({15.0f, 10.0f}), Mate({-20.0f, -10.0f})};
             return s;
         },
         PilotTap::Pass, false,
         [](const PilotSituation& s, const PilotChoice& c) {
             return AngleTo(c, s.me, {15.0f, 10.0f}) < 1.0f;
         }},
        {"not to a team-mate who will have run on before the ball arrives",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             s.opponents = {{-2.0f, 1.5f}};
             // The same spot and freedom as the team-mate who gets the pass above; his velocity
             // alone rules him out.
             s.mates = {Mate({15.0f, 10.0f}, 10.0f, {0.0f, 8.0f})};
             return s;
         },
         PilotTap::None, false, nullptr},
        {"not through an opponent standing on the line",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             // The second opponent, at (8, 5), is exactly halfway along the line from the
             // ball-player at (0, 0) to the team-mate at (16, 10).
             s.opponents = {{-2.0f, 1.5f}, {8.0f, 5.0f}};
             s.mates = {Mate({16.0f, 10.0f})};
             return s;
         },
         PilotTap::None, false, nullptr},
        {"nor to a marked team-mate",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             s.opponents = {{-2.0f, 1.5f}};
             s.mates = {Mate({15.0f, 10.0f}, 1.0f)};
             return s;
         },
         PilotTap::None, false, nullptr},
        {"in open space it sprints at goal",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             s.opponents = {{-10.0f, 5.0f}};
             return s;
         },
         PilotTap::None, true,
         [](const PilotSituation& s, const PilotChoice& c) {
             return AngleTo(c, s.me, s.goal) < 1.0f;
         }},
        {"with an opponent in the way it dribbles round him",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {0.0f, 0.0f});
             // The opponent is slightly to the +y side of the straight way to goal, so the shorter
             // way round him is on the -y side.
             s.opponents = {{4.5f, 0.3f}};
             return s;
         },
         PilotTap::None, false,
         [](const PilotSituation& s, const PilotChoice& c) {
             // The order of these checks matters: without a stick AngleTo gives 180, the limit of
             // 90 fails, and c.stick->y is not reached.
             return AngleTo(c, s.me, s.goal) > 20.0f && AngleTo(c, s.me, s.goal) < 90.0f &&
                    c.stick->y < 0.0f;  // away from the opponent's side
         }},
        {"with a shot on, it keeps the stick on the target and does not tap again",
         [] {
             PilotSituation s = Pitch(Play::OnTheBall, {44.0f, 0.0f});
             s.shotPending = true;
             s.keeper = Vec2(55.0f, 1.5f);
             return s;
         },
         PilotTap::None, false,
         [](const PilotSituation& s, const PilotChoice& c) {
             // The stick must reach from the footballer to the target: from y 0, a stick of length
             // 1 could not bring the sum below -2.
             return c.stick && (s.me + *c.stick).y < -2.0f;
         }},
        {"a pass on its way to a team-mate in range is shot first time",
         [] {
             PilotSituation s = Pitch(Play::OurBall, {20.0f, 10.0f});
             s.ball = {30.0f, 5.0f};
             // Followed for 0.5, this velocity takes the ball to 30 + 18 = 48 and 5 + 0.2 = 5.2,
             // which is 0.8 from the team-mate at (48, 6).
             s.ballVelocity = {36.0f, 0.4f};
             s.mates = {Mate({48.0f, 6.0f})};
             s.keeper = Vec2(54.5f, 1.2f);
             return s;
         },
         PilotTap::Shoot, false, nullptr},
        {"a ball rolling to nobody is not played blind",
         [] {
             PilotSituation s = Pitch(Play::OurBall, {20.0f, 10.0f});
             s.ball = {30.0f, 5.0f};
             // At this speed the ball moves 1.5 in the time the pass above covers 18, and its path
             // runs 5 units to the side of the team-mate.
             s.ballVelocity = {3.0f, 0.0f};
             s.mates = {Mate({44.0f, 0.0f})};
             return s;
         },
         PilotTap::None, false, nullptr},
        {"defending at the ball the other side played, it tackles",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             s.ball = {1.2f, 0.0f};
             s.ballVelocity = {6.0f, 0.0f};
             s.opponentsBall = true;
             return s;
         },
         PilotTap::Shoot, false, nullptr},
        {"not at a pass too quick to take; it runs to meet the receiver",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             s.ball = {1.2f, 0.0f};
             // The ball is as near as in the tackle above but flies towards -x at 40. The opponent
             // at (-20, 1) is in its path, so the stick must point to him, away from where the
             // ball is now.
             s.ballVelocity = {-40.0f, 0.0f};
             s.opponentsBall = true;
             s.opponents = {{-20.0f, 1.0f}};
             return s;
         },
         PilotTap::None, false,
         [](const PilotSituation& s, const PilotChoice& c) {
             return AngleTo(c, s.me, {-20.0f, 1.0f}) < 10.0f;
         }},
        {"not while the last tackle cools down",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             s.ball = {1.2f, 0.0f};
             s.opponentsBall = true;
             s.tackleCooling = true;
             return s;
         },
         PilotTap::None, false, nullptr},
        {"not at a ball our own keeper parried: the button would be a shot",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             s.ball = {1.2f, 0.0f};
             // Apart from the ball's speed, this flag is what differs from the tackle case. The
             // tap that tackles would be taken as a shot here, so none may come.
             s.opponentsBall = false;
             return s;
         },
         PilotTap::None, false, nullptr},
        {"far from the ball with a team-mate near it, it changes footballer",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             // The ball is about 22 units from the footballer and about 2 from the team-mate, who
             // is therefore the better one to control.
             s.ball = {-20.0f, 10.0f};
             s.opponentsBall = true;
             s.mates = {Mate({-18.0f, 9.0f})};
             return s;
         },
         PilotTap::Pass, true, nullptr},
        {"and not again before the change has had time",
         [] {
             PilotSituation s = Pitch(Play::Defending, {0.0f, 0.0f});
             s.ball = {-20.0f, 10.0f};
             s.opponentsBall = true;
             s.mates = {Mate({-18.0f, 9.0f})};
             // The flag holds back the tap alone: the sprint is still expected, so the footballer
             // keeps running meanwhile.
             s.canChange = false;
             return s;
         },
         PilotTap::None, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const PilotSituation s = k.situation();
        const PilotChoice c = ChooseMatchInput(s);
        // Tap and sprint are compared in every case, the stick just where the case has a check for
        // it; nullptr leaves its direction open.
        EXPECT_EQ(c.tap, k.tap);
        EXPECT_EQ(c.sprint, k.sprint);
        if (k.stick) {
            EXPECT_TRUE(k.stick(s, c));
        }
    }
}

TEST(PilotMatchPlay, AShotIsChosenOnlyWhereMostOfItsSpreadGoesIn) {
    // With the keeper where he stands, a few units off his line and across toward the ball: from
    // an angle inside the box there is a shot past him; from in front of him he covers the goal,
    // from far out the spread takes it wide, and from beside the post there is no angle.
    struct Spot {
        Vec2 at;
        bool shoots;
    };
    for (const Spot& spot :
         {Spot{{48.0f, 6.0f}, true}, Spot{{50.0f, -8.0f}, true}, Spot{{44.0f, 0.0f}, false},
          Spot{{30.0f, 0.0f}, false}, Spot{{57.0f, 15.0f}, false}}) {
        SCOPED_TRACE(testing::Message() << spot.at.x << ", " << spot.at.y);
        PilotSituation s = Pitch(Play::OnTheBall, spot.at);
        // The keeper shifts a fifth of the way towards the ball's side: for the spot at y -8 he
        // stands at y -1.6.
        s.keeper = Vec2(54.5f, 0.2f * spot.at.y);
        // The opponent is 10 units behind the footballer, out of the way of the shot, so the spot
        // and the keeper decide.
        s.opponents = {{spot.at.x - 10.0f, spot.at.y}};
        EXPECT_EQ(ChooseMatchInput(s).tap == PilotTap::Shoot, spot.shoots);
    }
}

TEST(PilotMatchPlay, AShotIsJudgedFromWhereTheBallLies) {
    // The shot leaves along the line from the footballer to the target, but from the ball: a
    // ball lying to one side moves the whole line that way. The aim must allow for it, so the
    // undeviated shot from the ball stays inside the posts and out of the keeper's reach.
    struct Case {
        Vec2 ballOffset;
        Vec2 keeper;
    };
    // In each case the keeper stands on the side opposite to the ball's offset. The open side is
    // then the one the offset already pushes the shot towards, where ignoring it would send the
    // ball wide.
    for (const Case& k : {Case{{0.8f, 1.0f}, {54.5f, -1.5f}}, Case{{0.8f, -1.0f}, {54.5f, 1.5f}},
                          Case{{0.6f, 1.2f}, {54.0f, -2.0f}}}) {
        SCOPED_TRACE(testing::Message() << k.ballOffset.x << ", " << k.ballOffset.y);
        PilotSituation s = Pitch(Play::OnTheBall, {44.0f, 0.0f});
        s.ball = s.me + k.ballOffset;
        s.keeper = k.keeper;
        // With the shot already pending the choice is the aim itself, so the stick can be examined
        // whether or not a new shot would be tapped.
        s.shotPending = true;
        const PilotChoice c = ChooseMatchInput(s);
        ASSERT_TRUE(c.stick);
        // The target the game picks: the one nearest the stick's direction.
        Vec2 target = s.goalTargets[0];
        // 180 is the largest angle there is, so the first target closer than that replaces it; on
        // a tie the earlier target stays.
        float bestAngle = 180.0f;
        for (Vec2 t : s.goalTargets) {
            const float a = AngleTo(c, s.me, t);
            if (a < bestAngle) bestAngle = a, target = t;
        }
        const Vec2 d = target - s.me;
        // Moves the line from footballer to target over to the ball and finds where it crosses x =
        // 60. With the ball at (44.8, 1) and a target at (60, 3), d is (16, 3) and the crossing is
        // 1 + 3 * 15.2 / 16 = 3.85, just inside the limit of 3.95 below.
        const float zAtLine = s.ball.y + d.y * (60.0f - s.ball.x) / d.x;
        EXPECT_LT(std::abs(zAtLine), 4.2f - 0.25f) << "wide of the post";
    }
}

}  // namespace
}  // namespace football
