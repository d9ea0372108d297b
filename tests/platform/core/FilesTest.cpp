/*
 * Exercises reading and replacing files on a real file system, with POSIX calls making awkward
 * entries such as a FIFO. The reading test runs a table of paths through ReadRegularFile with a
 * 100-byte limit and compares status, text and error. The writing tests share a fixture that holds
 * a directory and an error string, and check both what the call reports and what is left on disk.
 * Small helpers read and write the files directly, so the expected state does not rest on the
 * functions under test.
 */
#include "platform/core/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../TempDir.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed text
// comparison.
std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates an existing file. The stream is a temporary, so the file is flushed and closed before
// the function returns.
void WriteText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ReadRegularFile, ReadsRegularFilesAndRefusesEverythingElseByName) {
    testutil::TempDir dir;
    WriteText(dir.File("good.json"), "{\"a\": 1}");
    WriteText(dir.File("empty.json"), "");
    // One byte over the limit passed below, the smallest size that has to be refused.
    WriteText(dir.File("big.json"), std::string(101, ' '));
    fs::create_directory(dir.File("folder"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);  // would block a plain open
    fs::create_symlink(dir.File("good.json"), dir.File("link"));
    struct Case {
        std::string path;
        FileRead::Status status;
        std::string text;    // when Ok
        std::string reason;  // part of the error otherwise
    };
    // A link counts as the regular file it leads to, and an empty file is Ok with empty text, not
    // an error.
    const Case cases[] = {
        {dir.File("good.json"), FileRead::Status::Ok, "{\"a\": 1}", ""},
        {dir.File("empty.json"), FileRead::Status::Ok, "", ""},
        {dir.File("link"), FileRead::Status::Ok, "{\"a\": 1}", ""},
        {dir.File("missing.json"), FileRead::Status::Missing, "", "No such file"},
        {dir.File("folder"), FileRead::Status::Refused, "", "is a directory, not a regular file"},
        {dir.File("fifo"), FileRead::Status::Refused, "", "is a FIFO, not a regular file"},
        {"/dev/zero", FileRead::Status::Refused, "", "is a character device"},  // endless
        {dir.File("big.json"), FileRead::Status::Refused, "", "larger than the limit of 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileRead r = ReadRegularFile(c.path, 100);
        EXPECT_EQ(r.status, c.status) << r.error;
        if (c.status == FileRead::Status::Ok) {
            EXPECT_EQ(r.text, c.text);
        } else {
            // The message has to carry the path as the caller gave it.
            EXPECT_TRUE(Has(r.error, c.path + ": ")) << r.error;
            EXPECT_TRUE(Has(r.error, c.reason)) << r.error;
        }
    }
}

struct AtomicWrite : ::testing::Test {
    testutil::TempDir dir;
    std::string error;

    // Nothing but the named entries is left in the directory (no temporary files).
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.str()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no specified order, so the names are sorted before a test
        // compares them.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(AtomicWrite, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const std::string file = dir.File("report.json");
    ASSERT_TRUE(WriteFileAtomically(file, "first", error)) << error;
    ASSERT_TRUE(WriteFileAtomically(file, "second", error)) << error;
    EXPECT_EQ(ReadText(file), "second");
    EXPECT_EQ(Entries(), std::vector<std::string>{"report.json"});
}

TEST_F(AtomicWrite, AStoppedWriteLeavesTheOldFileAndItsOwnTemporaryFile) {
    const std::string file = dir.File("store.json");
    ASSERT_TRUE(WriteFileAtomically(file, "old", error));
    // Both writes end before the rename, so they report failure while the old text is still in
    // place.
    EXPECT_FALSE(WriteFileAtomically(file, "new", error, WriteSteps::StopBeforeRename));
    EXPECT_FALSE(WriteFileAtomically(file, "newer", error, WriteSteps::StopBeforeRename));
    EXPECT_EQ(ReadText(file), "old");
    // Two writers never share a temporary file: each stopped write left its own.
    const std::vector<std::string> names = Entries();
    ASSERT_EQ(names.size(), 3u);
    // A name sorts before longer names that begin with it, so the store itself comes first.
    EXPECT_EQ(names[0], "store.json");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(names[i].rfind("store.json.tmp-", 0), 0u) << names[i];
        const std::string text = ReadText(dir.File(names[i]));
        // Name order does not tell which write made which file, so either text is accepted.
        EXPECT_TRUE(text == "new" || text == "newer") << text;
    }
    EXPECT_NE(names[1], names[2]);
}

TEST_F(AtomicWrite, ALinkKeepsPointingAtItsTargetWhichGetsTheText) {
    fs::create_directory(dir.File("real"));
    const std::string target = dir.File("real/report.json");
    WriteText(target, "old");
    const std::string link = dir.File("report.json");
    fs::create_symlink(target, link);
    ASSERT_TRUE(WriteFileAtomically(link, "new", error)) << error;
    // A rename onto the link's own path would turn it into a regular file and leave the target
    // with the old text.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadText(target), "new");
}

TEST_F(AtomicWrite, RefusesWhatIsNotARegularFileAndKeepsIt) {
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_directory(dir.File("folder"));
    fs::create_symlink(dir.File("nowhere"), dir.File("dangling"));
    const std::pair<std::string, std::string> cases[] = {
        {"fifo", "is a FIFO, not a regular file"},
        {"folder", "is a directory, not a regular file"},
        {"dangling", "is a symbolic link to nothing"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteFileAtomically(dir.File(name), "x", error));
        EXPECT_TRUE(Has(error, dir.File(name))) << error;
        EXPECT_TRUE(Has(error, reason)) << error;
    }
    // A rename would replace a FIFO or a link without complaint, so the kinds are checked as well
    // as the errors.
    EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling")));
    // "nowhere" is absent: the dangling link's target was not created either.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"dangling", "fifo", "folder"}));
}

// The missing parent is not made on demand; the write fails and names the file asked for.
TEST_F(AtomicWrite, AMissingDirectoryFailsByName) {
    const std::string file = dir.File("no-such-dir/report.json");
    EXPECT_FALSE(WriteFileAtomically(file, "x", error));
    EXPECT_TRUE(Has(error, file)) << error;
}

}  // namespace
