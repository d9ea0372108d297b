#pragma once
// The rigid low-poly parts of a figure, each in the frame of the bone that carries it (origin at
// the joint, limbs hanging along -y). Kit parts are UV-mapped onto the regions of a kit texture
// (see JerseyTexture); skin parts sample anywhere of a skin texture.

#include <memory>

#include "platform/render/Mesh.h"

namespace art {

struct CharacterMeshes {
    std::shared_ptr<platform::Mesh> head;        // slot 0 skin, 1 eyes, 2 brows and mouth
    std::shared_ptr<platform::Mesh> neck;        // skin
    std::shared_ptr<platform::Mesh> torso;       // kit
    std::shared_ptr<platform::Mesh> shorts;      // kit
    std::shared_ptr<platform::Mesh> sleeve;      // kit, short sleeve
    std::shared_ptr<platform::Mesh> longSleeve;  // kit, upper arm of a goalkeeper
    std::shared_ptr<platform::Mesh> cuff;        // kit, forearm of a goalkeeper
    std::shared_ptr<platform::Mesh> upperArm;    // skin below a short sleeve
    std::shared_ptr<platform::Mesh> forearm;     // skin
    std::shared_ptr<platform::Mesh> hand;        // skin
    std::shared_ptr<platform::Mesh> glove;       // gloves
    std::shared_ptr<platform::Mesh> thigh;       // slot 0 kit (shorts leg), slot 1 skin
    std::shared_ptr<platform::Mesh> shin;        // slot 0 kit (sock), slot 1 skin (knee)
    std::shared_ptr<platform::Mesh> boot;        // boots, slot 0 upper, slot 1 sole and studs

    static CharacterMeshes Make();
};

}  // namespace art
