// The settings are saved at once and a new run of the game reads and applies every one of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../platform/TempDir.h"
#include "ui/GameSettings.h"

namespace football {
namespace {

// Saves in this process, then starts the real game on the same directory and looks for the values
// in the log it writes there, so nothing held in memory can make the test pass.
TEST(GameSettingsAcrossRuns, ANewProcessReadsAndAppliesWhatWasSaved) {
    platform::testutil::TempDir dir;
    GameSettings::UseDirectory(dir.str());
    GameSettings& saved = GameSettings::Get();
    saved.SetMusicVolume(0.4f);
    saved.SetEffectsVolume(0.7f);
    saved.SetFullscreen(true);
    saved.SetShowFrameRate(true);
    GameSettings::UseDirectory("");

    // The directory stands in single quotes so that the shell takes it as one argument. Console
    // output is dropped because the log file is what gets read.
    const std::string command = std::string(FOOTBALL_EXE) + " --headless --frames 3 --data-dir '" +
                                dir.str() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream log(dir.File("football.log"));
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find(
                  "settings at start: music 40%, effects 70%, fullscreen on, frame rate shown"),
              std::string::npos)
        << text.str();
}

TEST(GameSettingsAcrossRuns, OutOfRangeValuesReadBackClamped) {
    platform::testutil::TempDir dir;
    {
        // The inner block closes the stream, and so flushes the text, before the settings read the
        // file.
        std::ofstream file(dir.File(GameSettings::kFileName));
        file << R"({"musicVolume": 250, "effectsVolume": -20, "fullscreen": 7})";
    }
    GameSettings::UseDirectory(dir.str());
    // 250 is cut to 1.0 and -20 is raised to 0.0, while any mark other than zero, here 7, switches
    // fullscreen on.
    EXPECT_FLOAT_EQ(GameSettings::Get().musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(GameSettings::Get().effectsVolume(), 0.0f);
    EXPECT_TRUE(GameSettings::Get().fullscreen());
    GameSettings::UseDirectory("");
}

}  // namespace
}  // namespace football
