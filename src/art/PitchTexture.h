#pragma once
// The grass of the pitch: mown stripes, grain and every line, one picture covering the grass
// from end to end (x along the picture's width, z along its height, -z at the top row).

#include <memory>
#include "art/Image.h"
#include "art/PitchMarkings.h"

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace art {

class PitchTexture {
  public:
    static constexpr int kPixelsPerUnit = 12;

    // A picture of (2 * GrassHalfLength) x (2 * GrassHalfWidth) units at kPixelsPerUnit.
    static Image Generate(const PitchMarkings& m);
    static int Width(const PitchMarkings& m);
    static int Height(const PitchMarkings& m);
    // The same picture as a texture, made when first drawn and kept for the run: a scene built
    // again with the same markings shares it.
    static std::shared_ptr<platform::Texture> Shared(const PitchMarkings& m);
    // The picture's pixel (fractional) that shows ground point (x, z).
    static platform::Vec2 PixelOf(const PitchMarkings& m, platform::Vec2 xz);
};

}  // namespace art
