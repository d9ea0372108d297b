#pragma once
// The advertising boards round the pitch: one row per invented brand, stacked in one picture so
// every board mesh shares a material and picks its brand by texture row.

#include <string_view>

#include "art/Image.h"

namespace art {

class AdBoardTexture {
  public:
    static constexpr int kBrands = 8;
    static constexpr int kWidth = 512;
    static constexpr int kRowHeight = 64;

    static Image Generate();
    static std::string_view BrandName(int brand);  // brand is taken modulo kBrands
    // Texture rows of a brand as v0..v1 (top row 0).
    static void BrandRows(int brand, float& v0, float& v1);
};

}  // namespace art
