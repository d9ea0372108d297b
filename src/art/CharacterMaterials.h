#pragma once
// The materials the footballers, goalkeepers and referee are drawn with. The game controller
// holds the arrays by these counts and index meanings (skin code, eye code, hair colour code,
// boots); the kit materials are the sides' two kit slots, shared with every figure of a side.

#include <array>

#include "platform/render/Material.h"

namespace art {

inline constexpr int kSkinTones = 8;
inline constexpr int kEyeColours = 6;
inline constexpr int kHairColours = 5;
inline constexpr int kBootColours = 6;

struct CharacterMaterials {
    std::array<platform::MaterialPtr, kSkinTones> skins;
    std::array<platform::MaterialPtr, kEyeColours> eyes;
    std::array<platform::MaterialPtr, kHairColours> hairs;
    std::array<platform::MaterialPtr, kBootColours> boots;
    // Kit slots of each side: entry 0 is the kit worn (it dresses shirt, shorts and socks);
    // entry 1 carries the same team's other kit.
    std::array<platform::MaterialPtr, 2> homeKit, awayKit;
    // Goalkeepers wear a kit of their own, so they stand out from both squads.
    platform::MaterialPtr homeGoalkeeperKit, awayGoalkeeperKit;
    platform::MaterialPtr refereeKit;
    platform::MaterialPtr gloves;
    platform::MaterialPtr features;  // brows and mouth
    // Skin and hair of the menu figures of each side (the selection screens recolour them).
    platform::MaterialPtr homeBody, awayBody, homeHair, awayHair;

    // Every material made, kits textured with plain placeholder kits until the game dresses them.
    static CharacterMaterials Make();
};

}  // namespace art
