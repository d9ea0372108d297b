/*
 * Checks that saved integers survive restarts, interrupted saves, damaged files and other
 * instances of the program. A restart is imitated either by calling UseDirectory again, which
 * replaces the shared store, or by opening a second PreferenceStore on the same path. The tests
 * place files beside the store, such as leftover temporaries, lock holders and damaged contents,
 * and then look at the values, the directory and the captured log. The shared store is static, so
 * each test that uses it has to reset it at the end.
 */
#include "platform/store/PreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../TempDir.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/SetAsideFiles.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Read in binary so the bytes come back unchanged; a file that cannot be opened gives an empty
// string.
std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteText(const std::string& file, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed before the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

// Both texts must be in the same line, so a reason and a path from unrelated messages do not count
// as a match.
bool AnyLineHas(const LogCapture& log, const std::string& a, const std::string& b) {
    for (const auto& line : log.Lines())
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

// Temporary files of saves in dir: "<store>.tmp" and "<store>.tmp-XXXXXX".
std::vector<std::string> TemporaryFiles(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".tmp") != std::string::npos)
            out.push_back(e.path().string());
    return out;
}

// Holds the store's save lock as another instance in the middle of a save would.
struct OtherInstanceSaving {
    int fd;
    explicit OtherInstanceSaving(const std::string& file)
        : fd(::open((file + ".lock").c_str(), O_RDWR | O_CREAT, 0644)) {
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    }
    // Closing the only descriptor gives up the flock, so the lock lasts exactly as long as this
    // object.
    ~OtherInstanceSaving() { ::close(fd); }
};

// file is built from dir, so dir is declared first. TearDown drops the shared store, which would
// otherwise still point into this test's directory in the next one.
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
    // Fetched anew, because the earlier reference belongs to the run that has ended.
    PreferenceStore& again = PreferenceStore::Get();
    EXPECT_EQ(again.GetInt("tournament"), 1);
    EXPECT_EQ(again.GetInt("home-12"), -3);
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_FALSE(again.HasKey("PlayTime"));
    EXPECT_EQ(again.GetInt("PlayTime", 42), 42);
    // Loading values from the file does not count as a change.
    EXPECT_FALSE(again.changed());

    again.DeleteAll();
    ASSERT_TRUE(again.Save());
    // Reads through a separate store, so it is the file that is checked and not the values in
    // memory.
    EXPECT_EQ(PreferenceStore(file).size(), 0u);
}

TEST_F(PreferenceStoreFile, SaveIfChangedWritesOnlyAnOpenedChangedStore) {
    PreferenceStore::Reset();
    PreferenceStore::SaveIfChanged();  // nothing opened: nothing created anywhere
    PreferenceStore::UseDirectory(dir.str());
    // The directory is set but the store has not been opened with Get, so there is still nothing
    // to write.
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
        // Makes the save stop between writing the temporary file and renaming it over the store,
        // as a crash there would.
        store.InjectSaveFault(PreferenceStore::SaveFault::StopAfterWrite);
        EXPECT_FALSE(store.Save());
        // The new contents were written, not renamed.
        EXPECT_EQ(TemporaryFiles(dir.str()).size(), 1u);
    }
    // Adds a leftover under the plain name, so that opening the store has to clean up both forms.
    WriteText(file + ".tmp", "{}");  // the one name saves used to share
    LogCapture log;
    PreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetInt("a"), 1);
    EXPECT_EQ(reopened.GetInt("b"), 2);
    EXPECT_TRUE(TemporaryFiles(dir.str()).empty());
    EXPECT_TRUE(AnyLineHas(log, "unfinished save", file + ".tmp-"));
    EXPECT_TRUE(AnyLineHas(log, "unfinished save", file + ".tmp"));

    reopened.SetInt("a", 3);
    ASSERT_TRUE(reopened.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 3);
}

TEST_F(PreferenceStoreFile, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
    // A file is refused as a whole: {"a": 1, "a": 2.5} holds one good value, yet the store must
    // come up with none.
    const char* damaged[] = {
        "",                      // truncated to nothing
        "{\"tournament\": 1,",   // cut off mid-write
        "[1, 2, 3]",             // not an object
        "{\"a\": 1.5}",          // not an integer
        "{\"a\": \"7\"}",        // a string
        "{\"a\": 4294967296}",   // beyond 32 bits
        "{\"a\": -2147483649}",  // below 32 bits
        "{\"a\": 18446744073709551615}",
        "{\"a\": 1e400}",  // a number the JSON library cannot hold: it throws, not parses
        "{\"a\": -1e400}",
        "{\"a\": 1, \"a\": 2.5}",
        "\xef\xbb\xbf{\"a\": 1e999999999999}",
        "{\"a\": [[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]}",
        "\xff\xfe{",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Clears the previous pass's file; otherwise this one would be moved to ".damaged-2" and
        // the checks below would look at the wrong text.
        fs::remove(file + ".damaged");
        WriteText(file, text);
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(ReadText(file + ".damaged"), text);  // the user's bytes are kept as they were
        EXPECT_TRUE(AnyLineHas(log, file, "moved it to " + file + ".damaged"));
        const std::vector<SetAsideFile> noted = TakeSetAsideFiles();  // for the title screen
        // Exactly one on every pass, so taking the list must also empty it.
        ASSERT_EQ(noted.size(), 1u);
        EXPECT_EQ(noted[0].file, file);
        EXPECT_EQ(noted[0].movedTo, file + ".damaged");

        // The store that started empty can be used and saved under the original name at once.
        store.SetInt("a", 9);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceStore(file).GetInt("a"), 9);
    }
}

TEST_F(PreferenceStoreFile, WhatIsNotARegularFileOfSaneSizeIsSetAsideUnread) {
    struct Case {
        const char* what;
        void (*make)(const std::string& file);
        const char* reason;
    };
    // The FIFO matters because opening one for reading normally blocks until a writer appears,
    // which would hang the start. The last case is a single byte over the limit.
    const Case cases[] = {
        {"a directory", [](const std::string& f) { fs::create_directory(f); },
         "is a directory, not a regular file"},
        {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "is a FIFO, not a regular file"},
        {"too large",
         [](const std::string& f) { WriteText(f, std::string(kMaxFileBytes + 1, ' ')); },
         "is larger than the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make(file);
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(fs::exists(file + ".damaged"));  // kept as it was, just out of the way
        EXPECT_TRUE(AnyLineHas(log, c.reason, "moved it to " + file + ".damaged"));
        // Empties the shared list, so that later tests do not find these entries.
        TakeSetAsideFiles();
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Save());
        // remove_all, because in the first case the path set aside is a directory.
        fs::remove_all(file + ".damaged");
        fs::remove(file);
    }
}

TEST_F(PreferenceStoreFile, ASecondInstanceSavingAtOnceFailsWithALogLineAndKeepsItsChanges) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore second(file);
    second.SetInt("a", 2);
    {
        // A flock belongs to one opening of the file, so a second opening conflicts with it even
        // in the same process. That makes this a true rival of the store's own save.
        OtherInstanceSaving first(file);
        LogCapture log;
        EXPECT_FALSE(second.Save());
        EXPECT_TRUE(AnyLineHas(log, "cannot save " + file, "another instance is saving"));
        EXPECT_TRUE(second.changed());
        // Reading does not need the lock: the file opens with its last saved value while the other
        // instance holds it.
        EXPECT_EQ(PreferenceStore(file).GetInt("a"), 1);  // the file is whole
    }
    EXPECT_TRUE(second.Save());  // the lock is free again
    EXPECT_EQ(PreferenceStore(file).GetInt("a"), 2);
}

TEST_F(PreferenceStoreFile, AnotherInstancesSaveInProgressIsNotRemovedAtStart) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string inProgress = file + ".tmp-Ab12Cd";
    WriteText(inProgress, "{\"a\": 2}");
    {
        OtherInstanceSaving other(file);
        // Opening a store removes leftovers only while nobody holds the save lock, since a
        // temporary file may belong to a save in progress.
        PreferenceStore starting(file);
        EXPECT_EQ(starting.GetInt("a"), 1);
        EXPECT_TRUE(fs::exists(inProgress));  // the other instance is about to rename it
    }
    PreferenceStore later(file);  // nobody saving: it is a leftover now
    EXPECT_FALSE(fs::exists(inProgress));
}

TEST_F(PreferenceStoreFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
    WriteText(file, "first");
    { PreferenceStore first(file); }
    // Neither text is JSON, so opening the store is enough to set each aside; the second takes a
    // numbered name because ".damaged" is in use.
    WriteText(file, "second");
    { PreferenceStore second(file); }
    EXPECT_EQ(ReadText(file + ".damaged"), "first");
    EXPECT_EQ(ReadText(file + ".damaged-2"), "second");
}

TEST_F(PreferenceStoreFile, ASaveThatCannotWriteSaysSoAndKeepsTheValues) {
    WriteText(dir.File("blocker"), "a file where the store's directory should be");
    // The path runs through a regular file, so the system refuses it with "Not a directory", the
    // reason the log line must carry.
    const std::string unreachable = dir.File("blocker") + "/" + PreferenceStore::kFileName;
    PreferenceStore store(unreachable);
    store.SetInt("tournament", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(AnyLineHas(log, "cannot save " + unreachable, "Not a directory"));
    EXPECT_TRUE(store.changed());  // still unsaved, so a later save is still attempted
    EXPECT_EQ(store.GetInt("tournament"), 1);
}

TEST_F(PreferenceStoreFile, ExtremeValuesAndOddKeysRoundTrip) {
    {
        PreferenceStore store(file);
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        // An empty key is an ordinary key and must come back like the others.
        store.SetInt("", 1);
        // The quote and the backslash must be escaped in JSON, and the last two bytes are one
        // UTF-8 character.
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
    // A store in memory has no path, and saving it still reports success.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("x"), 1);
    EXPECT_TRUE(store.path().empty());
    // There is no fixture here to do it, so the shared store is reset by hand.
    PreferenceStore::Reset();
}

}  // namespace
