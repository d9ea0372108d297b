// Goals, the referee and the trophy ceremony in the real game scene: the builder puts the
// components where the match controller and the physics find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../game/GameSceneFixture.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/Text.h"
#include "players/BallObject.h"
#include "players/PlayerController.h"
#include "players/RefereeController.h"
#include "players/TraveObject.h"
#include "ui/GoalBanner.h"
#include "ui/SmoothFollow.h"
#include "vocabulary/SceneLayers.h"
#include "vocabulary/SceneNames.h"
#include "vocabulary/UiIds.h"

namespace football {
namespace {

using platform::SceneObject;
using platform::Vec3;

class GameSceneGoals : public testing::GameSceneFixture {
  protected:
    // The physics world attaches to the engine of the base fixture, so it exists before a test
    // body calls Load().
    platform::PhysicsWorld physics{engine};
};

// Footballers are compared with their poses by distance, so tiny float errors pass: a gap of
// 0.0005 is accepted, one of 0.001 or more is not.
bool Near(Vec3 a, Vec3 b) {
    return platform::Distance(a, b) < 1e-3f;
}

TEST_F(GameSceneGoals, TheBallInTheAwayGoalScoresForTheHomeSquad) {
    Load();
    ASSERT_NE(match->Ball(), nullptr);
    SceneObject* frames = engine.scene()->Find(std::string(names::kGoalFrames));
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->childCount(), 6u) << "two posts and a bar per goal";
    for (const auto& frame : frames->children())
        EXPECT_NE(frame->GetComponent<TraveObject>(), nullptr) << frame->name();

    // The home team is chosen before the goal because the scorer's name and the banner's team name
    // are both looked up through team 4.
    game->CurrentHomeTeamID = 4;
    PlayerController* scorer = match->HomeTeamPlayers[9];
    // The last touch decides who is credited. Index 9 is used both in the squad on the pitch and
    // in the team's player list, which is why the recorded name can be compared with
    // TeamPlayers[9].
    match->LastPlayerTouch = scorer;
    SceneObject* goal = engine.scene()->Find("Away Goal");
    ASSERT_NE(goal, nullptr);
    // The ball is put straight into the goal instead of being shot, so the result depends only on
    // the ball being detected there, not on its flight.
    match->BallTransform->SetPosition(goal->position());
    Play(0.05);
    EXPECT_EQ(game->HomeScore, 1);
    EXPECT_EQ(game->AwayScore, 0);
    EXPECT_EQ(Label(11), "1") << "the score board";
    EXPECT_TRUE(match->IsGoalScored);
    EXPECT_FALSE(PanelOpen(uiid::kMatchControls));
    // An assertion, not an expectation: the lines below index record 0 and must not run on an
    // empty list.
    ASSERT_EQ(match->GoalRecords.size(), 1u);
    EXPECT_EQ(match->GoalRecords[0].scorer, game->Team(4)->TeamPlayers[9]->PlayerName);
    EXPECT_TRUE(match->GoalRecords[0].isHomeGoal);

    // The banner names the scorer and the new score; the HUD steps aside meanwhile.
    EXPECT_TRUE(PanelOpen(uiid::kGoalBanner));
    EXPECT_FALSE(PanelOpen(uiid::kScoreBoard));
    const auto* banner =
        gui->panelAnimators[uiid::kGoalBanner]->object()->GetComponent<GoalBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->heading->text, "GOAL!");
    // The expected text takes half and clock from the record itself, so the test does not depend
    // on the exact second at which the goal was counted. The last argument, false, means that it
    // is not an own goal.
    EXPECT_EQ(banner->scorer->text,
              GoalBanner::ScorerLine(
                  game->Team(4)->TeamPlayers[9]->PlayerName,
                  GoalBanner::GoalMinute(match->GoalRecords[0].half, match->GoalRecords[0].clock),
                  false));
    EXPECT_EQ(banner->score->text,
              game->Team(4)->TeamName + " 1 - 0 " + game->Team(game->CurrentAwayTeamID)->TeamName);

    // With the 0.05 before it this comes to 6.35, just past the 6.25 s goal routine, so the panels
    // must have swapped back. The score is read again to show that the ball in the net was not
    // counted twice.
    Play(6.3);
    EXPECT_FALSE(match->IsGoalScored);
    EXPECT_TRUE(PanelOpen(uiid::kMatchControls));
    EXPECT_FALSE(PanelOpen(uiid::kGoalBanner));
    EXPECT_TRUE(PanelOpen(uiid::kScoreBoard));
    EXPECT_EQ(game->HomeScore, 1);
}

// The minute is the one in progress, so 22:10 gives 22 + 1 = 23. The second half adds 45, so 44:50
// gives 44 + 1 + 45 = 90. A first-half clock of 45:00 would give 46 and is held at 45.
TEST(GoalBannerText, MinutesCountFromOneAndTheSecondHalfFromFortySix) {
    const struct {
        int half;
        const char* clock;
        int minute;
    } cases[] = {{1, "00:00", 1},  {1, "00:50", 1},  {1, "22:10", 23}, {1, "44:50", 45},
                 {1, "45:00", 45}, {2, "00:10", 46}, {2, "44:50", 90}};
    for (const auto& c : cases)
        EXPECT_EQ(GoalBanner::GoalMinute(c.half, c.clock), c.minute) << c.half << " " << c.clock;
    EXPECT_EQ(GoalBanner::ScorerLine("A. Striker", 23, false), "A. Striker 23'");
    EXPECT_EQ(GoalBanner::ScorerLine("B. Back", 90, true), "B. Back 90' (own goal)");
    EXPECT_EQ(GoalBanner::ScoreLine("Home", 2, 1, "Away"), "Home 2 - 1 Away");
}

TEST_F(GameSceneGoals, TheRefereeTakesTheFieldWithOneFigureInRandomSkin) {
    Load();
    SceneObject* referee = game->RefereeParent;
    ASSERT_NE(referee, nullptr);
    ASSERT_NE(referee->GetComponent<RefereeController>(), nullptr);
    EXPECT_EQ(referee->childCount(), 0u) << "no figure before the line-up ends";
    // The second activation shows that the figure is replaced or kept, not added to: the referee
    // has one child after each round.
    for (int activation = 0; activation < 2; ++activation) {
        referee->SetActive(true);
        ASSERT_EQ(referee->childCount(), 1u);
        referee->SetActive(false);
    }
    // The loop leaves the referee inactive, so the search is told to include inactive objects.
    auto* body = referee->GetComponentInChildren<platform::MeshRenderer>(true);
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->object()->layer(), layers::kBody);
    const auto materials = body->materials();
    const auto& skins = game->PlayerBodyType0Materials;
    const auto& eyes = game->PlayerEyesMaterials;
    // The search below runs to begin() + 7, which is valid only if the list holds at least seven
    // skins.
    ASSERT_GE(skins.size(), 7u);
    // Slot 0 of the body carries the skin and slot 1 the eyes. std::find returns the end of the
    // range when nothing matches, so a result other than that end proves that the material is one
    // of the first seven skins or four eyes.
    EXPECT_NE(std::find(skins.begin(), skins.begin() + 7, materials.at(0)), skins.begin() + 7);
    EXPECT_NE(std::find(eyes.begin(), eyes.begin() + 4, materials.at(1)), eyes.begin() + 4);
}

// The ceremony poses the champion's squad on the podium and team 1 in a line beside it.
void ExpectCeremony(const GameController& game, const MatchController& match) {
    EXPECT_EQ(game.CurrentAwayTeamID, 1);
    EXPECT_TRUE(game.playerGenerated);
    EXPECT_TRUE(match.CelebrationScenaryObject->activeSelf());
    EXPECT_EQ(game.cameraSmoothFollow->positionID, 1);
    // The captain comes from the current home team, so the expected poses change with the team
    // that is crowned.
    const int captain = game.Team(game.CurrentHomeTeamID)->PlayerCaptainID;
    for (int i = 0; i < 11; ++i) {
        PlayerController* home = match.HomeTeamPlayers[i];
        PlayerController* away = match.AwayTeamPlayers[i];
        EXPECT_TRUE(home->object()->activeInHierarchy() && away->object()->activeInHierarchy());
        EXPECT_NE(home->ModelNode(), home->object()) << "models were built for the ceremony";
        EXPECT_TRUE(home->IsCelebrating && away->IsCelebrating);
        // The captain leaves his own place for pose 11. With captain 4, home footballer 4 is
        // expected at pose 11 and nobody is checked against pose 4.
        const int pose = i == captain ? 11 : i;
        EXPECT_TRUE(Near(home->object()->position(), match.CelebrationTransform[pose]->position()))
            << "home " << i;
        EXPECT_TRUE(Near(away->object()->position(), match.PerfiladosTransform[i]->position()))
            << "away " << i << ": the line-up stands still";
    }
    // The captain's clip depends on the trophy: with TrophyID 2 the state must be "Levantar Taca
    // 2".
    auto* lifter =
        match.HomeTeamPlayers[captain]->object()->GetComponentInChildren<platform::Animator>();
    EXPECT_EQ(lifter->CurrentStateName(), "Levantar Taca " + std::to_string(game.TrophyID));
}

TEST_F(GameSceneGoals, TheCeremonyUnderTestKeepsTheCallersChampion) {
    Load();
    // The two team numbers differ on purpose: ending with 5 shows that the caller's choice was
    // kept, ending with 9 that the tournament team replaced it.
    game->CurrentHomeTeamID = 5;
    game->TournamentTeamID = 9;
    match->StartRoutine(match->CelebrationInit(true));
    Play(1.2);
    EXPECT_EQ(game->CurrentHomeTeamID, 5);
    ExpectCeremony(*game, *match);
}

TEST_F(GameSceneGoals, TheCeremonyOfAWonTournamentCrownsTheUsersTeam) {
    Load("league.json");
    game->CurrentHomeTeamID = 5;
    game->TournamentTeamID = 9;
    game->TrophyID = 2;
    // With false the routine takes the champion from TournamentTeamID, so the home team changes
    // from 5 to 9 before the squad is posed.
    match->StartRoutine(match->CelebrationInit(false));
    Play(1.2);
    EXPECT_EQ(game->CurrentHomeTeamID, 9);
    ExpectCeremony(*game, *match);
}

}  // namespace
}  // namespace football
