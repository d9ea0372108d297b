#pragma once
// A team's crest: a shield, roundel, diamond or hexagon in the team's colours with its initials
// and an optional symbol, on a transparent background. Used as the team's logo sprite and
// printed on its shirts.

#include "art/CrestDescription.h"
#include "art/Image.h"

namespace art {

class CrestImage {
  public:
    static Image Generate(const CrestDescription& crest, int size = 128);
};

}  // namespace art
