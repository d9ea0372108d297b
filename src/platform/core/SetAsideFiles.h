#pragma once
// Files of the user's that were found damaged and moved aside during this run. The log names
// each one when it happens; this list lets the game tell the player once, on a screen.

#include <string>
#include <vector>

namespace platform {

struct SetAsideFile {
    std::string file;     // where it was
    std::string movedTo;  // where it is now
    std::string reason;   // what was wrong with it
};

void RecordSetAsideFile(SetAsideFile file);
// The files recorded since the last call, oldest first; the list is empty afterwards.
std::vector<SetAsideFile> TakeSetAsideFiles();

}  // namespace platform
