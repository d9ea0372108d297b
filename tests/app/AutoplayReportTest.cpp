// The autoplay report: the JSON contract scripts read, the one-line form, and safe writing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../platform/TempDir.h"
#include "app/AutoplayReport.h"

namespace football {
namespace {

// The fixture the tests share: one level match with a shoot-out and goals, and one plain win. Each
// call builds a fresh report, so a test may change its copy freely. The expected texts and numbers
// below depend on these values.
AutoplayReport TwoMatches() {
    AutoplayReport r;
    r.seed = 42;
    AutoplayMatch level;
    level.home = "Harbour Town";
    level.away = "Ridge United";
    level.homeId = 3;
    level.awayId = 17;
    level.homeScore = 1;
    level.awayScore = 1;
    level.penalties = std::make_pair(4, 3);
    // Each goal is filled by position: half, clock, side, scorer. The two goals differ in every
    // field, so a mix-up between them would show.
    level.goals = {{1, "12:40", "home", "A. Striker"}, {2, "44:50", "away", "B. Winger"}};
    level.halves = 2;
    level.frames = 14012;
    // More decimals than either output keeps: the JSON rounds it to 151.235 and the one-line form
    // to 151.2.
    level.gameSeconds = 151.23456;
    // Also by position: live frames, the ball's share in the safe area, its median pixels, the
    // user marker's share. The JSON names them in another order, so reordering the struct's fields
    // would break this line.
    level.view = {12000, 0.99331234, 16.0749, 1.0};
    AutoplayMatch won;
    won.home = "Ridge United";
    won.away = "Harbour Town";
    won.homeId = 17;
    won.awayId = 3;
    // The away score, penalties, goals and view are left at their defaults, which is how the tests
    // get a 2-0 result with no shoot-out and no goal list.
    won.homeScore = 2;
    won.halves = 2;
    won.frames = 13000;
    won.gameSeconds = 140.0;
    r.matches = {level, won};
    return r;
}

TEST(AutoplayReport, JsonCarriesEveryFieldScriptsRead) {
    const nlohmann::json doc = nlohmann::json::parse(TwoMatches().ToJson());
    EXPECT_EQ(doc["seed"], 42);
    ASSERT_EQ(doc["matches"].size(), 2u);
    const nlohmann::json& m = doc["matches"][0];
    EXPECT_EQ(m["home"], "Harbour Town");
    EXPECT_EQ(m["away"], "Ridge United");
    EXPECT_EQ(m["home_id"], 3);
    EXPECT_EQ(m["away_id"], 17);
    EXPECT_EQ(m["score"], nlohmann::json::array({1, 1}));
    EXPECT_EQ(m["penalties"], nlohmann::json::array({4, 3}));
    ASSERT_EQ(m["goals"].size(), 2u);
    // Compares the whole object, so an extra or missing key fails as well as a wrong value. The
    // order of the keys does not matter.
    EXPECT_EQ(m["goals"][1],
              nlohmann::json(
                  {{"half", 2}, {"clock", "44:50"}, {"side", "away"}, {"scorer", "B. Winger"}}));
    EXPECT_EQ(m["halves"], 2);
    EXPECT_EQ(m["frames"], 14012);
    EXPECT_DOUBLE_EQ(m["game_seconds"].get<double>(), 151.235);
    // The view figures, rounded so the text carries no float noise.
    EXPECT_EQ(m["view"], nlohmann::json({{"ball_in_safe_area", 0.9933},
                                         {"ball_px_median", 16.07},
                                         {"user_marker_frames", 1.0},
                                         {"live_frames", 12000}}));
    // Looks at the raw text because parsing would hide noise: 0.99330000000000002 reads back as
    // the same double as 0.9933. The comma in the pattern proves that the number stops there.
    EXPECT_NE(TwoMatches().ToJson().find("\"ball_in_safe_area\": 0.9933,"), std::string::npos);
    // No shoot-out: null, not a missing field or [0, 0].
    const nlohmann::json& won = doc["matches"][1];
    // Checked first, so that a missing key is reported as missing and not confused with a null
    // value.
    ASSERT_TRUE(won.contains("penalties"));
    EXPECT_TRUE(won["penalties"].is_null());
    EXPECT_TRUE(won["goals"].is_array());
    EXPECT_TRUE(won["goals"].empty());
}

TEST(AutoplayReport, SameRecordsGiveTheSameBytes) {
    // The two reports are built separately, so equal bytes mean the output depends on the records
    // alone.
    EXPECT_EQ(TwoMatches().ToJson(), TwoMatches().ToJson());
    AutoplayReport empty;
    empty.seed = 7;
    // Both sides are parsed, so spacing is ignored but the set of keys is not: a run without
    // matches still writes an empty array.
    EXPECT_EQ(nlohmann::json::parse(empty.ToJson()),
              nlohmann::json::parse(R"({"seed":7,"matches":[]})"));
}

TEST(AutoplayReport, AnInterruptedRunSaysSoAndAFinishedOneKeepsItsBytes) {
    AutoplayReport r = TwoMatches();
    const std::string finished = r.ToJson();
    // The key is left out altogether for a finished run, not written as false.
    EXPECT_EQ(finished.find("interrupted"), std::string::npos);
    r.interrupted = true;
    const nlohmann::json doc = nlohmann::json::parse(r.ToJson());
    EXPECT_EQ(doc["interrupted"], true);
    // Being interrupted does not drop the matches already recorded.
    EXPECT_EQ(doc["matches"].size(), 2u);
}

TEST(AutoplayReport, ADashWritesToStandardOutput) {
    std::string error;
    testing::internal::CaptureStdout();
    const bool ok = AutoplayReport::WriteFile("-", "{\"seed\": 3}\n", error);
    // Ends the capture as well as reading it. The text must come through exactly, with no newline
    // added.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "{\"seed\": 3}\n");
    EXPECT_TRUE(ok) << error;
    // A dash taken for a path would have left a file of that name in the working directory.
    EXPECT_FALSE(std::filesystem::exists("-"));
}

TEST(AutoplayReport, TargetsThatAreNotRegularFilesAreRefusedUpFront) {
    platform::testutil::TempDir dir;
    std::filesystem::create_directory(dir.File("folder"));
    // The target comes first and the link second. "nowhere" is never created, so this link leads
    // to nothing.
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("dangling"));
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is linked and checked.
    std::ofstream(dir.File("old.json")) << "old";
    std::filesystem::create_symlink(dir.File("old.json"), dir.File("link.json"));
    EXPECT_EQ(AutoplayReport::CheckTarget("-"), "");
    EXPECT_EQ(AutoplayReport::CheckTarget(dir.File("new.json")), "");
    EXPECT_EQ(AutoplayReport::CheckTarget(dir.File("old.json")), "");
    // A link is judged by what it leads to, and here that is a regular file.
    EXPECT_EQ(AutoplayReport::CheckTarget(dir.File("link.json")), "");
    EXPECT_EQ(AutoplayReport::CheckTarget(dir.File("folder")),
              "--report " + dir.File("folder") + ": is a directory, not a regular file");
    // A check that only followed the link would find nothing and take this for a new file, like
    // new.json above.
    EXPECT_EQ(
        AutoplayReport::CheckTarget(dir.File("dangling")),
        "--report " + dir.File("dangling") + ": is a symbolic link to nothing, not a regular file");
    EXPECT_EQ(AutoplayReport::CheckTarget("/dev/null"),
              "--report /dev/null: is a character device, not a regular file");
}

TEST(AutoplayReport, BrokenUtf8InANameIsReplacedNotThrown) {
    AutoplayReport r = TwoMatches();
    // The byte 0xFF cannot occur in valid UTF-8, and nlohmann's dump throws on such text unless
    // told to replace or ignore it.
    r.matches[0].home = "Bad \xff Name";
    std::string json;
    ASSERT_NO_THROW(json = r.ToJson());
    EXPECT_TRUE(nlohmann::json::accept(json));
}

TEST(AutoplayReport, LineSaysScoreShootOutHalvesAndTime) {
    const AutoplayReport r = TwoMatches();
    // The first argument is the number printed, counted from 1, while the vector is indexed from
    // 0.
    EXPECT_EQ(AutoplayReport::Line(1, r.matches[0]),
              "match 1: Harbour Town 1-1 Ridge United (pens 4-3), 2 halves, 14012 frames, 151.2 "
              "game s");
    EXPECT_EQ(AutoplayReport::Line(2, r.matches[1]),
              "match 2: Ridge United 2-0 Harbour Town, 2 halves, 13000 frames, 140.0 game s");
}

TEST(AutoplayReport, WriteReplacesTheFileWholeAndFailsByName) {
    platform::testutil::TempDir dir;
    const std::string path = dir.File("report.json");
    std::string error;
    ASSERT_TRUE(AutoplayReport::WriteFile(path, "first", error)) << error;
    // The second write goes to a path that already exists, so it must replace the old text, not
    // append to it or refuse.
    ASSERT_TRUE(AutoplayReport::WriteFile(path, "second", error)) << error;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "second");
    // No temporary file may be left beside the report after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    const std::string missing = dir.File("no-such-dir/report.json");
    EXPECT_FALSE(AutoplayReport::WriteFile(missing, "x", error));
    // The message has to contain the full path, so that the user can tell which target failed.
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    // A directory in the report's place: the write fails and leaves nothing behind.
    const std::string taken = dir.File("taken");
    std::filesystem::create_directory(taken);
    EXPECT_FALSE(AutoplayReport::WriteFile(taken, "x", error));
    // The same error string still holds the previous failure, so finding this path proves that the
    // new failure was reported too.
    EXPECT_NE(error.find(taken), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(taken + ".tmp"));
}

}  // namespace
}  // namespace football
