// The store as the game opens it from disk (settings.json and preferences.json alike): load,
// set aside when damaged, change a value and save again.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/SetAsideFiles.h"
#include "platform/store/PreferenceStore.h"

namespace {
const std::filesystem::path& Dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() /
                 ("football-fuzz-store-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        platform::logging::SetQuiet(true);
        return d;
    }();
    return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Dir(), ec))
        std::filesystem::remove_all(e.path(), ec);
    const std::string file = (Dir() / "settings.json").string();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        platform::PreferenceStore store(file);
        store.SetInt("musicVolume", store.GetInt("musicVolume", 80) + 1);
        if (!store.Save()) __builtin_trap();  // a writable directory must always take a save
    }
    platform::PreferenceStore again(file);
    if (again.GetInt("musicVolume", -1) == -1) __builtin_trap();  // the save must read back
    platform::TakeSetAsideFiles();
    return 0;
}
