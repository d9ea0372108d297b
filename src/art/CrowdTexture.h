#pragma once
// Spectators on terraced seats: rows of heads and shoulders in scarf colours, tiling sideways.
// The two team colours are worn by a share of the crowd.

#include "art/Colour.h"
#include "art/Image.h"

namespace art {

class CrowdTexture {
  public:
    static constexpr int kRows = 8;  // seat rows in one picture height

    static Image Generate(const Colour& home, const Colour& away, int width = 512,
                          int height = 256);
};

}  // namespace art
