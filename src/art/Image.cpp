/*
 * Fills, blends and copies pixels of an RGBA8 picture, then passes the buffer on to a texture or a
 * PNG file. Blend and Paste go through At and Set, whose bounds checks do the clipping.
 */
#include "art/Image.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

// Static, so the renderer may compile its own copy of the writer without a clash.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace art {

Image::Image(int width, int height, const Colour& fill) {
    // Width and height stay 0 here, so At and Set reject every coordinate of an empty picture.
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<std::size_t>(width) * height * 4);
    const std::uint32_t packed = PackRgba(fill);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = packed & 0xff;
        pixels_[i + 1] = (packed >> 8) & 0xff;
        pixels_[i + 2] = (packed >> 16) & 0xff;
        pixels_[i + 3] = packed >> 24;
    }
}

void Image::Blend(int x, int y, const Colour& c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const Colour d = At(x, y);
    // For example, 0.5 over an existing alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
    const float outA = a + d.a * (1.0f - a);
    if (outA <= 0.0f) return;
    // Stored colours are not multiplied by alpha, so the weighted sum is divided by the resulting
    // alpha.
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
    Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA});
}

void Image::Paste(const Image& src, int x, int y) {
    // Replaces pixels, alpha included, so transparent source pixels erase what was there.
    for (int sy = 0; sy < src.height(); ++sy)
        for (int sx = 0; sx < src.width(); ++sx) Set(x + sx, y + sy, src.At(sx, sy));
}

std::shared_ptr<platform::Texture> Image::ToTexture(std::string name) const {
    return platform::Texture::Create(width_, height_, pixels_, std::move(name));
}

std::shared_ptr<platform::Texture> Image::Deferred(int width, int height,
                                                   std::function<Image()> make, std::string name) {
    // The picture from make() should measure width x height, because the texture is given its size
    // before make() runs.
    return platform::Texture::Deferred(
        width, height, [make = std::move(make)] { return std::move(make().pixels_); },
        std::move(name));
}

bool Image::WritePng(const std::string& path) const {
    if (empty() || !stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        platform::DebugLog("art: cannot write picture " + path);
        return false;
    }
    return true;
}

}  // namespace art
