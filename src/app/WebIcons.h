#pragma once
// The web page's home-screen icons, drawn from the game's own art: the match ball on a mown
// pitch, at the sizes a web manifest asks for.

#include <string>

namespace football {

// Writes icon-192.png and icon-512.png into `directory` (which must exist); returns the exit
// code: 0, or 1 with a message when a file cannot be written.
int WriteWebIcons(const std::string& directory);

}  // namespace football
