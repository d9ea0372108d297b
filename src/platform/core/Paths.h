#pragma once
// Where the game keeps what it writes: the user's data directory (SDL's preference path on
// desktop). Tests and headless runs point it elsewhere with SetUserDataDir.

#include <string>

namespace platform {

// The directory, created if needed, ending without a separator.
std::string UserDataDir();
void SetUserDataDir(const std::string& dir);

}  // namespace platform
