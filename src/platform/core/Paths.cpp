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

}  // namespace platform
