/*
 * Makes a shared material from a name, colour and optional texture, leaving the other settings at
 * their defaults.
 */
#include "platform/render/Material.h"

namespace platform {

std::shared_ptr<Material> Material::Create(std::string name, const Vec4& color,
                                           std::shared_ptr<Texture> mainTexture) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->mainTexture = std::move(mainTexture);
    return m;
}

}  // namespace platform
