// The team database loader, both as the game loads it and as the check tool does.
#include <cstdint>
#include <string_view>

#include "game/TeamDatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    football::TeamDatabaseFile::Parse(text, "fuzz.json");
    const football::TeamDatabaseLoad load =
        football::TeamDatabaseFile::Parse(text, "fuzz.json", football::AppearanceCodes::Unchecked);
    if (load.ok()) football::TeamDatabaseFile::CheckTournamentSize(*load.database);
    return 0;
}
