#pragma once
// One team of the database: its name, crest, kits, captain and squad.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/Sprite.h"
#include "vocabulary/KitDescription.h"

namespace platform {
class Texture;
}

namespace football {

class PlayerDataObject;

class TeamDataObject : public platform::ComponentOf<TeamDataObject> {
  public:
    std::string TeamName;
    platform::Sprite TeamLogo;
    std::shared_ptr<platform::Texture> TeamJerseyHomeSprite;
    std::shared_ptr<platform::Texture> TeamJerseyAwaySprite;
    // The colours behind the two jerseys, for telling two sides apart.
    KitDescription HomeKit;
    KitDescription AwayKit;
    int PlayerCaptainID = 0;
    // Entry i dresses squad place i; entry 0 is the goalkeeper.
    std::vector<PlayerDataObject*> TeamPlayers;

    // The squad is every player below the team's object, in hierarchy order.
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
