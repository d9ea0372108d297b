#pragma once
// One player of a team's squad, as the team database describes him.

#include <string>

#include "platform/core/Component.h"

namespace football {

class PlayerDataObject : public platform::ComponentOf<PlayerDataObject> {
  public:
    std::string PlayerName;
    int PlayerNumber = 0;
    std::string PlayerPosition;
    bool IsLeftHanded = false;
    int PlayerSkinColor = 0;  // 0-7: PlayerBodyType0Materials
    int PlayerEyesColor = 0;  // 0-5: PlayerEyesMaterials
    int PlayerHairType = 0;   // 0-8: which hair shape shows
    int PlayerHairColor = 0;  // 0-4: PlayerHairMaterials
    int PlayerControl = 0;
    int PlayerDribble = 0;
    int PlayerMarking = 0;
    int PlayerSpeed = 0;
    int PlayerStamina = 0;
    int PlayerShotPower = 0;
    int PlayerFinishing = 0;
    int PlayerGoalkeeping = 0;
};

}  // namespace football
