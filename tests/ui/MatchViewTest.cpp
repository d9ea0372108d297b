// What the user sees of play: the ball's place and size in the match camera's picture, the safe
// area clear of the HUD, the ring under the user's footballer and the arrow to an unseen ball.
#include "ui/MatchView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../game/GameSceneFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/Image.h"
#include "platform/ui/UISystem.h"
#include "players/PlayerController.h"
#include "ui/BallEdgeArrow.h"
#include "ui/SmoothFollow.h"
#include "ui/UserMarker.h"
#include "vocabulary/PitchLayout.h"

using namespace platform;
using namespace football;

namespace {

// Traced through: half the 60 degree field is 30 degrees, so at depth 20 half the height covers 20
// x 0.577 = 11.55 units in 360 pixels, about 31.2 pixels per unit. The ball's radius of 0.3 gives
// a diameter of 0.6 units, about 18.7 pixels. The 0.5236 below is 30 degrees in radians.
TEST(MatchViewMaths, ABallAheadLandsInTheMiddleAtTheSizeThePerspectiveGives) {
    Engine engine;
    engine.RegisterScene(0, "view", [](Scene& scene) {
        scene.CreateObject("Camera")->AddComponent<Camera>()->fieldOfView = 60.0f;
    });
    engine.LoadScene(0);
    engine.Frame(1.0 / 60);
    const Camera* camera = engine.scene()->Find("Camera")->GetComponent<Camera>();
    const Vec2 screen{1280.0f, 720.0f};
    // 20 units ahead: 360 pixels span 20 x tan(30 degrees) units.
    const BallOnScreen ahead = matchview::ProjectBall(*camera, {0.0f, 0.0f, 20.0f}, 0.3f, screen);
    ASSERT_TRUE(ahead.inFront);
    EXPECT_NEAR(ahead.centre.x, 640.0f, 0.5f);
    EXPECT_NEAR(ahead.centre.y, 360.0f, 0.5f);
    EXPECT_NEAR(ahead.diameter, 0.6f * 360.0f / (20.0f * std::tan(0.5236f)), 0.2f);
    // Twice as far, half the size.
    EXPECT_NEAR(matchview::ProjectBall(*camera, {0.0f, 0.0f, 40.0f}, 0.3f, screen).diameter,
                ahead.diameter * 0.5f, 0.1f);
    // Dividing by a negative depth would still yield a point on the screen, so inFront has to be
    // checked before the centre or the diameter is used.
    EXPECT_FALSE(matchview::ProjectBall(*camera, {0.0f, 0.0f, -5.0f}, 0.3f, screen).inFront);
}

TEST(MatchViewMaths, TheSafeAreaIsThePictureLessItsEdgeAndTheHudRectangles) {
    const Vec2 screen{1280.0f, 720.0f};
    // Covers x 540 to 740 and y 0 to 100, with y growing downwards. So {640, 50} lies under the
    // HUD, while {800, 50} at the same height is 60 pixels clear of it. The unsafe points further
    // down sit 5 pixels inside the left, right and bottom edges, and one lies outside the picture.
    const std::vector<UIRect> hud = {{540.0f, 0.0f, 200.0f, 100.0f}};
    const struct {
        Vec2 p;
        bool safe;
    } cases[] = {{{640.0f, 360.0f}, true}, {{640.0f, 50.0f}, false},   {{800.0f, 50.0f}, true},
                 {{5.0f, 360.0f}, false},  {{1275.0f, 360.0f}, false}, {{640.0f, 715.0f}, false},
                 {{-10.0f, 360.0f}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(matchview::InSafeArea(c.p, screen, hud), c.safe) << c.p.x << ", " << c.p.y;
}

struct MatchViewInGame : football::testing::GameSceneFixture {
    UISystem ui{engine};
    UserMarker* marker = nullptr;
    BallEdgeArrow* arrow = nullptr;
    // An ASSERT here leaves KickOff but not the test that called it, which is why the tests check
    // HasFatalFailure straight afterwards.
    void KickOff() {
        Load();
        for (const auto& root : engine.scene()->roots()) {
            if (!marker) marker = root->GetComponentInChildren<UserMarker>(true);
            if (!arrow) arrow = root->GetComponentInChildren<BallEdgeArrow>(true);
        }
        ASSERT_TRUE(marker && arrow);
        game->QuickMatchOpen();
        game->StartQuickMatch();
        // Has to last until play is under way. If the lead-in grows longer than this, the assert
        // on PlayingMatch fails first, before any check on the marker or the arrow.
        Play(20.5);
        ASSERT_TRUE(match->PlayingMatch);
    }
};

TEST_F(MatchViewInGame, TheUsersFootballerStandsOnTheRingAndHisSideWearsItsOwnLabels) {
    KickOff();
    if (HasFatalFailure()) return;
    Play(0.5);
    ASSERT_NE(match->SelectedPlayer, nullptr);
    EXPECT_EQ(marker->marked(), match->SelectedPlayer);
    ASSERT_TRUE(marker->userRing->activeSelf());
    const Vec3 feet = match->SelectedPlayer->object()->position();
    // Only x and z follow the feet. The height is checked on its own, because the ring lies near
    // the ground whatever the height of the footballer's own origin.
    EXPECT_NEAR(marker->userRing->position().x, feet.x, 1e-3f);
    EXPECT_NEAR(marker->userRing->position().z, feet.z, 1e-3f);
    EXPECT_LT(marker->userRing->position().y, 0.1f);
    for (PlayerController* p : match->HomeTeamPlayers)
        EXPECT_EQ(p->PlayerName->color, UserMarker::kUserLabelColour);
    for (PlayerController* p : match->AwayTeamPlayers)
        EXPECT_EQ(p->PlayerName->color, UserMarker::kOpponentLabelColour);
    // Play stopped: nothing is marked.
    match->StopMatch();
    // Gives the marker frames in which to notice that the match has stopped.
    Play(0.1);
    EXPECT_EQ(marker->marked(), nullptr);
    EXPECT_FALSE(marker->userRing->activeSelf());
}

TEST_F(MatchViewInGame, AnArrowAtTheEdgePointsToABallOutOfThePicture) {
    KickOff();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(arrow->showing()) << "the followed ball is in the picture";
    // Hold the camera still and put the ball far to its right.
    game->cameraSmoothFollow->isActive = false;
    // Kinematic, so gravity and collisions do not carry the ball away from where it is put.
    if (auto* body = match->BallTransform->GetComponent<Rigidbody>()) body->isKinematic = true;
    const Vec3 cam = game->cameraSmoothFollow->object()->position();
    // The follow camera stands initialZ from the ball in depth, so subtracting it gives the depth
    // the camera normally looks at. With an initialZ of -24 the ball would be 24 units ahead and
    // 60 to the right, far outside the view.
    match->BallTransform->SetPosition(
        {cam.x + 60.0f, 0.25f, cam.z - game->cameraSmoothFollow->initialZ});
    Play(0.1);
    ASSERT_TRUE(arrow->showing());
    const auto rect = ui.ScreenRectOf(*arrow->arrow->object());
    ASSERT_TRUE(rect);
    // The arrow's centre must lie beyond x 1152, while the next check keeps its right side within
    // the 1280 pixel picture.
    EXPECT_GT(rect->x + rect->w * 0.5f, 1280.0f * 0.9f) << "at the right edge";
    EXPECT_LE(rect->x + rect->w, 1280.0f);
}

}  // namespace
