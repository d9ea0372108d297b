// The friendly screen opens with two different teams whose shirts do not clash, or with the
// pair the player last kicked off with.
#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "game/KitClash.h"
#include "game/TeamDataObject.h"

namespace football {
namespace {

class FriendlyDefaults : public testing::GameSceneFixture {};

TEST_F(FriendlyDefaults, AFreshPlayerGetsTwoDifferentTeamsThatDoNotClash) {
    for (const char* database : {"cup.json", "league.json"}) {
        SCOPED_TRACE(database);
        GameSettings::UseDirectory("");
        Load(database);
        EXPECT_NE(game->QuickMatchHomeTeamID, game->QuickMatchAwayTeamID);
        EXPECT_FALSE(KitsClash(game->Team(game->QuickMatchHomeTeamID)->HomeKit,
                               game->Team(game->QuickMatchAwayTeamID)->HomeKit));
    }
}

TEST_F(FriendlyDefaults, TheLastPairKickedOffWithOpensTheScreenNextTime) {
    Load();
    game->QuickMatchHomeTeamID = 7;
    game->QuickMatchAwayTeamID = 3;
    game->StartQuickMatch();
    engine.LoadScene(kGameSceneIndex);  // back from the title: a fresh game scene
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    game = GameController::instance;
    EXPECT_EQ(game->QuickMatchHomeTeamID, 7);
    EXPECT_EQ(game->QuickMatchAwayTeamID, 3);
}

TEST_F(FriendlyDefaults, AKeptPairThatNoLongerFitsIsIgnored) {
    struct Case {
        int home, away;
    };
    for (const Case& c : {Case{4, 4}, Case{2, 32}, Case{-1, 3}}) {
        GameSettings::UseDirectory("");
        GameSettings::Get().Keep(GameController::kLastFriendlyHomeKey, c.home);
        GameSettings::Get().Keep(GameController::kLastFriendlyAwayKey, c.away);
        Load();
        EXPECT_EQ(game->QuickMatchHomeTeamID, 0) << c.home << " " << c.away;
        EXPECT_NE(game->QuickMatchAwayTeamID, 0);
    }
}

}  // namespace
}  // namespace football
