#include "platform/core/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Restores the asset directory that the rest of the test program uses.
struct AssetDirGuard {
    std::string saved = AssetDir();
    ~AssetDirGuard() { SetAssetDir(saved); }
};

// A test program runs from the build tree: first the install beside it (there is none), then the
// sources' data, then the configured prefix; the sources' data is what it finds.
TEST(Paths, BuildTreeFindsTheSourcesDataAfterAnInstallBesideIt) {
    const std::vector<std::string> dirs = AssetDirCandidates();
    ASSERT_EQ(dirs.size(), 3u);
    EXPECT_EQ(dirs[0], (fs::path(ExecutableDir()).parent_path() / "share/football").string());
    EXPECT_EQ(dirs[1], FOOTBALL_TEST_SOURCE_ASSET_DIR);
    EXPECT_TRUE(fs::is_regular_file(fs::path(AssetDir()) / "teams/cup.json")) << AssetDir();
    EXPECT_EQ(AssetDir(), dirs[1]);
}

TEST(Paths, SetAssetDirOverridesTheSearch) {
    AssetDirGuard guard;
    SetAssetDir("/somewhere/else/");
    EXPECT_EQ(AssetDir(), "/somewhere/else");
}

TEST(Paths, ExecutableDirHoldsTheRunningProgram) {
    const std::string dir = ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::path(dir).is_absolute());
}

}  // namespace
}  // namespace platform
