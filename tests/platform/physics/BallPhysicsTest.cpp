#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

struct BallPhysics : PhysicsFixture {
    Rigidbody* ball() const { return Body("Ball"); }
    Vec3 ballAt() const { return Find("Ball")->position(); }
};

// Counts the contacts and volume entries its object receives.
class HitCounter : public ComponentOf<HitCounter> {
  public:
    int contacts = 0, entered = 0;
    Collider* lastHit = nullptr;    // by a contact
    Collider* lastOther = nullptr;  // by a volume
    void OnCollisionEnter(const Collision& c) override {
        ++contacts;
        lastHit = c.collider;
    }
    void OnTriggerEnter(Collider& other) override {
        ++entered;
        lastOther = &other;
    }
};

TEST_F(BallPhysics, DroppedBallBouncesLowerEachTimeAndComesToRest) {
    Build([](Scene& s) {
        Ground(s);
        Ball(s, {0, 2, 0})->AddComponent<HitCounter>();
    });
    std::vector<float> peaks;
    float prevY = ballAt().y, prevVy = 0;
    for (int i = 0; i < 500; ++i) {
        Steps(1);
        const float vy = ball()->velocity().y;
        if (prevVy > 0 && vy <= 0 && prevY > kBallRadius + 0.01f) peaks.push_back(prevY);
        prevY = ballAt().y;
        prevVy = vy;
    }
    ASSERT_GE(peaks.size(), 3u);
    EXPECT_LT(peaks[0], 2.0f);
    for (std::size_t i = 1; i < peaks.size(); ++i) EXPECT_LT(peaks[i], peaks[i - 1]);
    EXPECT_NEAR(ballAt().y, kBallRadius, 0.01f);
    EXPECT_LT(glm::length(ball()->velocity()), 0.01f);
    // Every bounce is a new contact with the ground; resting on it is not.
    EXPECT_EQ(Find("Ball")->GetComponent<HitCounter>()->contacts, int(peaks.size()) + 1);
}

// A dribble touch at 9 units/s on grass rolls about 10 units and stops within 4 s.
TEST_F(BallPhysics, BallRolledAtNineUnitsPerSecondStopsWithinThirteenUnits) {
    Build([](Scene& s) {
        Ground(s);
        Ball(s, {0, kBallRadius, 0});
    });
    Steps(5);
    ball()->SetVelocity({9, 0, 0});
    int steps = 0;
    while (glm::length(ball()->velocity()) > 0.01f && steps < 1000) {
        Steps(1);
        ++steps;
    }
    EXPECT_LT(steps, 200);  // 4 s
    EXPECT_GT(ballAt().x, 8.0f);
    EXPECT_LT(ballAt().x, 13.0f);
    EXPECT_NEAR(ballAt().z, 0.0f, 0.01f);
}

TEST_F(BallPhysics, FastShotBouncesOffThePostAndReportsTheContact) {
    for (float speed : {50.0f, 120.0f}) {
        Build([](Scene& s) {
            Ground(s);
            Ball(s, {0, 1, 0});
            SceneObject* post = s.CreateObject("Post");
            post->SetLocalPosition({10, 1.22f, 0});
            auto* c = post->AddComponent<CapsuleCollider>();
            c->radius = 0.06f;
            c->height = 2.44f;
            c->material = PhysicMaterial::GoalFrame();
            post->AddComponent<HitCounter>();
        });
        ball()->SetVelocity({speed, 0, 0});
        float maxX = 0;
        for (int i = 0; i < 30; ++i) {
            Steps(1);
            maxX = std::max(maxX, ballAt().x);
        }
        SCOPED_TRACE(speed);
        EXPECT_LT(maxX, 10.0f);
        EXPECT_LT(ball()->velocity().x, -speed * 0.3f);
        auto* post = Find("Post")->GetComponent<HitCounter>();
        EXPECT_EQ(post->contacts, 1);
        ASSERT_NE(post->lastHit, nullptr);
        EXPECT_EQ(post->lastHit->object(), Find("Ball"));
    }
}

TEST_F(BallPhysics, FastShotThroughAGoalLineVolumeTwoUnitsThickIsReported) {
    for (float speed : {50.0f, 90.0f, 200.0f}) {
        Build([](Scene& s) {
            Ground(s);
            Ball(s, {0, 1.5f, 0})->AddComponent<HitCounter>();
            Volume(s, "GoalLine", {30, 2, 0}, {2, 4, 10}, 13)->AddComponent<HitCounter>();
        });
        ball()->SetVelocity({speed, 0, 0});
        Steps(int(60 / speed / 0.02f) + 2);
        SCOPED_TRACE(speed);
        EXPECT_GT(ballAt().x, 32.0f);  // it went through: volumes do not stop the ball
        auto* onBall = Find("Ball")->GetComponent<HitCounter>();
        EXPECT_EQ(onBall->entered, 1);
        ASSERT_NE(onBall->lastOther, nullptr);
        EXPECT_EQ(onBall->lastOther->layer(), 13);
        EXPECT_EQ(Find("GoalLine")->GetComponent<HitCounter>()->entered, 1);
    }
}

// The ball's path through a little match: kicks, bounces off a wall, rolls.
std::vector<Vec3> RunBallScript() {
    Engine engine(3);
    PhysicsWorld physics(engine);
    engine.RegisterScene(0, "Run", [](Scene& s) {
        PhysicsFixture::Ground(s);
        PhysicsFixture::Ball(s, {0, 2, 0});
        SceneObject* wall = s.CreateObject("Wall");
        wall->SetLocalPosition({20, 2, 3});
        wall->SetLocalRotation(Euler(0, 30, 0));
        wall->AddComponent<BoxCollider>()->size = {1, 4, 12};
        PhysicsFixture::Volume(s, "Box", {5, 1, 0}, {2, 2, 2}, 12);
    });
    engine.LoadScene(0);
    Rigidbody* ball = engine.scene()->Find("Ball")->GetComponent<Rigidbody>();
    std::vector<Vec3> path;
    for (int i = 0; i < 1000; ++i) {
        if (i == 100) ball->SetVelocity({30, 4, 2});
        if (i == 400) ball->SetVelocity({-12, 8, -20});
        if (i == 700) engine.scene()->Find("Ball")->SetPosition({0, 3, 0});
        engine.Frame(Time::kFixedStep);
        path.push_back(engine.scene()->Find("Ball")->position());
    }
    return path;
}

TEST(BallDeterminism, TwoRunsGiveBitIdenticalBallPositionsOverAThousandSteps) {
    const std::vector<Vec3> a = RunBallScript();
    const std::vector<Vec3> b = RunBallScript();
    ASSERT_EQ(a.size(), 1000u);
    ASSERT_EQ(b.size(), 1000u);
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(Vec3)), 0);
    EXPECT_NE(a[399], a[99]);  // the script did move the ball
}

}  // namespace

TEST_F(BallPhysics, AStaticVolumeTheGameMovesCollidesWhereItIsNow) {
    // Static volumes keep their bounding box between steps; a move must renew it.
    Build([](Scene& s) {
        Ground(s);
        Ball(s, {0, 2, 0});
    });
    Steps(100);
    EXPECT_NEAR(Find("Ball")->position().y, kBallRadius, 0.02f);
    Find("Ground")->SetPosition({0, -10.5f, 0});
    Steps(150);
    // On the ground where it is now (perhaps still bouncing), not fallen through it.
    EXPECT_GT(Find("Ball")->position().y, -10.0f);
    EXPECT_LT(Find("Ball")->position().y, -8.0f);
}

TEST_F(BallPhysics, AStaticVolumeMovedThroughItsParentCollidesWhereItIsNow) {
    // Colliders that stand still are not read again between steps; a move anywhere above the
    // collider's node must still reach the physics, whether or not the game read its pose.
    for (const bool readBetween : {false, true}) {
        Build([](Scene& s) {
            SceneObject* stand = s.CreateObject("Stand");
            Ground(s)->SetParent(stand);
            Ball(s, {0, 2, 0});
        });
        Steps(100);
        EXPECT_NEAR(Find("Ball")->position().y, kBallRadius, 0.02f);
        if (readBetween) (void)Find("Ground")->position();
        Find("Stand")->SetLocalPosition({0, -10.0f, 0});
        if (readBetween) {
            EXPECT_NEAR(Find("Ground")->position().y, -10.5f, 1e-5f);
        }
        Steps(150);
        EXPECT_GT(Find("Ball")->position().y, -10.0f) << "read between: " << readBetween;
        EXPECT_LT(Find("Ball")->position().y, -8.0f) << "read between: " << readBetween;
    }
}
