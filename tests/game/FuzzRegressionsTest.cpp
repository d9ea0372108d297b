// Inputs that once crashed a loader (found by scripts/fuzz, or by hand), replayed through the
// same entry points the fuzz targets use: each must load or be refused as a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/TempDir.h"
#include "game/TeamDatabaseFile.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/SetAsideFiles.h"
#include "platform/store/PreferenceStore.h"

namespace football {
namespace {

namespace fs = std::filesystem;

std::vector<std::pair<std::string, std::string>> Inputs(const std::string& target) {
    std::vector<std::pair<std::string, std::string>> out;
    const fs::path dir = fs::path(FOOTBALL_TEST_DATA_DIR) / "fuzz" / target;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out.emplace_back(e.path().filename().string(), text.str());
    }
    EXPECT_FALSE(out.empty()) << dir;
    return out;
}

TEST(FuzzRegressions, TeamDatabaseInputsAreRefusedByName) {
    for (const auto& [name, text] : Inputs("team_database")) {
        SCOPED_TRACE(name);
        for (auto codes : {AppearanceCodes::Checked, AppearanceCodes::Unchecked}) {
            TeamDatabaseLoad load;
            ASSERT_NO_THROW(load = TeamDatabaseFile::Parse(text, name, codes));
            if (!load.ok()) {
                EXPECT_EQ(load.error.rfind(name + ": ", 0), 0u) << load.error;
            }
        }
    }
}

TEST(FuzzRegressions, StoreInputsAreSetAsideAndTheStoreStillSaves) {
    for (const auto& [name, text] : Inputs("preferences")) {
        SCOPED_TRACE(name);
        std::unordered_map<std::string, int> values;
        std::string reason;
        ASSERT_NO_THROW(platform::PreferenceStore::ParseText(text, values, reason));
    }
    for (const auto& [name, text] : Inputs("store_file")) {
        SCOPED_TRACE(name);
        platform::testutil::TempDir dir;
        const std::string file = dir.File("settings.json");
        std::ofstream(file, std::ios::binary) << text;
        platform::PreferenceStore store(file);
        store.SetInt("musicVolume", 5);
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(platform::PreferenceStore(file).GetInt("musicVolume"), 5);
        platform::TakeSetAsideFiles();
    }
}

TEST(FuzzRegressions, AnimatorControllerInputsLoadSoundOrAreRefused) {
    for (const auto& [name, text] : Inputs("animator_controller")) {
        SCOPED_TRACE(name);
        platform::AnimatorController::LoadResult r;
        ASSERT_NO_THROW(r = platform::AnimatorController::Parse(text, name));
        if (!r.controller) {
            EXPECT_EQ(r.error.rfind(name + ": ", 0), 0u) << r.error;
            continue;
        }
        const int n = static_cast<int>(r.controller->states.size());
        EXPECT_GE(r.controller->defaultState, 0);
        EXPECT_LT(r.controller->defaultState, n);
        for (const auto& t : r.controller->transitions) EXPECT_LT(t.to, n);
    }
}

}  // namespace
}  // namespace football
