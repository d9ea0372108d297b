#pragma once
// How a surface looks: a colour that multiplies its main texture and vertex colours, and a few
// flags. Materials are shared through std::shared_ptr: every renderer holding the same material
// changes when the game changes its colour or swaps its main texture (the kit selection relies
// on it). Copy one with Clone() to change a single renderer.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace platform {

class Material {
  public:
    explicit Material(std::string name = "material", const Vec4& color = Vec4(1.0f))
        : name(std::move(name)), color(color) {}
    static std::shared_ptr<Material> Create(std::string name = "material",
                                            const Vec4& color = Vec4(1.0f),
                                            std::shared_ptr<Texture> mainTexture = nullptr);
    // A new material with the same settings (the texture itself stays shared).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Vec4 color{1.0f};                      // alpha below 1 only shows when transparent is set
    std::shared_ptr<Texture> mainTexture;  // null: plain colour
    Vec2 textureScale{1.0f};               // uv tiling (grass stripes, crowd)
    bool unlit = false;                    // ignores the sun (sky, crowd, screens, markers)
    bool transparent = false;              // alpha-blended after the opaque scene
    bool doubleSided = false;              // no back-face culling (nets, flags)
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
