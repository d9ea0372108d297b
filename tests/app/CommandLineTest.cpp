// The autoplay options of the command line: names and checks that scripts rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace football {
namespace {

// The error is asserted before the options, so a refused command line ends the test there and the
// fields of a failed parse are not compared.
TEST(CommandLine, AutoplayRunReadsItsOptions) {
    const ParseResult r = ParseCommandLine(
        {"--headless", "--autoplay", "--seed", "5", "--matches", "3", "--report", "out.json"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.seed, 5u);
    EXPECT_EQ(r.options.matches, 3);
    EXPECT_EQ(r.options.reportFile, "out.json");

    // Autoplay needs no further option: it plays one match and leaves reportFile empty. An empty
    // name can stand for "no report" because --report with an empty value is refused, as the next
    // test checks.
    const ParseResult plain = ParseCommandLine({"--autoplay"});
    ASSERT_EQ(plain.error, "");
    EXPECT_EQ(plain.options.matches, 1);
    EXPECT_EQ(plain.options.reportFile, "");
}

TEST(CommandLine, BadAutoplayOptionsAreErrorsThatNameTheOption) {
    // The rows cover a count of zero, a negative one, a word, a missing value, an empty file name,
    // and both options given without --autoplay.
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--autoplay", "--matches", "0"}, "--matches"},
        {{"--autoplay", "--matches", "-2"}, "--matches"},
        {{"--autoplay", "--matches", "two"}, "--matches"},
        {{"--autoplay", "--matches"}, "--matches"},
        {{"--autoplay", "--report", ""}, "--report"},
        // Without the pilot nobody plays the matches the report would describe.
        {{"--headless", "--matches", "2"}, "--matches"},
        {{"--report", "r.json"}, "--report"},
    };
    for (const auto& c : cases) {
        const ParseResult r = ParseCommandLine(c.args);
        // Searching an empty error gives npos, so a bad command line that is accepted fails here
        // too. The wording around the option's name stays free to change.
        EXPECT_NE(r.error.find(c.named), std::string::npos) << r.error;
    }
}

TEST(CommandLine, HelpListsTheAutoplayOptions) {
    const std::string help = HelpText();
    // The placeholders K and FILE are part of the search, so the help must show that these two
    // options take a value.
    for (const char* name : {"--autoplay", "--matches K", "--report FILE"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(CommandLine, ShotStateNamesOneOfItsStates) {
    for (const char* state :
         {"friendly", "match", "goal", "prematch", "title", "settings", "menu", "mode"}) {
        const ParseResult r = ParseCommandLine({"--shot-state", state});
        EXPECT_EQ(r.error, "") << state;
        EXPECT_EQ(r.options.shotState, state);
    }
    // These messages are compared whole, unlike the autoplay ones above, so rewording one of them
    // means changing this table as well.
    const struct {
        std::vector<std::string> args;
        const char* error;
    } bad[] = {
        {{"--shot-state", "lobby"}, "bad value 'lobby' for option --shot-state"},
        {{"--shot-state"}, "option --shot-state needs a value STATE"},
        {{"--autoplay", "--shot-state", "match"}, "option --shot-state cannot go with --autoplay"},
    };
    for (const auto& c : bad) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

TEST(CommandLine, AdsModeAndAnExplicitWindowMode) {
    EXPECT_EQ(ParseCommandLine({}).options.ads, "none");
    EXPECT_EQ(ParseCommandLine({"--ads", "test"}).options.ads, "test");
    EXPECT_EQ(ParseCommandLine({"--ads", "live"}).error, "bad value 'live' for option --ads");
    // Without --windowed or --fullscreen the saved setting decides.
    EXPECT_FALSE(ParseCommandLine({}).options.windowModeGiven);
    // A false fullscreen alone does not say whether the user asked for a window; windowModeGiven
    // carries that.
    const Options windowed = ParseCommandLine({"--windowed"}).options;
    EXPECT_TRUE(windowed.windowModeGiven);
    EXPECT_FALSE(windowed.fullscreen);
    EXPECT_TRUE(ParseCommandLine({"--fullscreen"}).options.fullscreen);
}

TEST(CommandLine, UnpacedIsAFlagOffByDefault) {
    EXPECT_FALSE(ParseCommandLine({}).options.unpaced);
    EXPECT_TRUE(ParseCommandLine({"--unpaced", "--no-vsync"}).options.unpaced);
    EXPECT_NE(HelpText().find("--unpaced"), std::string::npos);
}

TEST(CommandLine, FrameLogTakesAFile) {
    EXPECT_EQ(ParseCommandLine({"--frame-log", "frames.jsonl"}).options.frameLog, "frames.jsonl");
    EXPECT_EQ(ParseCommandLine({"--frame-log"}).error, "option --frame-log needs a value FILE");
    // A missing value and an empty one are different errors: with nothing after the option the
    // message asks for a FILE, while an empty string counts as a value and is quoted back as ''.
    EXPECT_EQ(ParseCommandLine({"--frame-log", ""}).error, "bad value '' for option --frame-log");
}

}  // namespace
}  // namespace football
