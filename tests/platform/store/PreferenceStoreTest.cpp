#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../TempDir.h"
#include "platform/core/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

bool AnyLineHas(const LogCapture& log, const std::string& a, const std::string& b) {
    for (const auto& line : log.Lines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

struct PreferenceStoreFile : ::testing::Test {
    testutil::TempDir dir;
    std::string file = dir.File(PreferenceStore::kFileName);
    void TearDown() override { PreferenceStore::Reset(); }
};

TEST_F(PreferenceStoreFile, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    PreferenceStore::UseDirectory(dir.str());
    PreferenceStore& store = PreferenceStore::Get();
    store.SetInt("tournament", 1);
    store.SetInt("home-12", -3);
    store.SetInt("gone", 5);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
    store.SetInt("PlayTime", 7);  // never saved

    PreferenceStore::UseDirectory(dir.str());  // a new run
    PreferenceStore& again = PreferenceStore::Get();
    EXPECT_EQ(again.GetInt("tournament"), 1);
    EXPECT_EQ(again.GetInt("home-12"), -3);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.HasKey("PlayTime"));
    EXPECT_EQ(again.GetInt("PlayTime", 42), 42);
    EXPECT_FALSE(again.changed());

    again.DeleteAll();
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(PreferenceStore(file).size(), 0u);
}

TEST_F(PreferenceStoreFile, SaveIfChangedWritesOnlyAnOpenedChangedStore) {
    PreferenceStore::Reset();
    PreferenceStore::SaveIfChanged();  // nothing opened: nothing created anywhere
    PreferenceStore::UseDirectory(dir.str());
    PreferenceStore::SaveIfChanged();
    EXPECT_FALSE(fs::exists(file));
    PreferenceStore::Get().SetInt("xtimer", 2);
    PreferenceStore::SaveIfChanged();
    EXPECT_EQ(PreferenceStore(file).GetInt("xtimer"), 2);
}

TEST_F(PreferenceStoreFile, SaveInterruptedBeforeTheRenameLeavesTheOldStoreWhole) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Save());
        store.SetInt("a", 100);
        store.DeleteKey("b");
        store.InjectSaveFault(PreferenceStore::SaveFault::StopAfterWrite);
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(fs::exists(file + ".tmp"));  // the new contents were written, not renamed
    }
    LogCapture log;
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
    EXPECT_TRUE(AnyLineHas(log, "unfinished save", file + ".tmp"));

    reopened.SetInt("a", 3);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 3);
}

TEST_F(PreferenceStoreFile, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    const char* damaged[] = {
        "",                      // truncated to nothing
        "{\"tournament\": 1,",   // cut off mid-write
        "[1, 2, 3]",             // not an object
        "{\"a\": 1.5}",          // not an integer
        "{\"a\": \"7\"}",        // a string
        "{\"a\": 4294967296}",   // beyond 32 bits
        "{\"a\": -2147483649}",  // below 32 bits
        "{\"a\": 18446744073709551615}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        fs::remove(file + ".damaged");
        WriteText(file, text);
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadText(file + ".damaged"), text);  // the user's bytes are kept as they were
        EXPECT_TRUE(AnyLineHas(log, file, "moved it to " + file + ".damaged"));

        store.SetInt("a", 9);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("a"), 9);
    }
}

TEST_F(PreferenceStoreFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
    WriteText(file, "first");
    { PreferenceStore first(file); }
    WriteText(file, "second");
    { PreferenceStore second(file); }
    EXPECT_EQ(ReadText(file + ".damaged"), "first");
    EXPECT_EQ(ReadText(file + ".damaged-2"), "second");
}

TEST_F(PreferenceStoreFile, ASaveThatCannotWriteSaysSoAndKeepsTheValues) {
    WriteText(dir.File("blocker"), "a file where the store's directory should be");
    const std::string unreachable = dir.File("blocker") + "/" + PreferenceStore::kFileName;
    PreferenceStore store(unreachable);
    store.SetInt("tournament", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(AnyLineHas(log, "cannot create", unreachable + ".tmp"));
    EXPECT_TRUE(store.changed());  // still unsaved, so a later save is still attempted
    EXPECT_EQ(store.GetInt("tournament"), 1);
}

TEST_F(PreferenceStoreFile, ExtremeValuesAndOddKeysRoundTrip) {
    {
        PreferenceStore store(file);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        store.SetInt("", 1);
        store.SetInt("quote\"and\\slash \xc3\xa7", 2);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("min"), INT_MIN);
    EXPECT_EQ(store.GetInt("max"), INT_MAX);
    EXPECT_EQ(store.GetInt(""), 1);
    EXPECT_EQ(store.GetInt("quote\"and\\slash \xc3\xa7"), 2);
}

TEST(PreferenceStoreMemory, KeepsValuesWithoutTouchingTheDisk) {
    PreferenceStore::UseMemory();
    PreferenceStore& store = PreferenceStore::Get();
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_TRUE(store.path().empty());
    PreferenceStore::Reset();
}

}  // namespace
