#include "platform/core/Paths.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>

namespace platform {
namespace {
std::string g_dir;
}

std::string UserDataDir() {
    if (g_dir.empty()) {
        if (char* p = SDL_GetPrefPath("Bootroom", "Football")) {
            g_dir = p;
            SDL_free(p);
        } else {
            g_dir = (std::filesystem::temp_directory_path() / "football").string();
        }
        while (!g_dir.empty() && (g_dir.back() == '/' || g_dir.back() == '\\')) g_dir.pop_back();
    }
    std::error_code ec;
    std::filesystem::create_directories(g_dir, ec);
    return g_dir;
}

void SetUserDataDir(const std::string& dir) {
    g_dir = dir;
}

}  // namespace platform
