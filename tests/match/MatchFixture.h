#pragma once
// A headless match scene for tests: both squads, the ball and the MatchController, loaded and
// past its first frame. Helpers place footballers and the ball and run game time.

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include "match/MatchController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/ActionInput.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "players/PlayerController.h"
#include "scenes/HeadlessMatchScene.h"

namespace football {

// Reaches the footballer's background state, which the game keeps private.
struct PlayerControllerAccess {
    static platform::Vec3& BallDirection(PlayerController& p) { return p.BallDirection; }
    static platform::Vec3& ballDistance(PlayerController& p) { return p.ballDistance; }
    static platform::Vec3& ballDistanceLag(PlayerController& p) { return p.ballDistanceLag; }
    static int& LastDribbleIndex(PlayerController& p) { return p.LastDribbleIndex; }
    static int& BallInPlayerCount(PlayerController& p) { return p.BallInPlayerCount; }
    static PlayerController*& closestTeam(PlayerController& p) {
        return p.closestPlayerFromBallTeam;
    }
    static PlayerController*& closestOpponent(PlayerController& p) {
        return p.closestPlayerFromBallOpponent;
    }
    static PlayerController*& secondClosest(PlayerController& p) {
        return p.secondClosestPlayerFromBall;
    }
    static void BallCollide(PlayerController& p, platform::Collider& ball) { p.BallCollide(ball); }
};

class MatchFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    platform::Engine engine{7};
    platform::ActionInput actions{engine};
    platform::PhysicsWorld physics{engine};
    MatchController* mc = nullptr;

    void SetUp() override {
        engine.RegisterScene(0, "Title", [](platform::Scene&) {});
        engine.RegisterScene(1, "Match", &HeadlessMatchScene::Build);
        engine.LoadScene(1);
        engine.Frame(kFrame);
        mc = MatchController::instance;
        ASSERT_NE(mc, nullptr);
    }

    PlayerController* Home(int i) const { return mc->HomeTeamPlayers.at(i); }
    PlayerController* Away(int i) const { return mc->AwayTeamPlayers.at(i); }
    PlayerController* Player(bool home, int i) const { return home ? Home(i) : Away(i); }

    static void Place(PlayerController* p, platform::Vec3 position) {
        p->object()->SetPosition(position);
        p->PlayerLastPosition = position;
    }
    // Every footballer far from the centre, one per spot, so a test places only whom it needs.
    // The spots are far enough apart that parked bodies do not touch and push each other.
    void ParkEveryone() {
        for (int i = 0; i < 11; ++i) {
            Place(Home(i), platform::Vec3(-50.0f + 3.0f * i, 1.0f, 40.0f));
            Place(Away(i), platform::Vec3(50.0f - 3.0f * i, 1.0f, -40.0f));
        }
    }
    void SetBall(platform::Vec3 position, platform::Vec3 velocity = platform::Vec3(0.0f)) {
        mc->BallTransform->SetPosition(position);
        mc->BallRigidbody()->SetVelocity(velocity);
    }
    void Seconds(double s) {
        const int frames = static_cast<int>(s / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Holds the joystick "General" at a keyboard deflection: h and v each -1, 0 or 1.
    void Joystick(int h, int v) {
        auto* joystick = platform::VirtualJoystick::Find(MatchController::kJoystickName);
        ASSERT_NE(joystick, nullptr);
        joystick->Enable();
        platform::Input& in = engine.input();
        for (auto key : {SDLK_a, SDLK_d, SDLK_w, SDLK_s}) in.KeyReleased(key);
        if (h != 0) in.KeyPressed(h > 0 ? SDLK_d : SDLK_a);
        if (v != 0) in.KeyPressed(v > 0 ? SDLK_w : SDLK_s);
    }
    int SelectedCount() const {
        int n = 0;
        for (auto* p : mc->HomeTeamPlayers) n += p->SelectedPlayer;
        for (auto* p : mc->AwayTeamPlayers) n += p->SelectedPlayer;
        return n;
    }
};

// Open play: the user on the home side, everyone parked apart, the joystick centred.
class InPlayFixture : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        mc->IsPlayerHome = true;
        mc->PlayingMatch = true;
        ParkEveryone();
        Joystick(0, 0);
    }
};

}  // namespace football
