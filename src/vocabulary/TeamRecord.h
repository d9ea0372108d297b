#pragma once
// One team of the team database: the values a `TeamDataObject` carries, plus the descriptions
// from which the art code makes its logo and jersey textures.

#include <string>
#include <vector>

#include "vocabulary/ColourRgb.h"
#include "vocabulary/CrestDescription.h"
#include "vocabulary/KitDescription.h"
#include "vocabulary/PlayerRecord.h"

namespace football {

struct TeamRecord {
    std::string TeamName;
    std::string shortName;  // three capital letters, for the score board
    ColourRgb primary;
    ColourRgb secondary;
    ColourRgb accent;
    CrestDescription crest;
    KitDescription homeKit;
    KitDescription awayKit;
    int PlayerCaptainID = 0;                // index into TeamPlayers
    std::vector<PlayerRecord> TeamPlayers;  // entry 0 the goalkeeper; at least 11
};

}  // namespace football
