#pragma once
// The nine hair styles, in the frame of the head bone: 0 buzz cut, 1 short crop, 2 spikes,
// 3 mohawk, 4 afro, 5 long, 6 bun, 7 quiff, 8 dreadlocks. Hair type code k shows style k.

#include <array>
#include <memory>

#include "art/CharacterRig.h"
#include "platform/render/Mesh.h"

namespace art {

class HairShapes {
  public:
    static std::array<std::shared_ptr<platform::Mesh>, kHairShapes> Make();
};

}  // namespace art
