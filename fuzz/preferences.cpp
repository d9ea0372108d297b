// The preference store's (and the settings file's) parser, in memory.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unordered_map<std::string, int> values;
    std::string reason;
    platform::PreferenceStore::ParseText(
        std::string_view(reinterpret_cast<const char*>(data), size), values, reason);
    return 0;
}
