#pragma once
// A goal net: a diamond mesh of white cord on a clear background, repeated over the net's faces.

#include "art/Image.h"

namespace art {

class NetTexture {
  public:
    static constexpr int kSize = 64;
    static Image Generate();
};

}  // namespace art
