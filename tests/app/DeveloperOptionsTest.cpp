// The developer options of the database check tool.
#include "app/DeveloperOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "game/TeamDatabaseFile.h"

using namespace football;

namespace {

// One file serves both tests: the default load refuses it, while the unchecked load accepts it and
// leaves its faults for the scan to report.
const std::string kBrokenCopy = std::string(FOOTBALL_TEST_DATA_DIR) + "/teams/bad-appearance.json";

TEST(DeveloperOptions, TheCheckLoadsFaultyAppearanceCodesThatTheGameRefuses) {
    const TeamDatabaseLoad game = TeamDatabaseFile::Load(kBrokenCopy);
    EXPECT_FALSE(game.ok());
    EXPECT_NE(game.error.find("PlayerSkinColor 8 is outside 0-7"), std::string::npos) << game.error;
    const TeamDatabaseLoad check = TeamDatabaseFile::Load(kBrokenCopy, AppearanceCodes::Unchecked);
    // This has to be an ASSERT, because the lines below dereference the database pointer.
    ASSERT_TRUE(check.ok()) << check.error;
    // The faulty codes come through as the file has them, 9 and -1, not clamped into range;
    // otherwise the scan would have nothing to report.
    EXPECT_EQ(check.database->teams[3].TeamPlayers[7].PlayerHairType, 9);
    EXPECT_EQ(check.database->teams[10].TeamPlayers[0].PlayerHairColor, -1);
}

TEST(DeveloperOptions, TheCheckPrintsTheScanAndFailsOnlyWhenItFoundFaults) {
    struct Case {
        std::string file;
        int exitCode;
        std::string expected;  // a line the scan prints
    };
    // The exit code follows the result of the scan: 0 for the game's own cup file and 1 for the
    // broken copy, whose expected line names the same hair code 9 of player 7 in team 3 as the
    // test above.
    for (const Case& c :
         {Case{std::string(FOOTBALL_ASSET_DIR) + "/teams/cup.json", 0,
               "Modo de Jogo: Copa. Número de Times: 32\nFim da checagem do Banco de Dados.\n"},
          Case{kBrokenCopy, 1, "Cabelo com código (9) inválido no Jogador 7 do time 3.\n"}}) {
        SCOPED_TRACE(c.file);
        const TeamDatabaseLoad load = TeamDatabaseFile::Load(c.file, AppearanceCodes::Unchecked);
        ASSERT_TRUE(load.ok()) << load.error;
        ::testing::internal::CaptureStdout();
        // The scan prints to stdout, so it must run between the start of the capture and the
        // fetching of the text; its result is kept and compared after the capture has ended.
        const int code = RunTeamCheck(std::make_shared<const TeamDatabase>(*load.database));
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, c.exitCode);
        EXPECT_NE(out.find(c.expected), std::string::npos) << out;
    }
}

TEST(DeveloperOptions, CommandLine) {
    EXPECT_TRUE(ParseCommandLine({"--check-teams"}).options.checkTeams);
    EXPECT_EQ(ParseCommandLine({"--ceremony", "12"}).options.ceremonyTeam, 12);
    // -1 is the value when no ceremony is asked for, and the same number given on the command line
    // is refused below.
    EXPECT_EQ(ParseCommandLine({}).options.ceremonyTeam, -1);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--ceremony", "-1"},
                                               {"--ceremony", "x"},
                                               {"--ceremony"},
                                               {"--ceremony", "3", "--autoplay"},
                                               {"--ceremony", "3", "--shot-state", "match"}})
        EXPECT_FALSE(ParseCommandLine(args).error.empty()) << args[0] << " " << args.size();
}

}  // namespace
