#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "../match/MatchFixture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "players/BallObject.h"
#include "players/GoalkeeperSideJump.h"

namespace football {
namespace {

using platform::Vec3;
using Access = PlayerControllerAccess;

class Goalkeeping : public InPlayFixture {
  protected:
    // The keeper on his line, the shooter 12 units out in front of him; the other squad has the
    // ball. Returns the keeper.
    PlayerController* Keeper(bool home) {
        PlayerController* keeper = Player(home, 0);
        PlayerController* shooter = Player(!home, 9);
        Place(keeper, KeeperSpot(home));
        Place(shooter, KeeperSpot(home) + Vec3(Out(home) * 12.0f, 0, 0));
        mc->IsHomeBall = !home;
        mc->LastPlayerTouch = shooter;
        return keeper;
    }
    static Vec3 KeeperSpot(bool home) { return Vec3(home ? -52.0f : 52.0f, 1, 0); }
    // Toward the pitch from a keeper's line.
    static float Out(bool home) { return home ? 1.0f : -1.0f; }
    void Touch(PlayerController* p) {
        Access::BallCollide(*p, *mc->BallTransform->GetComponent<platform::Collider>());
    }
    BallObject& Ball() const { return *mc->BallTransform->GetComponent<BallObject>(); }
    std::vector<GoalkeeperSideJump*> SideVolumes() const {
        std::vector<GoalkeeperSideJump*> out;
        for (const auto& root : engine.scene()->roots())
            for (auto* v : root->GetComponentsInChildren<GoalkeeperSideJump>()) out.push_back(v);
        return out;
    }
};

TEST_F(Goalkeeping, TheKeeperReadsTheBallsLine) {
    enum class Save { None, Right, Left, Up, Smother };
    struct Case {
        const char* name;
        bool home;
        Vec3 ball;    // from the keeper: x out toward the pitch, z across the goal
        float aimZ;   // where the ball's line meets the keeper's line, across the goal
        float speed;  // along the ground; negative: moving away from the goal
        Save expected;
    };
    const Case cases[] = {
        {"home keeper, shot to his right (-z)", true, {7, 0, 0}, -3.0f, 20.0f, Save::Right},
        {"home keeper, shot to his left (+z)", true, {7, 0, 0}, 3.0f, 20.0f, Save::Left},
        {"away keeper, shot to his right (+z)", false, {7, 0, 0}, 3.0f, 20.0f, Save::Right},
        {"away keeper, shot to his left (-z)", false, {7, 0, 0}, -3.0f, 20.0f, Save::Left},
        {"within half a unit of him: upward", true, {7, 0, 0}, 0.2f, 20.0f, Save::Up},
        {"away keeper, at him: upward", false, {7, 0, 0}, -0.2f, 20.0f, Save::Up},
        {"at his feet: smother", true, {2, 0, 0}, -1.0f, 20.0f, Save::Smother},
        {"slow ball, 10 along the ground", true, {7, 0, 0}, -3.0f, 10.0f, Save::None},
        {"moving away from his line", true, {7, 0, 0}, -3.0f, -20.0f, Save::None},
        {"more than 8 ahead of the ball", true, {12, 0, 2}, -3.0f, 20.0f, Save::None},
        {"out of his reach, beyond 9", true, {1, 0, -6}, -11.0f, 20.0f, Save::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParkEveryone();
        PlayerController* keeper = Keeper(c.home);
        // A ball he caught in the case before is out of his hands.
        keeper->StopRoutine("GoalkeeperDefendRoutine");
        Ball().FollowParent = false;
        mc->IsGoalkeeperBall = false;
        keeper->IsGoalkeeperJumping = false;
        const Vec3 k = KeeperSpot(c.home);
        const Vec3 b = k + Vec3(Out(c.home) * c.ball.x, -0.75f, c.ball.z);
        const Vec3 aim(k.x, b.y, c.aimZ);
        const Vec3 v = platform::Normalized(aim - b) * c.speed;
        platform::LogCapture log;
        SetBall(b, v);
        Seconds(0.12);
        const std::string clip = keeper->CurrentClipName();
        switch (c.expected) {
            case Save::None:
                EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
                EXPECT_FALSE(keeper->IsGoalkeeperUpJumping);
                break;
            case Save::Right:
            case Save::Left:
                EXPECT_TRUE(keeper->IsGoalkeeperSideJumping);
                EXPECT_EQ(clip, c.expected == Save::Right ? "Pulo Direita" : "Pulo Esquerda");
                // He dives for the point where the ball crosses his line.
                EXPECT_NEAR(keeper->DefenseHitPoint.x, k.x, 0.2f);
                EXPECT_NEAR(keeper->DefenseHitPoint.z, c.aimZ, 0.05f);
                EXPECT_EQ(keeper->DefenseHitPoint.y, 0.0f);
                break;
            case Save::Up:
                EXPECT_TRUE(keeper->IsGoalkeeperUpJumping);
                EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
                EXPECT_EQ(clip, "Defesa Alta");
                break;
            case Save::Smother:
                EXPECT_TRUE(keeper->IsGoalkeeperSideJumping);
                EXPECT_TRUE(log.Contains("Foi pro abafa o goleiro!"));
                // At the ball, off his line.
                EXPECT_GT(std::abs(keeper->DefenseHitPoint.x - k.x), 0.5f);
                break;
        }
        if (c.expected != Save::Smother) {
            EXPECT_FALSE(log.Contains("Foi pro abafa o goleiro!"));
        }
        // Every dive ends by its timer, and he is ready to look again.
        SetBall(Vec3(0, 0.25f, 30));
        Seconds(0.7);
        EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
        EXPECT_FALSE(keeper->IsGoalkeeperUpJumping);
    }
}

TEST_F(Goalkeeping, NoDiveWhileHisOwnSideHasTheBallOrHeHoldsIt) {
    struct Case {
        const char* name;
        bool ownBall, holding;
    };
    for (Case c : {Case{"his side's ball", true, false}, Case{"he holds it", false, true}}) {
        SCOPED_TRACE(c.name);
        PlayerController* keeper = Keeper(true);
        if (c.ownBall) mc->IsHomeBall = true;
        mc->IsGoalkeeperBall = c.holding;
        const Vec3 b = KeeperSpot(true) + Vec3(7, -0.75f, 0);
        SetBall(b, platform::Normalized(Vec3(-52, b.y, -3) - b) * 20.0f);
        Seconds(0.12);
        EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
        EXPECT_FALSE(keeper->IsGoalkeeperUpJumping);
    }
}

TEST_F(Goalkeeping, ADiveCarriesTheKeeperToTheHitPointAndNoFurther) {
    PlayerController* keeper = Keeper(true);
    keeper->StartDive("goalkeeper-jump-left", Vec3(-52, 0, 3));
    engine.Frame(kFrame);
    EXPECT_EQ(keeper->CurrentClipName(), "Pulo Esquerda");
    const Vec3 before = keeper->object()->position();
    engine.Frame(kFrame);
    const Vec3 step = keeper->object()->position() - before;
    EXPECT_GT(step.z, 0.0f);
    EXPECT_NEAR(platform::Length(step), 3.5f * keeper->PlayerSpeed * kFrame, 0.05f);
    Seconds(1.0);
    EXPECT_NEAR(keeper->object()->position().z, 3.0f, 0.05f) << "stops at the point";
    keeper->EndDive();
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
}

TEST_F(Goalkeeping, ACaughtBallIsHeldInTheHandsThenThrownToADefender) {
    PlayerController* keeper = Keeper(true);
    platform::SceneObject* hands = keeper->GoalkeeperBallParent;
    ASSERT_NE(hands, nullptr);
    // A slow ball rolled at him: no dive, he catches it.
    SetBall(KeeperSpot(true) + Vec3(4, -0.75f, 0), Vec3(-8, 0, 0));
    int frames = 0;
    while (!mc->IsGoalkeeperBall && frames++ < 60) engine.Frame(kFrame);
    ASSERT_TRUE(mc->IsGoalkeeperBall);
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
    EXPECT_TRUE(Ball().FollowParent);
    EXPECT_EQ(Ball().ParentTransform, hands);
    EXPECT_LT(platform::Length(mc->BallVelocity()), 1.0f) << "the catch takes the pace off";

    // Held wherever the hands go, the shot's pace gone; thrown 2 s after the catch.
    frames = 0;
    while (Ball().FollowParent && frames++ < 200) {
        engine.Frame(kFrame);
        if (Ball().FollowParent) {
            ASSERT_LT(platform::Distance(mc->BallPosition(), hands->position()), 0.3f)
                << "frame " << frames;
        }
    }
    EXPECT_NEAR(frames * kFrame, 2.0, 1.5 * kFrame);
    const Vec3 v = mc->BallVelocity();
    EXPECT_NEAR(platform::Length(v), 40.0f, 1.0f);
    // Straight at one of the defenders at squad places 1 to 4.
    bool atDefender = false;
    for (int i = 1; i <= 4; ++i) {
        const Vec3 to = Home(i)->object()->position() - keeper->object()->position();
        atDefender = atDefender || platform::Angle(v, to) < 2.0f;
    }
    EXPECT_TRUE(atDefender);
    EXPECT_TRUE(mc->IsGoalkeeperBall) << "play resumes a second after the throw";
    Seconds(1.05);
    EXPECT_FALSE(mc->IsGoalkeeperBall);
    EXPECT_FALSE(mc->IsBallExit);
}

TEST_F(Goalkeeping, ThrowsGoOnlyToSquadPlacesOneToFour) {
    PlayerController* keeper = Keeper(true);
    mc->PlayingMatch = false;  // the team-mates hold their places, one direction each
    // Defenders and everyone else spread round him, so each direction names one team-mate.
    for (int i = 1; i <= 10; ++i)
        Place(Home(i), KeeperSpot(true) + platform::RotateYaw(Vec3(0, 0, 20), 18.0f * i));
    std::set<int> receivers;
    for (int n = 0; n < 24; ++n) {
        Place(keeper, KeeperSpot(true));
        for (int i = 1; i <= 10; ++i)
            Place(Home(i), KeeperSpot(true) + platform::RotateYaw(Vec3(0, 0, 20), 18.0f * i));
        mc->IsGoalkeeperBall = false;
        SetBall(KeeperSpot(true) + Vec3(0.5f, -0.5f, 0), Vec3(-5, 0, 0));
        Touch(keeper);
        ASSERT_TRUE(mc->IsGoalkeeperBall);
        mc->IsBallExit = true;  // the throw ends a restart too
        while (Ball().FollowParent) engine.Frame(kFrame);
        const Vec3 v = mc->BallVelocity();
        int receiver = -1;
        for (int i = 1; i <= 10; ++i)
            if (platform::Angle(v, Home(i)->object()->position() - keeper->object()->position()) <
                5.0f)
                receiver = i;
        receivers.insert(receiver);
        Seconds(1.0);
        EXPECT_FALSE(mc->IsBallExit);
    }
    EXPECT_EQ(receivers, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(Goalkeeping, AParryKnocksTheShotBackAndFlattensHimForAMoment) {
    struct Case {
        const char* name;
        bool diving;
        const char* clip;
    };
    // A dive keeps its own animation; a standing keeper goes down to parry.
    for (Case c : {Case{"standing", false, "Espalmar"}, Case{"diving", true, "Pulo Direita"}}) {
        SCOPED_TRACE(c.name);
        PlayerController* keeper = Keeper(true);
        keeper->IsGoalkeeperJumping = false;
        if (c.diving) keeper->StartDive("goalkeeper-jump-right", Vec3(-52, 0, -1));
        mc->PlayingMatch = false;  // no new look while the parry is measured
        SetBall(KeeperSpot(true) + Vec3(0.5f, -0.5f, 0), Vec3(-50, 4, 8));
        Touch(keeper);
        EXPECT_FALSE(mc->IsGoalkeeperBall);
        EXPECT_TRUE(keeper->IsGoalkeeperJumping);
        const Vec3 v = mc->BallVelocity();
        EXPECT_GT(v.x, 0.0f) << "back out toward the pitch";
        engine.Frame(kFrame);
        EXPECT_EQ(keeper->CurrentClipName(), c.clip);
        // Flattened, he cannot catch a ball that comes straight back.
        SetBall(KeeperSpot(true) + Vec3(0.5f, -0.5f, 0), Vec3(-5, 0, 0));
        Touch(keeper);
        EXPECT_FALSE(mc->IsGoalkeeperBall);
        Seconds(0.75);
        EXPECT_FALSE(keeper->IsGoalkeeperJumping) << "up after 0.7 s";
        keeper->EndDive();
        mc->PlayingMatch = true;
    }
}

TEST_F(Goalkeeping, TheSideVolumesServeTheirGoalsKeeper) {
    const std::vector<GoalkeeperSideJump*> volumes = SideVolumes();
    ASSERT_EQ(volumes.size(), 8u) << "a corner dive and a deflection at each post";
    for (GoalkeeperSideJump* v : volumes) {
        const bool homeEnd = v->object()->position().x < 0.0f;
        EXPECT_EQ(v->GoalkeeperController, homeEnd ? Home(0) : Away(0));
        // His right is -z at the home end and +z at the away end.
        const bool rightSide =
            homeEnd ? v->object()->position().z < 0 : v->object()->position().z > 0;
        EXPECT_EQ(v->isRightJump, rightSide) << v->object()->name();
    }
}

TEST_F(Goalkeeping, ACornerDiveCarriesTheKeeperToTheBallAndHeCatchesIt) {
    PlayerController* keeper = Keeper(true);
    GoalkeeperSideJump* corner = nullptr;
    for (GoalkeeperSideJump* v : SideVolumes())
        if (v->GoalkeeperController == keeper && !v->isAddForce && v->isRightJump) corner = v;
    ASSERT_NE(corner, nullptr);
    mc->PlayingMatch = false;  // the corner volume alone, no dive of his own
    platform::LogCapture log;
    // He stands near his line, off the corner; the ball rolls toward the corner along it.
    const Vec3 target = corner->object()->position();
    Place(keeper, Vec3(target.x, 1, target.z * 0.3f));
    mc->LastPlayerTouch = Away(9);
    SetBall(Vec3(target.x + 8, 0.25f, target.z), Vec3(-10, 0, 0));
    int frames = 0;
    while (!keeper->IsGoalkeeperSideJumping && frames++ < 60) engine.Frame(kFrame);
    ASSERT_TRUE(keeper->IsGoalkeeperSideJumping);
    EXPECT_EQ(log.Count("Foi buscar no canto!"), 1);
    engine.Frame(kFrame);
    EXPECT_EQ(keeper->CurrentClipName(), "Pulo Direita");
    // While one dive runs no ball starts another.
    auto* ballCollider = mc->BallTransform->GetComponent<platform::Collider>();
    corner->OnTriggerEnter(*ballCollider);
    EXPECT_EQ(log.Count("Foi buscar no canto!"), 1);
    // The dive carries him across, and his hands take the ball.
    frames = 0;
    while (!mc->IsGoalkeeperBall && frames++ < 60) engine.Frame(kFrame);
    EXPECT_TRUE(mc->IsGoalkeeperBall) << "caught";
    EXPECT_LT(std::abs(keeper->object()->position().z - target.z), 1.0f) << "at the corner";
    Seconds(0.8);
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping) << "0.8 s after it started";
    // None while he holds the ball; another footballer in the volume is not the ball.
    corner->OnTriggerEnter(*ballCollider);
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
    mc->IsGoalkeeperBall = false;
    corner->OnTriggerEnter(*keeper->object()->GetComponent<platform::Collider>());
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
}

TEST_F(Goalkeeping, ADeflectionVolumeKnocksTheBallWideOfThePost) {
    PlayerController* keeper = Keeper(false);
    auto* ballCollider = mc->BallTransform->GetComponent<platform::Collider>();
    for (GoalkeeperSideJump* v : SideVolumes()) {
        if (!v->isAddForce || v->GoalkeeperController != keeper) continue;
        SCOPED_TRACE(v->object()->name());
        SetBall(v->object()->position(), Vec3(30, 2, 0));
        v->OnTriggerEnter(*ballCollider);
        const Vec3 away = v->object()->position() - keeper->object()->position();
        EXPECT_NEAR(platform::Length(mc->BallVelocity()), 10.0f, 1e-3);
        EXPECT_LT(platform::Angle(mc->BallVelocity(), away), 0.1f);
        EXPECT_FALSE(keeper->IsGoalkeeperJumping) << "no dive from a deflection";
        // Held by the keeper, the ball is left alone.
        mc->IsGoalkeeperBall = true;
        SetBall(v->object()->position(), Vec3(30, 2, 0));
        v->OnTriggerEnter(*ballCollider);
        EXPECT_NEAR(mc->BallVelocity().x, 30.0f, 1e-3);
        mc->IsGoalkeeperBall = false;
    }
}

TEST_F(Goalkeeping, AKeeperDeactivatedMidDiveComesBackStandingAndLetsGoOfTheBall) {
    PlayerController* keeper = Keeper(true);
    keeper->StartDive("goalkeeper-jump-right", Vec3(-52, 0, -3));
    keeper->IsGoalkeeperUpJumping = true;
    mc->IsGoalkeeperBall = false;
    SetBall(KeeperSpot(true) + Vec3(0.5f, -0.5f, 0), Vec3(-5, 0, 0));
    Touch(keeper);
    ASSERT_TRUE(Ball().FollowParent);
    keeper->object()->SetActive(false);
    EXPECT_FALSE(Ball().FollowParent);
    EXPECT_FALSE(mc->IsGoalkeeperBall) << "nobody holds it any more";
    keeper->object()->SetActive(true);
    EXPECT_FALSE(keeper->IsGoalkeeperSideJumping);
    EXPECT_FALSE(keeper->IsGoalkeeperUpJumping);
    // And he watches the ball again.
    mc->IsHomeBall = false;
    const Vec3 b = KeeperSpot(true) + Vec3(7, -0.75f, 0);
    SetBall(b, platform::Normalized(Vec3(-52, b.y, -3) - b) * 20.0f);
    Seconds(0.12);
    EXPECT_TRUE(keeper->IsGoalkeeperSideJumping);
}

}  // namespace
}  // namespace football
