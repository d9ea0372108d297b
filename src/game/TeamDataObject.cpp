/*
 * Collects a team's squad from the components below its object and has the clone map remap those
 * pointers after cloning.
 */
#include "game/TeamDataObject.h"

#include "game/PlayerDataObject.h"
#include "platform/core/SceneObject.h"

namespace football {

void TeamDataObject::Start() {
    TeamPlayers = object()->GetComponentsInChildren<PlayerDataObject>();
}

}  // namespace football

namespace football {

void TeamDataObject::RemapReferences(const platform::CloneMap& map) {
    map.Remap(TeamPlayers);
}

}  // namespace football
