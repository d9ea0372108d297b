#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/PitchMarkers.h"
#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {
namespace {

using platform::Vec3;

// Records the layers of the volumes the ball enters, as the ball's own component would.
class EnteredLayers : public platform::ComponentOf<EnteredLayers> {
  public:
    std::vector<int> layers;
    void OnTriggerEnter(platform::Collider& other) override { layers.push_back(other.layer()); }
};

class MatchScenePhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, "Game", [this](platform::Scene& s) {
            nodes = MatchSceneBuilder::Build(s, nullptr);
            probe = nodes.ball.object->AddComponent<EnteredLayers>();
        });
        engine.LoadScene(1);
    }
    void Kick(const Vec3& from, const Vec3& velocity) {
        nodes.ball.object->SetPosition(from);
        nodes.ball.object->GetComponent<platform::Rigidbody>()->SetVelocity(velocity);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(platform::Time::kFixedStep);
    }
    platform::Engine engine{3};
    platform::PhysicsWorld physics{engine};
    MatchSceneNodes nodes;
    EnteredLayers* probe = nullptr;
};

// The ball, kicked from inside the pitch, reports the volume of the line it crosses first and
// nothing while it is in play.
TEST_F(MatchScenePhysicsTest, KickedBallEntersTheVolumeOfTheLineItCrosses) {
    using namespace layers;
    struct Case {
        const char* what;
        Vec3 from;
        Vec3 velocity;
        int layer;
    };
    const Case cases[] = {
        {"rolled over the +z touch line", {10, 0.3f, 36}, {0, 0, 12}, kSideLine},
        {"driven over the -z touch line", {-20, 0.3f, -30}, {5, 3, -60}, kSideLine},
        {"a hard shot into the home goal", {-45, 1.0f, 0}, {-62, 1.5f, 1}, kGoalNotHome},
        {"a shot into the away goal", {48, 1.0f, 2}, {30, 1.0f, -1}, kGoalHome},
        {"wide of the home goal", {-50, 0.5f, 10}, {-40, 1, 2}, kGoalLineHome},
        {"over the away bar", {45, 1.0f, 0}, {40, 12, 0}, kGoalLineAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe->layers.clear();
        Kick(c.from, c.velocity);
        Steps(60);
        ASSERT_FALSE(probe->layers.empty());
        EXPECT_EQ(probe->layers.front(), c.layer);
    }
}

TEST_F(MatchScenePhysicsTest, BallOnTheRestartSpotsAndTheKickOffSpotIsInPlay) {
    std::vector<Vec3> spots = {pitch::kBallKickOff, PitchMarkers::PenaltyShootSpot()};
    for (const Vec3& s : PitchMarkers::CornerSpots()) spots.push_back(s);
    for (const Vec3& s : PitchMarkers::GoalKickSpots()) spots.push_back(s);
    for (const Vec3& s : spots) {
        probe->layers.clear();
        Kick(s, {0, 0, 0});
        Steps(50);
        EXPECT_TRUE(probe->layers.empty()) << s.x << ", " << s.z;
        EXPECT_NEAR(nodes.ball.object->position().y, pitch::kBallRadius, 0.05f) << "rests on grass";
    }
}

TEST_F(MatchScenePhysicsTest, FootballersMeetTheBallAndBlockersOnlyTheRay) {
    FootballerNodes& away = nodes.away[5];
    away.footballer->SetActive(true);
    away.footballer->SetPosition({0, 1, 10});
    probe->layers.clear();
    Kick({0, 0.3f, 5}, {0, 0, 20});
    Steps(40);
    ASSERT_FALSE(probe->layers.empty());
    EXPECT_EQ(probe->layers.front(), layers::kAwayBody);
    EXPECT_GT(nodes.ball.object->position().z, 12.0f) << "passes through: footballers are volumes";

    // A home pass lane through him is blocked by layer 16; the ray sees triggers.
    nodes.ball.object->SetPosition({0, 0.3f, -30});
    auto hit = platform::Physics::Raycast({0, 1, 0}, {0, 0, 1}, platform::kUnlimitedRay,
                                          platform::kAllLayers, platform::QueryTriggers::Collide);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->layer == layers::kHomePassBlocker || hit->layer == layers::kAwayBody);
    auto blocked =
        platform::Physics::Raycast({0, 1, 0}, {0, 0, 1}, 50.0f, 1u << layers::kHomePassBlocker,
                                   platform::QueryTriggers::Collide);
    ASSERT_TRUE(blocked.has_value());
    EXPECT_LT(blocked->distance, 10.0f);
}

// A footballer reaches a rolling ball with his full volume radius (0.75 plus the ball's 0.25):
// the rounded end of his volume must not narrow it at the height a ball rolls at.
TEST_F(MatchScenePhysicsTest, AFootballerReachesARollingBallWithHisWholeRadius) {
    FootballerNodes& home = nodes.home[6];
    home.footballer->SetActive(true);
    const struct {
        float offset;
        bool touched;
    } cases[] = {{0.0f, true}, {0.6f, true}, {0.9f, true}, {1.1f, false}};
    for (const auto& c : cases) {
        home.footballer->SetPosition({c.offset, 1, 10});
        Kick({0, pitch::kBallRadius, 5}, {0, 0, 8});
        probe->layers.clear();
        Steps(60);
        const bool touched = !probe->layers.empty() && probe->layers.front() == layers::kHomeBody;
        EXPECT_EQ(touched, c.touched) << "ball passing " << c.offset << " from his middle";
    }
}

// A dribble touch (9 units/s) rolls away over the grass; an outfield footballer running after it
// at his speed has it at his feet again within half a second, while the goalkeeper keeps the
// speed his dive reach is built on.
TEST_F(MatchScenePhysicsTest, AnOutfieldFootballerCatchesUpWithHisOwnDribbleTouch) {
    const float speed = nodes.home[9].PlayerSpeed;
    EXPECT_FLOAT_EQ(nodes.away[9].PlayerSpeed, speed);
    EXPECT_FLOAT_EQ(nodes.home[0].PlayerSpeed, 4.0f);
    const float start = 0.8f;  // the ball leaves from inside his volume
    Kick({0, pitch::kBallRadius, start}, {0, 0, 9});
    float runner = 0.0f, seconds = 0.0f;
    while (seconds < 3.0f && nodes.ball.object->position().z - runner > start) {
        Steps(1);
        seconds += platform::Time::kFixedStep;
        runner += speed * platform::Time::kFixedStep;
    }
    EXPECT_LT(seconds, 0.5f);
}

}  // namespace
}  // namespace football
