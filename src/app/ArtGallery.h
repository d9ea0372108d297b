#pragma once
// `football --gallery DIR`: renders the game's procedural art to PNG pictures without a display
// (through SDL's offscreen video driver unless another is asked for): the match from the match
// camera with both squads at kick-off, close views of a footballer, a goalkeeper and the
// referee, a sheet of every team's crest and kits, and a footballer in each main pose.

#include <cstdint>
#include <string>

#include "vocabulary/TeamDatabase.h"

namespace football {

// Returns the process exit code: 0 when every picture was written.
int RunArtGallery(const std::string& directory, const TeamDatabase& teams, std::uint64_t seed);

}  // namespace football
