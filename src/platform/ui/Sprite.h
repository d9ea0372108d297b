#pragma once
// A picture for an image: a texture of the renderer and the part of it to show.

#include <memory>

#include "platform/core/Math.h"

namespace platform {

class Texture;

struct Sprite {
    std::shared_ptr<Texture> texture;  // null: the image is a plain coloured rectangle
    Vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};   // u0, v0, u1, v1
    bool operator==(const Sprite& o) const { return texture == o.texture && uv == o.uv; }
};

}  // namespace platform
