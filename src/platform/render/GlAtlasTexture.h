#pragma once
// The glyph atlas on the GPU: a single-channel (R8) texture that follows the atlas's changed rows.

#include "platform/render/GlApi.h"

#include <cstdint>

namespace platform {

class GlyphAtlas;

class GlAtlasTexture {
  public:
    GlAtlasTexture() = default;
    ~GlAtlasTexture();
    GlAtlasTexture(const GlAtlasTexture&) = delete;
    GlAtlasTexture& operator=(const GlAtlasTexture&) = delete;

    // Uploads what changed since the last call and returns the texture.
    GLuint Sync(GlyphAtlas& atlas);

  private:
    GLuint name_ = 0;
    int size_ = 0, height_ = 0;
};

}  // namespace platform
