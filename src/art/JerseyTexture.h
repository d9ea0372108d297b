#pragma once
// A kit's texture, one picture for the whole kit so a single material dresses a footballer:
//   rows   0-159  the shirt, wrapped round the torso (u = 0.5 is the front centre)
//   rows 160-191  the sleeves
//   rows 192-223  shorts (left half) and socks (right half)
//   rows 224-255  the digits 0 to 9 on the shirt colour, which the shirt-number decal samples
// An optional crest is printed on the chest.

#include "art/Image.h"
#include "art/KitDescription.h"

namespace art {

class JerseyTexture {
  public:
    static constexpr int kSize = 256;
    static constexpr int kShirtRows = 160;
    static constexpr int kSleeveTop = 160;
    static constexpr int kSleeveRows = 32;
    static constexpr int kShortsTop = 192;
    static constexpr int kShortsRows = 32;
    static constexpr int kDigitsTop = 224;
    static constexpr int kDigitRows = 32;

    static Image Generate(const KitDescription& kit, const Image* crest = nullptr);

    // Fraction (0..1) of the pattern's second colour at shirt coordinates u (around) and
    // v (collar 0 to hem 1); exposed so tests can check a pattern's layout.
    static float SecondaryCover(KitPattern pattern, float u, float v);

    // Texture-space rectangle (u0, v0, u1, v1; v from the top row) of digit d's cell.
    static void DigitCell(int digit, float& u0, float& v0, float& u1, float& v1);
};

}  // namespace art
