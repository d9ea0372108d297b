/*
 * Checks the team database loader from both ends: the shipped files must load and suit their
 * tournament, and damaged input must come back as a message instead of an exception. Several tests
 * build a small valid database in memory, change something, turn it into text and hand it to the
 * parser; others load the shipped files or files made in the temporary directory. A load result is
 * either ok and holds a database, or carries an error that starts with the source name, followed
 * where it applies by team, player and field. Much of that wording is compared literally, so
 * changing a message means changing it here too.
 */
#include "game/TeamDatabaseFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"

namespace football {
namespace {

using nlohmann::json;

// Given as the file name when text is parsed directly. The loader puts it at the front of its
// messages and keeps it as the database's source, so both can be checked without a file on disk.
const std::string kSource = "fixture.json";

// Each field is valid, so a test that changes one knows which fault will be reported. The codes 3,
// 2, 4 and 1 lie inside the ranges that the messages below quote: 0-7, 0-5, 0-8 and 0-4.
json Player(int number, const char* position) {
    return {{"PlayerName", "Player " + std::to_string(number)},
            {"PlayerNumber", number},
            {"PlayerPosition", position},
            {"IsLeftHanded", false},
            {"PlayerSkinColor", 3},
            {"PlayerEyesColor", 2},
            {"PlayerHairType", 4},
            {"PlayerHairColor", 1},
            {"PlayerControl", 60},
            {"PlayerDribble", 60},
            {"PlayerMarking", 60},
            {"PlayerSpeed", 60},
            {"PlayerStamina", 60},
            {"PlayerShotPower", 60},
            {"PlayerFinishing", 60},
            {"PlayerGoalkeeping", 60}};
}

json Kit(const char* pattern, const char* shirt) {
    return {{"Pattern", pattern},  {"Shirt", shirt},     {"ShirtTrim", "#FFFFFF"},
            {"Shorts", "#000000"}, {"Socks", "#000000"}, {"Number", "#FFFFFF"}};
}

// Entry i wears number i + 1, so the eleven numbers differ and entry 7 wears 8. Entry 0 has to be
// the goalkeeper, and captain 4 is an index into the players, not a shirt number. Both fixture
// teams share colours, crest and kits; only their names must differ.
json Team(const char* name, const char* shortName) {
    json players = json::array();
    for (int i = 0; i < 11; ++i) players.push_back(Player(i + 1, i == 0 ? "GK" : "MF"));
    return {{"TeamName", name},
            {"ShortName", shortName},
            {"Colours", {{"Primary", "#0B2D5B"}, {"Secondary", "#FFFFFF"}, {"Accent", "#E8B61C"}}},
            {"Crest",
             {{"Shape", "shield"},
              {"Symbol", "anchor"},
              {"Initials", "HR"},
              {"Primary", "#0B2D5B"},
              {"Secondary", "#FFFFFF"},
              {"Accent", "#E8B61C"}}},
            {"HomeKit", Kit("hoops", "#0B2D5B")},
            {"AwayKit", Kit("plain", "#FFFFFF")},
            {"PlayerCaptainID", 4},
            {"TeamPlayers", players}};
}

// Two teams are the fewest the loader accepts, so removing one is already an error. They are
// enough to parse but not to play a tournament, which needs 20 or 32.
json GoodDatabase() {
    return {{"Database", "Test"},
            {"Teams", {Team("Kestrel Vale", "KVA"), Team("Harbour Rovers", "HRV")}}};
}

TeamDatabaseLoad Parse(const json& db) {
    return TeamDatabaseFile::Parse(db.dump(), kSource);
}

// The simulation's team strength: per player the six ratings' sum divided by 6 in whole numbers,
// then the mean over the whole squad.
double Strength(const TeamRecord& team) {
    // Each player's division is done in whole numbers before it joins the double: ratings adding
    // up to 365 count as 60, not 60.83. Dividing in doubles would move the strengths and could
    // shift pairs across the bands at 3 and 6.
    double sum = 0;
    for (const PlayerRecord& p : team.TeamPlayers)
        sum += (p.PlayerControl + p.PlayerDribble + p.PlayerFinishing + p.PlayerMarking +
                p.PlayerStamina + p.PlayerSpeed) /
               6;
    return sum / static_cast<double>(team.TeamPlayers.size());
}

TEST(TeamDatabaseFile, ShippedDatabasesLoadInTheirModes) {
    struct Case {
        const char* file;
        std::size_t teams;
        TournamentMode mode;
    };
    for (const Case& c : {Case{"cup.json", 32, TournamentMode::Cup},
                          Case{"league.json", 20, TournamentMode::League}}) {
        SCOPED_TRACE(c.file);
        const TeamDatabaseLoad load =
            TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + c.file);
        ASSERT_TRUE(load.ok()) << load.error;
        EXPECT_EQ(load.database->teams.size(), c.teams);
        EXPECT_EQ(load.database->Mode(), c.mode);
        EXPECT_EQ(TeamDatabaseFile::CheckTournamentSize(*load.database), "");
        for (const TeamRecord& team : load.database->teams) {
            EXPECT_GE(team.TeamPlayers.size(), 16u) << team.TeamName;
            // PlayerCaptainID indexes the squad directly, and the loader keeps it within 0-10, so
            // the access stays in range. That range includes the goalkeeper at entry 0, so it does
            // not rule him out by itself.
            EXPECT_NE(team.TeamPlayers[team.PlayerCaptainID].PlayerPosition, "GK")
                << team.TeamName << ": the captain lifts the trophy and dresses the menu figures";
        }
    }
    EXPECT_EQ(TeamDatabaseFile::DefaultPath(), std::string(FOOTBALL_ASSET_DIR) + "/teams/cup.json");
}

// The simulation picks one of three goal tables by the strength difference (bands at 3 and 6):
// each database must hold pairs in all three bands.
TEST(TeamDatabaseFile, ShippedStrengthsBringEveryGoalTableIntoPlay) {
    for (const char* file : {"cup.json", "league.json"}) {
        SCOPED_TRACE(file);
        const TeamDatabaseLoad load =
            TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + file);
        ASSERT_TRUE(load.ok()) << load.error;
        std::vector<double> strengths;
        for (const TeamRecord& team : load.database->teams) strengths.push_back(Strength(team));
        const auto [weakest, strongest] = std::minmax_element(strengths.begin(), strengths.end());
        EXPECT_GT(*strongest - *weakest, 6.0);
        // Counts ordered pairs. A negative difference is skipped because the same two teams come
        // round again the other way. With strengths 70, 66 and 60, 70-60 is wide, 70-66 and 66-60
        // are medium (6 is not above 6), and the three teams against themselves are even.
        int even = 0, medium = 0, wide = 0;
        for (double a : strengths)
            for (double b : strengths) {
                const double d = a - b;
                if (d > 6)
                    ++wide;
                else if (d > 3)
                    ++medium;
                else if (d >= 0)
                    ++even;
            }
        EXPECT_GT(even, static_cast<int>(strengths.size()));  // more than each team against itself
        EXPECT_GT(medium, 0);
        EXPECT_GT(wide, 0);
    }
}

TEST(TeamDatabaseFile, GoodFixtureKeepsEveryValue) {
    json db = GoodDatabase();
    // These two values differ from those of the other players, so a loader that mixed up entries
    // or fell back on defaults would be caught.
    db["Teams"][1]["TeamPlayers"][7]["PlayerHairType"] = 8;
    db["Teams"][1]["TeamPlayers"][7]["IsLeftHanded"] = true;
    const TeamDatabaseLoad load = Parse(db);
    ASSERT_TRUE(load.ok()) << load.error;
    const TeamRecord& team = load.database->teams[1];
    EXPECT_EQ(team.TeamName, "Harbour Rovers");
    EXPECT_EQ(team.shortName, "HRV");
    EXPECT_EQ(team.primary, (ColourRgb{0x0B, 0x2D, 0x5B}));
    EXPECT_EQ(team.homeKit.pattern, "hoops");
    EXPECT_EQ(team.awayKit.shirt, (ColourRgb{255, 255, 255}));
    EXPECT_EQ(team.crest.initials, "HR");
    EXPECT_EQ(team.PlayerCaptainID, 4);
    ASSERT_EQ(team.TeamPlayers.size(), 11u);
    EXPECT_EQ(team.TeamPlayers[7].PlayerHairType, 8);
    EXPECT_TRUE(team.TeamPlayers[7].IsLeftHanded);
    EXPECT_EQ(team.TeamPlayers[7].PlayerNumber, 8);
    EXPECT_EQ(load.database->source, kSource);
    EXPECT_EQ(load.database->Mode(), TournamentMode::League);
}

// One way to damage a good database: breakIt changes the value in place, and message is the whole
// error expected, not a part of it. The name only labels a failure.
struct BrokenCase {
    const char* name;
    std::function<void(json&)> breakIt;
    std::string message;
};

// Each case breaks a fresh database, so no damage carries over to the next. Positions in messages
// count from zero: team 1 is the second team and player 5 the sixth entry.
TEST(TeamDatabaseFile, BrokenFilesNameFileTeamPlayerAndField) {
    const std::string rovers = kSource + ": team 1 \"Harbour Rovers\": ";
    const std::string player5 = rovers + "player 5: ";
    // The explicit json& return type matters: without it the lambda would return a copy and the
    // edits would never reach the database.
    auto p5 = [](json& db) -> json& { return db["Teams"][1]["TeamPlayers"][5]; };
    // Several values sit one step past a limit: hair type 9 against 0-8, hair colour 5 against
    // 0-4, stamina 0 against 1-99. The huge code must be quoted in full, which a value first
    // narrowed to int could not do. Shirt number 2 clashes with entry 1, and the text 6 is the
    // right number in the wrong type. A team without a name is reported by its index alone.
    const std::vector<BrokenCase> cases = {
        {"skin code", [&](json& db) { p5(db)["PlayerSkinColor"] = 9; },
         player5 + "PlayerSkinColor 9 is outside 0-7"},
        {"negative eye code", [&](json& db) { p5(db)["PlayerEyesColor"] = -1; },
         player5 + "PlayerEyesColor -1 is outside 0-5"},
        {"hair type", [&](json& db) { p5(db)["PlayerHairType"] = 9; },
         player5 + "PlayerHairType 9 is outside 0-8"},
        {"hair colour", [&](json& db) { p5(db)["PlayerHairColor"] = 5; },
         player5 + "PlayerHairColor 5 is outside 0-4"},
        {"huge code", [&](json& db) { p5(db)["PlayerHairColor"] = 18446744073709551615ull; },
         player5 + "PlayerHairColor 18446744073709551615 is outside 0-4"},
        {"fractional rating", [&](json& db) { p5(db)["PlayerSpeed"] = 61.5; },
         player5 + "PlayerSpeed should be a whole number, not 61.5"},
        {"rating off the scale", [&](json& db) { p5(db)["PlayerStamina"] = 0; },
         player5 + "PlayerStamina 0 is outside 1-99"},
        {"number as text", [&](json& db) { p5(db)["PlayerNumber"] = "6"; },
         player5 + "PlayerNumber should be a whole number, not the text \"6\""},
        {"missing name", [&](json& db) { p5(db).erase("PlayerName"); },
         player5 + "PlayerName is missing"},
        {"blank name", [&](json& db) { p5(db)["PlayerName"] = "  "; },
         player5 + "PlayerName is empty"},
        {"flag as number", [&](json& db) { p5(db)["IsLeftHanded"] = 1; },
         player5 + "IsLeftHanded should be true or false, not 1"},
        {"unknown position", [&](json& db) { p5(db)["PlayerPosition"] = "ST"; },
         player5 + "PlayerPosition \"ST\" is not one of GK, DF, MF, FW"},
        {"player not an object", [&](json& db) { p5(db) = 7; },
         player5 + "should be an object, not 7"},
        {"shirt number twice", [&](json& db) { p5(db)["PlayerNumber"] = 2; },
         player5 + "PlayerNumber 2 is already worn by another player of the team"},
        {"outfielder in goal slot",
         [](json& db) { db["Teams"][1]["TeamPlayers"][0]["PlayerPosition"] = "DF"; },
         rovers + "player 0: PlayerPosition \"DF\": entry 0 plays in goal, so it should be \"GK\""},
        {"too few players", [](json& db) { db["Teams"][1]["TeamPlayers"].erase(10); },
         rovers + "TeamPlayers has 10 players, a match needs at least 11"},
        {"captain outside the starting eleven",
         [](json& db) {
             // A twelfth player is added first, so index 11 does exist in the squad and the case
             // proves that the limit is the starting eleven, not the squad size.
             db["Teams"][1]["TeamPlayers"].push_back(Player(12, "FW"));
             db["Teams"][1]["PlayerCaptainID"] = 11;
         },
         rovers + "PlayerCaptainID 11 is outside 0-10"},
        {"missing captain", [](json& db) { db["Teams"][1].erase("PlayerCaptainID"); },
         rovers + "PlayerCaptainID is missing"},
        {"short name length", [](json& db) { db["Teams"][1]["ShortName"] = "HRVX"; },
         rovers + "ShortName \"HRVX\" should be three capital letters"},
        {"bad colour", [](json& db) { db["Teams"][1]["Colours"]["Accent"] = "#E8B61"; },
         rovers + "Colours: Accent should be a colour like \"#1E4FA8\", not the text \"#E8B61\""},
        {"unknown kit pattern", [](json& db) { db["Teams"][1]["AwayKit"]["Pattern"] = "zigzag"; },
         rovers + "AwayKit: Pattern \"zigzag\" is not one of plain, stripes, hoops, halves, sash, "
                  "quarters, pinstripes, chevron, band"},
        {"same kit twice", [](json& db) { db["Teams"][1]["AwayKit"] = db["Teams"][1]["HomeKit"]; },
         rovers + "HomeKit and AwayKit are the same"},
        {"crest missing", [](json& db) { db["Teams"][1].erase("Crest"); },
         rovers + "Crest is missing"},
        {"crest initials", [](json& db) { db["Teams"][1]["Crest"]["Initials"] = "hr"; },
         rovers + "Crest: Initials \"hr\" should be one to three capital letters"},
        {"team without a name", [](json& db) { db["Teams"][1].erase("TeamName"); },
         kSource + ": team 1: TeamName is missing"},
        {"team name twice", [](json& db) { db["Teams"][1]["TeamName"] = "Kestrel Vale"; },
         kSource + ": team 1 \"Kestrel Vale\": TeamName is already used by an earlier team"},
        {"short name twice", [](json& db) { db["Teams"][1]["ShortName"] = "KVA"; },
         rovers + "ShortName \"KVA\" is already used by an earlier team"},
        {"one team", [](json& db) { db["Teams"].erase(1); },
         kSource + ": Teams has 1 teams, a match needs at least 2"},
        {"teams not an array", [](json& db) { db["Teams"] = "many"; },
         kSource + ": Teams should be an array, not the text \"many\""},
        {"not an object at all", [](json& db) { db = json::array(); },
         kSource + ": should hold an object, not array"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        json db = GoodDatabase();
        c.breakIt(db);
        const TeamDatabaseLoad load = Parse(db);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.error, c.message);
    }
}

TEST(TeamDatabaseFile, UnreadableOrMalformedFilesAreNamed) {
    const TeamDatabaseLoad truncated = TeamDatabaseFile::Parse("{\"Teams\": [", kSource);
    EXPECT_FALSE(truncated.ok());
    // With position 0, rfind can match only at the start, so a result of 0 means that the message
    // begins with this text. The rest is the JSON library's wording and is left open.
    EXPECT_EQ(truncated.error.rfind(kSource + ": not valid JSON: parse error at line 1", 0), 0u)
        << truncated.error;

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "football_team_database_test";
    std::filesystem::create_directories(dir);
    const std::string missing = (dir / "absent.json").string();
    const TeamDatabaseLoad absent = TeamDatabaseFile::Load(missing);
    EXPECT_FALSE(absent.ok());
    EXPECT_EQ(absent.error, missing + ": cannot be read (No such file or directory)");

    json db = GoodDatabase();
    db["Teams"][0]["TeamPlayers"][3]["PlayerSkinColor"] = 8;
    const std::string path = (dir / "teams.json").string();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << db.dump(1);
    const TeamDatabaseLoad load = TeamDatabaseFile::Load(path);
    EXPECT_EQ(load.error,
              path + ": team 0 \"Kestrel Vale\": player 3: PlayerSkinColor 8 is outside 0-7");
    std::filesystem::remove_all(dir);
}

// Text the JSON library reads as well-formed but cannot hold, and other odd inputs: each is a
// broken file with its name, never an exception out of the loader.
TEST(TeamDatabaseFile, NumbersAndTextTheParserThrowsOnAreBrokenFiles) {
    const std::string good = GoodDatabase().dump();
    // Edits the written-out text, because a json value could not carry a number such as 1e400.
    // dump() puts no spaces after colons or commas, so the patterns must have none either. Only
    // the first match is replaced; it lies in team 0 and, for player fields, in player 0, which is
    // why the messages name those.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        std::string error;  // how the message starts
    };
    // 1e400 and -1e309 exceed a double, so the library refuses them while parsing. 60.0 is read as
    // floating point and refused although it is whole. 18446744073709551615 still fits an unsigned
    // 64-bit integer and reaches the range check, while -9223372036854775809 is one below the
    // signed minimum and arrives as floating point. The byte ff is not valid UTF-8. A leading byte
    // order mark is skipped, so the overflow behind it is still found. The explicit length keeps
    // the null byte, where a plain literal would end.
    const Case cases[] = {
        {with("\"PlayerNumber\":1,", "\"PlayerNumber\":1e400,"),
         kSource + ": not valid JSON: number overflow parsing '1e400'"},
        {with("\"PlayerCaptainID\":4", "\"PlayerCaptainID\":-1e309"),
         kSource + ": not valid JSON: number overflow parsing '-1e309'"},
        {with("\"PlayerControl\":60", "\"PlayerControl\":60.0"),
         kSource + ": team 0 \"Kestrel Vale\": player 0: PlayerControl should be a whole number"},
        {with("\"PlayerSpeed\":60", "\"PlayerSpeed\":18446744073709551615"),
         kSource +
             ": team 0 \"Kestrel Vale\": player 0: PlayerSpeed 18446744073709551615 is outside"},
        {with("\"PlayerStamina\":60", "\"PlayerStamina\":-9223372036854775809"),
         kSource + ": team 0 \"Kestrel Vale\": player 0: PlayerStamina should be a whole number"},
        {with("\"TeamName\":\"Kestrel Vale\"", "\"TeamName\":\"Bad \xff\""),
         kSource + ": not valid JSON: "},
        {"\xef\xbb\xbf" + with("\"PlayerNumber\":1,", "\"PlayerNumber\":1E+99999,"),
         kSource + ": not valid JSON: number overflow"},
        {std::string("{\"Database\": \"x\0y\", \"Teams\": []}", 30),
         kSource + ": not valid JSON: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        TeamDatabaseLoad load;
        ASSERT_NO_THROW(load = TeamDatabaseFile::Parse(c.text, kSource));
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.error.rfind(c.error, 0), 0u) << load.error;
    }
}

TEST(TeamDatabaseFile, OnlyRegularFilesOfSaneSizeAreRead) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / "football_team_database_files_test";
    // A folder left by an aborted run would make mkfifo fail, because the name would already
    // exist.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    const std::string fifo = (dir / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);  // used to hang the start
    const std::string big = (dir / "big.json").string();
    // One byte over the limit, so an off-by-one in the size check shows.
    std::ofstream(big) << std::string(platform::kMaxFileBytes + 1, ' ');
    // Each of these has to be refused by type or size, not by its content: a FIFO without a writer
    // blocks its reader, and /dev/zero never ends.
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "folder").string(), ": is a directory, not a regular file"},
        {fifo, ": is a FIFO, not a regular file"},
        {"/dev/zero", ": is a character device, not a regular file"},  // used to eat memory
        {big,
         ": is larger than the limit of " + std::to_string(platform::kMaxFileBytes) + " bytes"},
    };
    for (const auto& [path, reason] : cases) {
        const TeamDatabaseLoad load = TeamDatabaseFile::Load(path);
        EXPECT_FALSE(load.ok());
        EXPECT_EQ(load.error, path + reason);
    }
    std::filesystem::remove_all(dir);
}

TEST(TeamDatabaseFile, OnlyCupAndLeagueSizesArePlayable) {
    struct Case {
        std::size_t teams;
        TournamentMode mode;
        bool playable;
    };
    TeamDatabase db;
    db.source = kSource;
    // 20 and 21 straddle the point where the mode changes from league to cup. Only 20 and 32 can
    // be played, so 21 is a cup by mode but still refused.
    for (const Case& c :
         {Case{2, TournamentMode::League, false}, Case{20, TournamentMode::League, true},
          Case{21, TournamentMode::Cup, false}, Case{32, TournamentMode::Cup, true},
          Case{33, TournamentMode::Cup, false}}) {
        SCOPED_TRACE(c.teams);
        // Default-built teams are enough, since the check goes by how many there are and not by
        // what they hold.
        db.teams.assign(c.teams, TeamRecord{});
        EXPECT_EQ(db.Mode(), c.mode);
        const std::string error = TeamDatabaseFile::CheckTournamentSize(db);
        EXPECT_EQ(error.empty(), c.playable) << error;
        if (!c.playable) {
            EXPECT_EQ(error.rfind(kSource + ": " + std::to_string(c.teams) + " teams: ", 0), 0u);
        }
    }
}

}  // namespace
}  // namespace football
