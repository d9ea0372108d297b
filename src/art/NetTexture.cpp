#include "art/NetTexture.h"

#include "art/Canvas.h"

namespace art {

Image NetTexture::Generate() {
    Image img(kSize, kSize, Colour{1, 1, 1, 0});
    Canvas c(img);
    const Colour cord{0.95f, 0.95f, 0.95f, 0.95f};
    const float s = static_cast<float>(kSize);
    // Two diagonals that meet the next tile's, so the repeats join into diamonds.
    c.StrokeLine({-2, -2}, {s + 2, s + 2}, 3.0f, cord);
    c.StrokeLine({-2, s + 2}, {s + 2, -2}, 3.0f, cord);
    return img;
}

}  // namespace art
