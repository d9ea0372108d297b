// Team grids, kit choice and the dressing of the footballers, in the real game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameSceneFixture.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel3D.h"
#include "platform/ui/Image.h"
#include "players/PlayerController.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

// Each test calls Load itself, so it can pick its database before anything is checked.
struct Customization : football::testing::GameSceneFixture {
    // The footballers get their figures at the first intro of a scene load.
    void DressForAMatch() {
        // The quick match is opened, then started, and 1.2 seconds are played so that the intro
        // has begun and the figures exist before a test looks at them.
        game->QuickMatchOpen();
        game->StartQuickMatch();
        Play(1.2);
    }
};

TEST_F(Customization, ALeagueDatabaseShowsTwentyButtonsInEachGrid) {
    Load("league.json");
    // 96 is three grids of 32. This is an ASSERT because the loops below index up to 95.
    ASSERT_EQ(game->ButtonLogoTeams.size(), 96u);
    for (int grid = 0; grid < 3; ++grid)
        for (int i = 0; i < 32; ++i) {
            // The grids lie one after another in a single list: button 5 of the third grid is 32 *
            // 2 + 5 = 69.
            Image* logo = game->ButtonLogoTeams[static_cast<std::size_t>(32 * grid + i)];
            ASSERT_NE(logo, nullptr);
            // The logo's parent is the button, and it is the button that is hidden from index 20
            // on.
            EXPECT_EQ(logo->object()->parent()->activeSelf(), i < 20) << grid << " " << i;
            // Only indexes 0 to 19 have a team to compare with in a league.
            if (i < 20) {
                EXPECT_EQ(logo->sprite.texture, game->Team(i)->TeamLogo.texture);
            }
        }
}

TEST_F(Customization, ACupDatabaseSetsAllNinetySixLogosInTheSameOrder) {
    Load("cup.json");
    for (int grid = 0; grid < 3; ++grid)
        for (int i = 0; i < 32; ++i) {
            Image* logo = game->ButtonLogoTeams[static_cast<std::size_t>(32 * grid + i)];
            // With a cup database no button is hidden, so every index has a logo to compare.
            EXPECT_TRUE(logo->object()->parent()->activeSelf());
            EXPECT_EQ(logo->sprite.texture, game->Team(i)->TeamLogo.texture) << grid << " " << i;
        }
}

TEST_F(Customization, KitButtonTogglesAndANewTeamStartsInItsHomeKit) {
    Load();
    for (bool home : {true, false}) {
        // Different teams for the two sides, so a mix-up between home and away would show in the
        // textures.
        const int team = home ? 4 : 9;
        home ? game->SelectQuickMatchHomeTeam(team) : game->SelectQuickMatchAwayTeam(team);
        // Both are references, so they show the state after each call below without being fetched
        // again.
        const auto& kit = home ? game->HomeTeamMaterials : game->AwayTeamMaterials;
        const int& kitID = home ? game->KitHomeTeamID : game->KitAwayTeamID;
        TeamDataObject* t = game->Team(team);
        EXPECT_EQ(kitID, 0);
        EXPECT_EQ(kit[0]->mainTexture, t->TeamJerseyHomeSprite);

        // The two entries swap: kit[0] takes the away jersey and kit[1] the home jersey, while the
        // kit id goes from 0 to 1.
        game->ChangeUniformColor(home);  // the first press gives the away kit
        EXPECT_EQ(kitID, 1);
        EXPECT_EQ(kit[0]->mainTexture, t->TeamJerseyAwaySprite);
        EXPECT_EQ(kit[1]->mainTexture, t->TeamJerseyHomeSprite);
        game->ChangeUniformColor(home);  // the second returns to the first
        EXPECT_EQ(kitID, 0);
        EXPECT_EQ(kit[0]->mainTexture, t->TeamJerseyHomeSprite);

        // The away kit is put on first, so that selecting the same team again has something to
        // reset.
        game->ChangeUniformColor(home);
        home ? game->SelectQuickMatchHomeTeam(team) : game->SelectQuickMatchAwayTeam(team);
        EXPECT_EQ(kitID, 0) << "selecting a team resets its kit";
        EXPECT_EQ(kit[0]->mainTexture, t->TeamJerseyHomeSprite);
    }
}

TEST_F(Customization, SelectionShowsNameLogoAndSquadList) {
    Load();
    game->SelectQuickMatchHomeTeam(2);
    game->SelectQuickMatchAwayTeam(5);
    EXPECT_EQ(Label(uiid::kLabelFriendlyHomeName), game->Team(2)->TeamName);
    EXPECT_EQ(Label(uiid::kLabelFriendlyAwayName), game->Team(5)->TeamName);
    EXPECT_EQ(gui->images[1]->sprite.texture, game->Team(2)->TeamLogo.texture);
    const std::string home = Label(19);
    // The home squad list appears on two labels, which must agree.
    EXPECT_EQ(Label(21), home);
    // Eleven line ends mean one line per player, the last line being ended too.
    EXPECT_EQ(std::count(home.begin(), home.end(), '\n'), 11);
    const PlayerDataObject* keeper = game->Team(2)->TeamPlayers[0];
    // The first line, with its line end, is the keeper's number, a full stop, a space and his
    // name.
    EXPECT_EQ(home.substr(0, home.find('\n') + 1),
              std::to_string(keeper->PlayerNumber) + ". " + keeper->PlayerName + "\n");
    EXPECT_EQ(Label(20), game->SquadListText(5, false));
}

TEST_F(Customization, EveryFootballerWearsHisOwnRecord) {
    Load();
    DressForAMatch();
    // The teams are changed after the first dressing, so the checks below hold only if
    // PlayerCustomization dresses the existing figures anew. The hair types must be set before
    // that call.
    game->CurrentHomeTeamID = 1;
    game->CurrentAwayTeamID = 7;
    // Hair types 0 and 8, the two ends of the nine shapes.
    game->Team(1)->TeamPlayers[3]->PlayerHairType = 0;
    game->Team(1)->TeamPlayers[4]->PlayerHairType = 8;
    game->PlayerCustomization();
    for (bool home : {true, false}) {
        TeamDataObject* team = game->Team(home ? 1 : 7);
        const auto& squad = home ? match->HomeTeamPlayers : match->AwayTeamPlayers;
        // Footballer i takes record i of his team, so the order of the squad and that of the
        // records must stay the same.
        for (std::size_t i = 0; i < squad.size(); ++i) {
            PlayerController* f = squad[i];
            const PlayerDataObject* p = team->TeamPlayers[i];
            ASSERT_NE(f->PlayerName, nullptr);
            EXPECT_EQ(f->PlayerName->text, p->PlayerName);
            auto* body = f->BodyShapeObject->GetComponent<MeshRenderer>();
            // Slot 0 of the body's materials follows the record's skin colour and slot 1 its eye
            // colour.
            EXPECT_EQ(body->materials()[0],
                      game->PlayerBodyType0Materials[static_cast<std::size_t>(p->PlayerSkinColor)]);
            EXPECT_EQ(body->materials()[1],
                      game->PlayerEyesMaterials[static_cast<std::size_t>(p->PlayerEyesColor)]);
            // Hair type t shows shape t + 1, so type 0 shows shape 1 and type 8 shape 9. The other
            // shapes from 1 to 9 must be off, or a footballer would wear two.
            for (int k = 1; k <= 9; ++k)
                EXPECT_EQ(f->HairShapeObjects[static_cast<std::size_t>(k)]->activeSelf(),
                          k == p->PlayerHairType + 1);
        }
    }
    // These name the two end cases outright, without the formula used in the loop.
    EXPECT_TRUE(match->HomeTeamPlayers[3]->HairShapeObjects[1]->activeSelf());
    EXPECT_TRUE(match->HomeTeamPlayers[4]->HairShapeObjects[9]->activeSelf());
}

TEST_F(Customization, AMarkerTeamDressesNobodyAndReadsNothingPastTheDatabase) {
    Load();
    DressForAMatch();
    game->CurrentHomeTeamID = 0;
    game->CurrentAwayTeamID = 0;
    // Dresses both sides as team 0, to give a known name that the marker ids must leave in place.
    game->PlayerCustomization();
    const std::string before = match->AwayTeamPlayers[2]->PlayerName->text;
    // One id far too high, one negative, and 32, the first after the 0 to 31 that a grid can hold.
    for (int marker : {99, -1, 32}) {
        game->CurrentAwayTeamID = marker;
        // Made anew for each marker, so a line logged for an earlier one cannot satisfy the check.
        LogCapture log;
        game->PlayerCustomization();
        EXPECT_FALSE(log.Lines().empty()) << marker;
        // The away side keeps its former name, while the home side still carries that of team 0.
        EXPECT_EQ(match->AwayTeamPlayers[2]->PlayerName->text, before);
        EXPECT_EQ(match->HomeTeamPlayers[2]->PlayerName->text,
                  game->Team(0)->TeamPlayers[2]->PlayerName);
    }
}

}  // namespace

namespace {

TEST_F(Customization, EachGridRingsOnlyItsChosenTeam) {
    Load();
    // Three different teams, so a ring that followed another grid's choice would be noticed.
    game->SelectQuickMatchHomeTeam(6);
    game->SelectQuickMatchAwayTeam(13);
    game->SelectTournamentTeam(21);
    // The rings follow the choice while their screen is up.
    gui->EnablePanel(uiid::kFriendly);
    gui->EnablePanel(uiid::kTournamentTeamChoice);
    // One frame with both screens open lets the rings catch up with the choices made before.
    engine.Frame(1.0 / 60);
    // In the order of the grids: friendly home, friendly away, tournament.
    const int chosen[3] = {6, 13, 21};
    for (int grid = 0; grid < 3; ++grid)
        for (int i = 0; i < 32; ++i) {
            platform::SceneObject* button =
                game->ButtonLogoTeams[static_cast<std::size_t>(32 * grid + i)]->object()->parent();
            platform::SceneObject* ring = button->FindChild("Chosen");
            ASSERT_NE(ring, nullptr);
            // Checking all 32 buttons proves both that the chosen one is ringed and that no other
            // is.
            EXPECT_EQ(ring->activeSelf(), i == chosen[grid]) << grid << " " << i;
        }
}

}  // namespace
