#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "MatchFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"

namespace football {
namespace {

using platform::Vec3;

class SelectionQueries : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        mc->IsPlayerHome = true;
        ParkEveryone();
    }
    // The away carrier at distance 20 from the goal he attacks; home footballers listed here
    // are goal-side of him (their own goal closer than 20), everyone else is not.
    void AwayCarrier(std::initializer_list<int> goalSide) {
        mc->IsHomeBall = false;
        mc->LastPlayerTouch = Away(9);
        Away(9)->DistanceFromGoal = 20.0f;
        for (int i = 0; i < 11; ++i) Home(i)->DistanceFromDefenseGoal = 60.0f;
        for (int i : goalSide) Home(i)->DistanceFromDefenseGoal = 10.0f + i;
    }
};

TEST_F(SelectionQueries, UpdateSelectedPlayerWhileDefending) {
    struct Case {
        const char* name;
        std::initializer_list<int> goalSide;
        int selectedBefore;
        bool changePlayer;
        int expected;
    };
    const Case cases[] = {
        {"nobody goal-side: footballer 2", {}, 5, false, 2},
        {"nobody goal-side, 2 selected, change: 3", {}, 2, true, 3},
        {"one candidate already selected, change: first appended, 2", {7}, 7, true, 2},
        {"the one candidate is 2 himself: no change", {2}, 2, true, 2},
        {"two candidates, change skips the selected nearest", {6, 7}, 6, true, 7},
        {"two candidates, no change: the nearest", {6, 7}, 7, false, 6},
    };
    SetBall(Vec3(-30, 0.5f, 0));
    Place(Home(6), Vec3(-31, 1, 0));
    Place(Home(7), Vec3(-34, 1, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AwayCarrier(c.goalSide);
        mc->SelectPlayer(c.selectedBefore);
        mc->UpdateSelectedPlayer(c.changePlayer);
        EXPECT_EQ(mc->SelectedPlayer, Home(c.expected));
        EXPECT_EQ(SelectedCount(), 1);
    }
}

TEST_F(SelectionQueries, UpdateSelectedPlayerWithTheBallTakesTheNearestOutfieldFootballer) {
    mc->IsHomeBall = true;
    SetBall(Vec3(-50, 0.5f, 0));
    Place(Home(0), Vec3(-50, 1, 0));  // the goalkeeper on the ball is never a candidate
    Place(Home(8), Vec3(-44, 1, 0));
    Place(Home(5), Vec3(-56, 1, 0));  // tied with 8: the lower index ranks first
    mc->UpdateSelectedPlayer(false);
    EXPECT_EQ(mc->SelectedPlayer, Home(5));
}

TEST_F(SelectionQueries, PredictedBallPositionGrowsWithTheSquareOfSpeed) {
    SetBall(Vec3(0, 0, 0), Vec3(20, 0, 0));
    EXPECT_NEAR(mc->PredictedBallPosition(0.01f).x, 4.0f, 1e-4);
    EXPECT_NEAR(mc->PredictedBallPosition(0.1f).x, 40.0f, 1e-4);

    // The rankings use them: nearest to x = 4 and second nearest to x = 40.
    mc->IsHomeBall = true;
    Place(Home(3), Vec3(0.5f, 1, 0));
    Place(Home(6), Vec3(4, 1, 0));
    Place(Home(7), Vec3(39, 1, 0));
    Place(Home(8), Vec3(41.5f, 1, 0));
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, true), Home(6));
    EXPECT_EQ(mc->SecondClosestPlayerFromBall(true), Home(8));
}

TEST_F(SelectionQueries, NearestAndSecondNearestBreakTiesBySquadOrder) {
    // Mirrored places are at exactly the same distance from the ball: the lower squad index
    // ranks first, wherever the footballers come in the squad.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, float>> places;  // squad index, x offset
        int nearest, second;
    };
    const Case cases[] = {
        {"a tie ahead of a farther one", {{7, 3.0f}, {4, -3.0f}, {9, 5.0f}}, 4, 7},
        {"a farther one first in the squad", {{2, 5.0f}, {5, 3.0f}, {8, -3.0f}}, 5, 8},
        {"three tied", {{9, 3.0f}, {3, -3.0f}, {6, 3.0f}}, 3, 6},
        {"the tie behind the nearest", {{1, -2.0f}, {10, 4.0f}, {6, -4.0f}}, 1, 6},
    };
    mc->IsHomeBall = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParkEveryone();
        SetBall(Vec3(-30, 0.5f, 0));
        for (const auto& [index, dx] : c.places) Place(Home(index), Vec3(-30.0f + dx, 1, 0));
        EXPECT_EQ(mc->ClosestPlayerFromBall(true, true), Home(c.nearest));
        EXPECT_EQ(mc->SecondClosestPlayerFromBall(true), Home(c.second));
    }
}

TEST_F(SelectionQueries, ClosestPlayerFromBallForADefendingSquad) {
    SetBall(Vec3(-30, 0.5f, 0));
    Place(Home(6), Vec3(-30, 1, 1));
    Place(Home(7), Vec3(-30, 1, 3));
    AwayCarrier({});
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, false), Home(6)) << "fallback list when nobody is";

    AwayCarrier({7});
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, false), Home(7));

    // Tolerance: up to 5 beyond the carrier's distance still counts as goal-side.
    AwayCarrier({7});
    Home(6)->DistanceFromDefenseGoal = 24.9f;
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, true), Home(6));
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, false), Home(7));
    Home(6)->DistanceFromDefenseGoal = 25.0f;
    EXPECT_EQ(mc->ClosestPlayerFromBall(true, true), Home(7));
}

TEST_F(SelectionQueries, SecondClosestKeepsOnlyFootballersBehindTheCarrierWhileDefending) {
    SetBall(Vec3(-20, 0.5f, 0));
    mc->IsHomeBall = false;
    mc->LastPlayerTouch = Away(9);
    Place(Away(9), Vec3(-20, 1, 0));
    for (int i = 1; i < 11; ++i) Place(Home(i), Vec3(-10.0f + i, 1, 5));  // all ahead of him
    EXPECT_EQ(mc->SecondClosestPlayerFromBall(true), Home(3)) << "fewer than two: footballer 3";

    Place(Home(6), Vec3(-25, 1, 0));
    EXPECT_EQ(mc->SecondClosestPlayerFromBall(true), Home(3)) << "still only one";
    Place(Home(8), Vec3(-30, 1, 0));
    EXPECT_EQ(mc->SecondClosestPlayerFromBall(true), Home(8));
    // For the away squad "behind" is greater x.
    mc->IsHomeBall = true;
    mc->LastPlayerTouch = Home(6);
    for (int i = 1; i < 11; ++i) Place(Away(i), Vec3(-40.0f - i, 1, -5));
    Place(Away(4), Vec3(-15, 1, 0));
    Place(Away(5), Vec3(-5, 1, 0));
    EXPECT_EQ(mc->SecondClosestPlayerFromBall(false), Away(5));
}

class FreestPlayer : public SelectionQueries {
  protected:
    void SetUp() override {
        SelectionQueries::SetUp();
        mc->IsHomeBall = true;
        Place(Home(2), Vec3(0, 1, 0));
        Home(2)->DistanceFromGoal = 55.0f;
        for (int i = 5; i < 11; ++i) {
            Home(i)->DistanceFromGoal = 40.0f;
            Home(i)->ClosestOpponent = static_cast<float>(i);
        }
    }
};

TEST_F(FreestPlayer, BoundsOfTheCandidates) {
    // Only 6 and 9 stand at a passable distance; 7 is 4 away, 8 is 51 away.
    Place(Home(6), Vec3(20, 1, 0));
    Place(Home(7), Vec3(0, 1, 4));
    Place(Home(8), Vec3(-51, 1, 0));
    Place(Home(9), Vec3(0, 1, 30));
    Place(Home(1), Vec3(10, 1, 0));  // below index 5: never a candidate
    Place(Home(5), Vec3(0, 1, -60));
    Place(Home(10), Vec3(0, 1, 70));
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), false), Home(9));
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), true), Home(6));

    // A team-mate much farther from goal than the passer is no option.
    Home(9)->DistanceFromGoal = 80.0f;  // less 30 % is 56 > 55
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), false), Home(6));
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), true), Home(2)) << "fewer than two";
    Home(6)->DistanceFromGoal = 80.0f;
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), false), Home(2)) << "nobody: himself";
}

TEST_F(FreestPlayer, TheRankingKeepsThePasserHimselfWhenHeIsACandidate) {
    Place(Home(6), Vec3(20, 1, 0));
    Home(6)->ClosestOpponent = 3.0f;
    Home(9)->ClosestOpponent = 8.0f;
    Place(Home(9), Vec3(-20, 1, 0));
    Place(Home(5), Vec3(0, 1, -60));
    Place(Home(7), Vec3(0, 1, 60));
    Place(Home(8), Vec3(0, 1, 61));
    Place(Home(10), Vec3(0, 1, 62));
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(9), false), Home(9));
    EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(9), true), Home(6));
}

TEST_F(FreestPlayer, ALaneBlockedOnlyByAnOpponentBelow50) {
    for (int i : {5, 7, 8, 9, 10}) Place(Home(i), Vec3(0, 1, 60.0f + i));
    // The receiver's own volumes would meet the ray first: take them away.
    PlayerController* receiver = Home(6);
    Place(receiver, Vec3(50, 1, 0));
    for (auto* c : receiver->object()->GetComponentsInChildren<platform::Collider>())
        c->SetEnabled(false);
    const float blockerRadius = Away(5)
                                    ->object()
                                    ->FindChild("Lane blocker")
                                    ->GetComponent<platform::CapsuleCollider>()
                                    ->radius;
    struct Case {
        const char* name;
        PlayerController* inLane;
        float surface;  // distance along the lane to the near side of his blocking volume
        bool blocked;
    };
    const Case cases[] = {
        {"an opponent at 49 blocks", Away(5), 49.0f, true},
        {"an opponent at 50 does not", Away(5), 50.0f, false},
        {"a team-mate in the lane does not", Home(3), 20.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParkEveryone();
        for (int i : {5, 7, 8, 9, 10}) Place(Home(i), Vec3(0, 1, 60.0f + i));
        Place(Home(2), Vec3(0, 1, 0));
        Place(receiver, Vec3(50, 1, 0));
        Place(c.inLane, Vec3(c.surface + blockerRadius, 1, 0));
        EXPECT_EQ(mc->FreestPlayerFromOpponents(true, Home(2), false),
                  c.blocked ? Home(2) : receiver);
    }
}

TEST_F(SelectionQueries, MinorAnglePlayerNarrowsItsWindow) {
    mc->IsHomeBall = true;
    mc->SelectPlayer(6);
    Place(Home(6), Vec3(0, 1, 0));
    const Vec3 aim(1, 0, 0);
    EXPECT_EQ(mc->MinorAnglePlayer(true, aim, Vec3(0, 1, 0)), Home(6)) << "nobody near the aim";

    Place(Home(7), Vec3(30, 1, 31));  // 46 degrees off: outside the first window
    Place(Home(8), Vec3(85, 1, 0));   // on the aim but 85 away
    EXPECT_EQ(mc->MinorAnglePlayer(true, aim, Vec3(0, 1, 0)), Home(6));

    Place(Home(7), Vec3(30, 1, 28));  // about 43 degrees
    EXPECT_EQ(mc->MinorAnglePlayer(true, aim, Vec3(0, 1, 0)), Home(7));
    // A later pick must be nearer and within 15 degrees more than the current best.
    Place(Home(9), Vec3(20, 1, 0));
    EXPECT_EQ(mc->MinorAnglePlayer(true, aim, Vec3(0, 1, 0)), Home(9));
    Place(Home(9), Vec3(50, 1, 0));  // farther than 7: not taken
    EXPECT_EQ(mc->MinorAnglePlayer(true, aim, Vec3(0, 1, 0)), Home(7));
    EXPECT_EQ(mc->MinorAnglePlayer(true, Vec3(0.0f), Vec3(0, 1, 0)), Home(6))
        << "nobody lies along a zero aim";
}

TEST_F(SelectionQueries, MinorAngleGoalTarget) {
    const Vec3 from(0, 1, 0);
    const Vec3 node3 = mc->AwayGoalTransform[3]->position();
    EXPECT_EQ(mc->MinorAngleGoalTarget(true, node3 - from, from), node3);
    // The away squad aims at the home goal.
    const Vec3 home0 = mc->HomeGoalTransform[0]->position();
    EXPECT_EQ(mc->MinorAngleGoalTarget(false, home0 - from, from), home0);
}

TEST_F(SelectionQueries, UpdateClosestOpponentCountsOnlyOpponentsGoalSideOrLevel) {
    for (int i = 0; i < 11; ++i) {
        Place(Away(i), Vec3(-50.0f + i, 1, -40));  // all behind him
        Away(i)->DistanceFromDefenseGoal = 200.0f;
    }
    Place(Home(6), Vec3(10, 1, 0));
    Home(6)->DistanceFromGoal = 45.0f;
    // An opponent goal-side of him (closer to the away goal).
    Place(Away(2), Vec3(13, 1, 0));
    Away(2)->DistanceFromDefenseGoal = 42.0f;
    mc->UpdateClosestOpponentPass();
    EXPECT_NEAR(Home(6)->ClosestOpponent, 3.0f, 1e-4);
    EXPECT_NEAR(Home(6)->DistanceFromGoal, 45.0f, 1e-3);
    EXPECT_NEAR(Home(6)->DistanceFromDefenseGoal, 65.0f, 1e-3);

    // Every opponent behind him: the old value stays. (The home pass reads the away distances
    // that the previous pass stored.)
    Place(Away(2), Vec3(-30, 1, 0));
    Away(2)->DistanceFromDefenseGoal = 85.0f;
    mc->UpdateClosestOpponentPass();
    EXPECT_NEAR(Home(6)->ClosestOpponent, 3.0f, 1e-4);
}

TEST_F(SelectionQueries, UpdateClosestOpponentRunsEveryTenthOfASecond) {
    Home(6)->DistanceFromGoal = -1.0f;
    Seconds(0.05);
    EXPECT_EQ(Home(6)->DistanceFromGoal, -1.0f);
    Seconds(0.1);
    EXPECT_GT(Home(6)->DistanceFromGoal, 0.0f);
}

}  // namespace
}  // namespace football
