#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <cmath>
#include <set>

#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/input/ActionInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "players/PlayerController.h"
#include "scenes/HeadlessMatchScene.h"

namespace football {
namespace {

using platform::Vec3;

struct Summary {
    std::set<bool> squadsTouched;  // HomePlayer of every footballer who touched the ball
    int passes = 0;
    int shots = 0;
    int possessionChanges = 0;
    float farthestX = 0.0f, farthestZ = 0.0f;
    std::vector<Vec3> finalPositions;  // 22 footballers, then the ball
};

// The pilot's joystick: the arrow keys toward a point, from the selected footballer.
void SteerToward(platform::Input& in, const PlayerController* selected, Vec3 target) {
    for (auto key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) in.KeyReleased(key);
    if (!selected) return;
    const Vec3 d = target - selected->object()->position();
    if (d.x > 1.0f) in.KeyPressed(SDLK_RIGHT);
    if (d.x < -1.0f) in.KeyPressed(SDLK_LEFT);
    if (d.z > 1.0f) in.KeyPressed(SDLK_UP);
    if (d.z < -1.0f) in.KeyPressed(SDLK_DOWN);
}

// Plays from kick-off in a fresh headless match scene, the user's side steered by a simple
// pilot: the joystick toward the ball, or toward the opponents' goal while his side has it;
// pass every 2 s, shoot every 5 s.
Summary PlayFromKickOff(double seconds, std::uint64_t seed) {
    constexpr double kFrame = 1.0 / 60.0;
    platform::Engine engine(seed);
    platform::ActionInput actions(engine);
    platform::PhysicsWorld physics(engine);
    engine.RegisterScene(1, "Match", &HeadlessMatchScene::Build);
    engine.LoadScene(1);
    engine.Frame(kFrame);
    MatchController* mc = MatchController::instance;
    Summary s;
    if (!mc) return s;
    mc->IsPlayerHome = true;
    mc->ResetPlayers(true);
    mc->RunMatch();
    platform::VirtualJoystick::Find(MatchController::kJoystickName)->Enable();
    const Vec3 awayGoal = mc->AwayGoalTransform[0]->position();

    auto everyone = [mc] {
        std::vector<PlayerController*> all = mc->HomeTeamPlayers;
        all.insert(all.end(), mc->AwayTeamPlayers.begin(), mc->AwayTeamPlayers.end());
        return all;
    }();
    PlayerController* lastPosse = mc->LastPlayerPosse;
    bool lastHomeBall = mc->IsHomeBall;
    float lastSpeed = 0.0f;
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 120 == 60) mc->ButtonPassClick();
        if (frame % 300 == 150) mc->ButtonShootClick();
        SteerToward(engine.input(), mc->SelectedPlayer,
                    mc->IsHomeBall ? awayGoal : mc->BallPosition());
        engine.Frame(kFrame);
        if (mc->LastPlayerTouch && mc->LastPlayerTouch != mc->HomeTeamPlayers.back())
            s.squadsTouched.insert(mc->LastPlayerTouch->HomePlayer);
        if (mc->LastPlayerPosse && mc->LastPlayerPosse != lastPosse) ++s.passes;
        lastPosse = mc->LastPlayerPosse;
        if (mc->IsHomeBall != lastHomeBall) ++s.possessionChanges;
        lastHomeBall = mc->IsHomeBall;
        // A shot: a kick of 40 or more, mostly along the pitch, toward the goal its kicker attacks.
        const Vec3 v = mc->BallVelocity();
        const float speed = platform::Length(v);
        if (speed >= 40.0f && lastSpeed < 35.0f && mc->LastPlayerTouch &&
            (v.x > 0.0f) == mc->LastPlayerTouch->HomePlayer && std::abs(v.x) > std::abs(v.z))
            ++s.shots;
        lastSpeed = speed;
        for (PlayerController* p : everyone) {
            const Vec3 at = p->object()->position();
            s.farthestX = std::max(s.farthestX, std::abs(at.x));
            s.farthestZ = std::max(s.farthestZ, std::abs(at.z));
        }
    }
    for (PlayerController* p : everyone) s.finalPositions.push_back(p->object()->position());
    s.finalPositions.push_back(mc->BallPosition());
    return s;
}

TEST(HeadlessMatch, AMinuteFromKickOffPlaysFootball) {
    const Summary s = PlayFromKickOff(60.0, 7);
    EXPECT_EQ(s.squadsTouched.size(), 2u) << "both squads touch the ball";
    EXPECT_GE(s.passes, 1);
    EXPECT_GE(s.shots, 1);
    EXPECT_GE(s.possessionChanges, 2) << "the ball changes hands";
    // The touch lines are at z = ±41 and the goal lines at x = ±55.
    EXPECT_LT(s.farthestX, 60.0f) << "no footballer leaves the area around the pitch";
    EXPECT_LT(s.farthestZ, 46.0f);
}

TEST(HeadlessMatch, TheSameSeedPlaysTheSameMatch) {
    const Summary a = PlayFromKickOff(20.0, 11);
    const Summary b = PlayFromKickOff(20.0, 11);
    ASSERT_EQ(a.finalPositions.size(), 23u);
    EXPECT_EQ(a.finalPositions, b.finalPositions);
    EXPECT_EQ(a.passes, b.passes);
}

}  // namespace
}  // namespace football
