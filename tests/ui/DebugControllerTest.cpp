// The database check tool in the real game scene.
#include "ui/DebugController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../game/GameSceneFixture.h"
#include "game/PlayerDataObject.h"
#include "game/TeamDataObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/InputField.h"
#include "players/PlayerController.h"
#include "scenes/ServicesSetup.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

// The debug pointer stays null until LoadWith has run, so each test calls that first. The log
// capture is a member and is already listening while the scene loads.
struct DebugTool : football::testing::GameSceneFixture {
    DebugController* debug = nullptr;
    LogCapture log;

    // Calling this again in one test loads another database and fetches the debug component
    // afresh, so a pointer kept from the earlier scene is not used.
    void LoadWith(const std::string& database) {
        Load(database);
        debug = engine.scene()->Find(kDebugControllerObject)->GetComponent<DebugController>();
        ASSERT_NE(debug, nullptr);
        ASSERT_NE(debug->homeTeamIDField, nullptr);
        // Tests compare the whole log with an exact list, so whatever the loading wrote has to go
        // first.
        log.Clear();
    }
    // Hands back a reference into the loaded game's own data, so an edit is what the next
    // CheckDataBase reads. Neither index is checked and the record must not be null.
    PlayerDataObject& Player(int team, int player) {
        return *game->TeamDataObjects[team]->TeamPlayers[player];
    }
    // Looks at both squads and passes over empty slots. One active footballer is enough for true.
    bool AnyFootballerActive() const {
        for (auto* squad : {&match->HomeTeamPlayers, &match->AwayTeamPlayers})
            for (PlayerController* p : *squad)
                if (p && p->object()->activeSelf()) return true;
        return false;
    }
};

TEST_F(DebugTool, ASoundDatabaseLogsItsModeAndTheEndOfTheCheckOnly) {
    // The first entry spells out its pair type because the element type of the list cannot be
    // deduced from bare braces; the second entry then converts to it.
    for (const auto& [file, mode] :
         {std::pair<std::string, std::string>{"cup.json",
                                              "Modo de Jogo: Copa. Número de Times: 32"},
          {"league.json", "Modo de Jogo: Pontos Corridos. Número de Times: 20"}}) {
        SCOPED_TRACE(file);
        LoadWith(file);
        debug->CheckDataBase();
        EXPECT_EQ(log.Lines(),
                  (std::vector<std::string>{mode, "Fim da checagem do Banco de Dados."}));
    }
}

// The league file holds 20 teams. Adding the first one a second time makes 21, and the count alone
// turns the logged mode from league to cup.
TEST_F(DebugTool, TheTwentyFirstTeamMakesItACup) {
    LoadWith("league.json");
    game->TeamDataObjects.push_back(game->TeamDataObjects[0]);
    debug->CheckDataBase();
    EXPECT_EQ(log.Lines().front(), "Modo de Jogo: Copa. Número de Times: 21");
}

// The faults are planted out of order, team 3 before team 0, while the expected log runs by team
// number. Within one player, hair colour comes before skin, and hair type before eyes.
TEST_F(DebugTool, EveryFaultyCodeOfAStartingElevenIsLoggedInOrder) {
    LoadWith("league.json");
    // The codes 9, 6, 8 and 5 planted here and below are each one above the largest accepted code,
    // which player 2 of team 5 carries further down.
    Player(3, 7).PlayerHairType = 9;
    Player(3, 7).PlayerEyesColor = 6;
    Player(0, 10).PlayerSkinColor = 8;
    Player(0, 10).PlayerHairColor = 5;
    Player(4, 1).PlayerEyesColor = -2;  // indexes nothing either
    // Squad positions count from 0, so the starting eleven are 0 to 10 and 11 is the first
    // reserve.
    Player(6, 11).PlayerHairType = 20;  // a reserve: never dressed for a match
    Player(5, 2).PlayerHairType = 8;    // the largest codes are sound
    Player(5, 2).PlayerEyesColor = 5;
    Player(5, 2).PlayerHairColor = 4;
    Player(5, 2).PlayerSkinColor = 7;
    // A short squad and a missing record are scanned past, not read out of bounds.
    game->TeamDataObjects[8]->TeamPlayers.resize(4);
    game->TeamDataObjects[9]->TeamPlayers[3] = nullptr;
    debug->CheckDataBase();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "Modo de Jogo: Pontos Corridos. Número de Times: 20",
                               "Cor do Cabelo com código (5) inválido no Jogador 10 do time 0.",
                               "Cor do Pele com código (8) inválido no Jogador 10 do time 0.",
                               "Cabelo com código (9) inválido no Jogador 7 do time 3.",
                               "Olho com código (6) inválido no Jogador 7 do time 3.",
                               "Olho com código (-2) inválido no Jogador 1 do time 4.",
                               "Fim da checagem do Banco de Dados."}));
    // Asked for every player, the reserve's code is listed in its team's place.
    log.Clear();
    debug->CheckDataBase(DebugController::kEveryPlayer);
    const std::vector<std::string>& lines = log.Lines();
    // Eight lines are the seven from the first check plus the reserve's. His line stands at index
    // 6, after team 4's at index 5 and before the closing line at index 7.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], "Olho com código (-2) inválido no Jogador 1 do time 4.");
    EXPECT_EQ(lines[6], "Cabelo com código (20) inválido no Jogador 11 do time 6.");
}

// Follows the staging by the clock: footballers are out at 3 s, the overlay opens between 6.9 and
// 7.1 s, and by 8.1 s the main menu is back, the footballers are off and the routine has ended.
TEST_F(DebugTool, TheCeremonyIsStagedForTheTypedTeamAndTheMenusComeBack) {
    LoadWith("league.json");
    Play(1.0);
    // The leading space checks that padding in the typed text is tolerated; the id is logged and
    // stored as plain 4.
    debug->homeTeamIDField->text = " 4";
    debug->TestTitleScene();
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Testando Cena do Título com o Time: 4"});
    EXPECT_EQ(game->CurrentHomeTeamID, 4);
    // Checked before any time is played: the menus leave the list in the same call that starts the
    // staging.
    EXPECT_TRUE(gui->activePanels.empty());
    Play(3.0);
    EXPECT_TRUE(AnyFootballerActive());
    EXPECT_FALSE(PanelOpen(uiid::kOverlay));
    Play(3.9);  // 6.9 s
    EXPECT_FALSE(PanelOpen(uiid::kOverlay));
    Play(0.2);
    EXPECT_TRUE(PanelOpen(uiid::kOverlay));
    EXPECT_FALSE(PanelOpen(uiid::kMainMenu));
    Play(1.0);
    EXPECT_TRUE(PanelOpen(uiid::kMenuBackdrop));
    EXPECT_TRUE(PanelOpen(uiid::kMainMenu));
    EXPECT_FALSE(AnyFootballerActive());
    EXPECT_FALSE(debug->IsRoutineRunning(DebugController::kTestTitleSceneRoutine));
}

TEST_F(DebugTool, AFieldThatIsNotATeamIdStartsNothing) {
    LoadWith("league.json");
    struct Case {
        const char* text;
        bool logged;  // a number that names no team is logged; anything else is ignored
    };
    // League ids run from 0 to 19, so 20 is the first number past the end. The text 99999999999
    // does not fit an int and therefore counts as no number at all, which is why it is not logged.
    for (const Case& c :
         {Case{"", false}, Case{"abc", false}, Case{"4x", false}, Case{"3.5", false},
          Case{"99999999999", false}, Case{"20", true}, Case{"-1", true}}) {
        SCOPED_TRACE(c.text);
        log.Clear();
        debug->homeTeamIDField->text = c.text;
        debug->TestTitleScene();
        EXPECT_FALSE(debug->IsRoutineRunning(DebugController::kTestTitleSceneRoutine));
        EXPECT_FALSE(log.Contains(std::string("Testando Cena do Título com o Time: ") + c.text));
        EXPECT_EQ(log.Lines().size(), c.logged ? 1u : 0u);
    }
    // After all the refused entries the home team is still 0, so a bad field does not overwrite
    // the current choice.
    EXPECT_EQ(game->CurrentHomeTeamID, 0);
}

// Spaces around the number and a plus sign are accepted, but the rest of the text must be used up,
// so "7a" and "1 2" fail. A negative number such as -1 still parses; that it names no team is
// found out later, in TestTitleScene.
TEST(DebugControllerParse, TeamIdsAreDecimalIntegers) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"7", 7},
        {" 7 ", 7},
        {"+7", 7},
        {"-1", -1},
        {"0", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"7a", std::nullopt},
        {"3.5", std::nullopt},
        {"1 2", std::nullopt},
        {"99999999999", std::nullopt}};
    for (const auto& [text, id] : cases) EXPECT_EQ(DebugController::ParseTeamId(text), id) << text;
}

}  // namespace
