#include "game/TeamDataObject.h"

#include "game/PlayerDataObject.h"
#include "platform/core/SceneObject.h"

namespace football {

void TeamDataObject::Start() {
    TeamPlayers = object()->GetComponentsInChildren<PlayerDataObject>();
}

}  // namespace football
