#pragma once
// The pictures of one team, made from its database record by the procedural art: the crest
// (the team's logo sprite) and the two jersey textures, each with the crest on the chest.

#include <memory>

#include "art/CrestDescription.h"
#include "art/KitDescription.h"
#include "platform/render/Texture.h"
#include "vocabulary/TeamRecord.h"

namespace football {

struct TeamArtwork {
    std::shared_ptr<platform::Texture> logo;
    std::shared_ptr<platform::Texture> homeJersey;
    std::shared_ptr<platform::Texture> awayJersey;

    static constexpr int kLogoSize = 128;

    static TeamArtwork Make(const TeamRecord& team);
    // The art descriptions of a record (the loader has checked its words and colours).
    static art::CrestDescription Crest(const TeamRecord& team);
    static art::KitDescription Kit(const KitDescription& kit);
};

}  // namespace football
