#pragma once
// A picture of the match ball for menus: a shaded white sphere with the dark pentagons round the
// points of an icosahedron and thin seams between the panels, on a transparent background.

#include "art/Image.h"

namespace art {

class BallIcon {
  public:
    // A size x size picture; the ball fills it, edge pixels blended.
    static Image Make(int size);
    // The same picture as a texture, painted once per run and size when first drawn.
    static std::shared_ptr<platform::Texture> Texture(int size);
};

}  // namespace art
