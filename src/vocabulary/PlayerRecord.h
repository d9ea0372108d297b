#pragma once
// One player of the team database; a `PlayerDataObject` carries one on its scene object.

#include <string>

namespace football {

struct PlayerRecord {
    std::string PlayerName;
    int PlayerNumber = 0;
    std::string PlayerPosition;  // GK, DF, MF or FW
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
