#pragma once
// Where the game keeps what it writes: the user's data directory (SDL's preference path on
// desktop, "/data" in the browser: a folder the page keeps in IndexedDB). Tests and headless
// runs point it elsewhere with SetUserDataDir.
// desktop). Tests and headless runs point it elsewhere with SetUserDataDir.
//
// Where it reads its own data (team databases, animation, fonts): the asset directory, found
// relative to the executable first, so a moved install keeps working.

#include <string>
#include <vector>

namespace platform {

// The directory, created if needed, ending without a separator.
std::string UserDataDir();
void SetUserDataDir(const std::string& dir);

// After a save: in the browser the files live in memory until they are copied to IndexedDB,
// which this starts (one copy at a time; a save during a copy is copied after it). Nothing to
// do on the desktop, where the save itself reached the disk.
void PersistUserData();
// The directory holding the running executable; empty when the system cannot tell.
std::string ExecutableDir();

// The places tried for the game's data, in order: `../share/football` beside the executable's
// folder (an install tree wherever it was moved), the source tree's assets when the executable
// runs from its build tree, then the configured install prefix.
std::vector<std::string> AssetDirCandidates();
// SetAssetDir's directory (`--assets`) if set, else the first candidate that is a directory;
// empty when none is.
std::string AssetDir();
void SetAssetDir(const std::string& dir);

}  // namespace platform
