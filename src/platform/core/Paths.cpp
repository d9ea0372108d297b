#include "platform/core/Paths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <filesystem>

#ifdef __EMSCRIPTEN__
// One copy at a time: a save made during a copy starts another when it is done.
EM_JS(void, CopyDataFolderToIndexedDb, (), {
    const copy = Module.footballCopy = Module.footballCopy || {};
    const run = function() {
        copy.busy = true;
        copy.again = false;
        FS.syncfs(
            false, function(error) {
                if (error) console.error("football: saving to IndexedDB failed: " + error);
                copy.busy = false;
                if (copy.again) run();
            });
    };
    if (copy.busy)
        copy.again = true;
    else
        run();
});
#endif

namespace platform {
namespace {
std::string g_dir;

#ifdef __EMSCRIPTEN__
// The page mounts this folder and fills it from IndexedDB before the game starts.
constexpr const char* kBrowserDataDir = "/data";
#endif
std::string g_assetDir;

namespace fs = std::filesystem;

// True when path lies inside dir (both made absolute and free of dot segments).
bool IsInside(const fs::path& path, const fs::path& dir) {
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(dir, ec);
    if (ec) return false;
    auto pi = p.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++pi) {
        if (di->empty()) continue;  // a trailing separator
        if (pi == p.end() || *pi != *di) return false;
    }
    return true;
}
}  // namespace

std::string UserDataDir() {
    if (g_dir.empty()) {
#ifdef __EMSCRIPTEN__
        g_dir = kBrowserDataDir;
#else
        if (char* p = SDL_GetPrefPath("Bootroom", "Football")) {
            g_dir = p;
            SDL_free(p);
        } else {
            g_dir = (std::filesystem::temp_directory_path() / "football").string();
        }
#endif
        while (!g_dir.empty() && (g_dir.back() == '/' || g_dir.back() == '\\')) g_dir.pop_back();
    }
    std::error_code ec;
    std::filesystem::create_directories(g_dir, ec);
    return g_dir;
}

void SetUserDataDir(const std::string& dir) {
    g_dir = dir;
}

void PersistUserData() {
#ifdef __EMSCRIPTEN__
    CopyDataFolderToIndexedDb();
#endif
}

std::string ExecutableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path().string();
    std::string dir;
    if (char* p = SDL_GetBasePath()) {
        dir = p;
        SDL_free(p);
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::vector<std::string> AssetDirCandidates() {
#ifdef __EMSCRIPTEN__
    // The page's data package puts the assets here; there is no executable's folder.
    return {FOOTBALL_SOURCE_ASSET_DIR};
#endif
    std::vector<std::string> dirs;
    const std::string exe = ExecutableDir();
    if (!exe.empty())
        dirs.push_back((fs::path(exe) / FOOTBALL_RELATIVE_DATA_DIR).lexically_normal().string());
    // The build tree has no installed copy: it reads the sources' assets, as it always did.
    if (!exe.empty() && IsInside(exe, FOOTBALL_BUILD_DIR))
        dirs.push_back(FOOTBALL_SOURCE_ASSET_DIR);
    dirs.push_back(FOOTBALL_INSTALL_DATA_DIR);
    return dirs;
}

std::string AssetDir() {
    if (!g_assetDir.empty()) return g_assetDir;
    for (const std::string& dir : AssetDirCandidates()) {
        std::error_code ec;
        if (fs::is_directory(dir, ec)) {
            g_assetDir = dir;
            break;
        }
    }
    return g_assetDir;
}

void SetAssetDir(const std::string& dir) {
    g_assetDir = dir;
    while (g_assetDir.size() > 1 && g_assetDir.back() == '/') g_assetDir.pop_back();
}

}  // namespace platform
