#pragma once
// Where the game keeps what it writes: the user's data directory (SDL's preference path on
// desktop, "/data" in the browser: a folder the page keeps in IndexedDB). Tests and headless
// runs point it elsewhere with SetUserDataDir.

#include <string>

namespace platform {

// The directory, created if needed, ending without a separator.
std::string UserDataDir();
void SetUserDataDir(const std::string& dir);

// After a save: in the browser the files live in memory until they are copied to IndexedDB,
// which this starts (one copy at a time; a save during a copy is copied after it). Nothing to
// do on the desktop, where the save itself reached the disk.
void PersistUserData();

}  // namespace platform
