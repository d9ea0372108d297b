#include "ui/GameSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "../platform/TempDir.h"
#include "platform/core/SetAsideFiles.h"

namespace football {
namespace {

namespace fs = std::filesystem;

// A damaged settings file costs the player his settings, never the start: it is set aside
// (kept, for a look), noted for the title screen, and the defaults are used.
TEST(GameSettings, ADamagedFileIsSetAsideAndTheDefaultsApply) {
    struct Case {
        const char* what;
        void (*make)(const std::string& file);
    };
    const Case cases[] = {
        {"a number the parser cannot hold",
         [](const std::string& f) { std::ofstream(f) << R"({"musicVolume": 1e400})"; }},
        {"cut off", [](const std::string& f) { std::ofstream(f) << R"({"musicVolume": 3)"; }},
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a directory", [](const std::string& f) { fs::create_directory(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::testutil::TempDir dir;
        const std::string file = dir.File(GameSettings::kFileName);
        c.make(file);
        platform::TakeSetAsideFiles();
        GameSettings settings(file);
        EXPECT_FLOAT_EQ(settings.musicVolume(), 0.8f);
        EXPECT_FLOAT_EQ(settings.effectsVolume(), 1.0f);
        EXPECT_FALSE(settings.fullscreen());
        EXPECT_TRUE(fs::exists(file + ".damaged"));
        const auto noted = platform::TakeSetAsideFiles();
        ASSERT_EQ(noted.size(), 1u);
        EXPECT_EQ(noted[0].file, file);
        // The next change is saved afresh.
        settings.SetMusicVolume(0.25f);
        EXPECT_FLOAT_EQ(GameSettings(file).musicVolume(), 0.25f);
    }
}

}  // namespace
}  // namespace football
