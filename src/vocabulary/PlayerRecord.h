#pragma once
// One player of the team database: the values a `PlayerDataObject` carries.

#include <string>

namespace football {

struct PlayerRecord {
    std::string PlayerName;
    int PlayerNumber = 0;
    std::string PlayerPosition;  // GK, DF, MF or FW
    bool IsLeftHanded = false;
    int PlayerSkinColor = 0;  // 0-7
    int PlayerEyesColor = 0;  // 0-5
    int PlayerHairType = 0;   // 0-8
    int PlayerHairColor = 0;  // 0-4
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
