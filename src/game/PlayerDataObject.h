#pragma once
// One player of a team's squad, as the team database describes him: the database's record on
// a scene object, so the game and the debug tool find him below his team.

#include "platform/core/Component.h"
#include "vocabulary/PlayerRecord.h"

namespace football {

class PlayerDataObject : public platform::ComponentOf<PlayerDataObject>, public PlayerRecord {};

}  // namespace football
