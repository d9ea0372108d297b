#pragma once
// An RGBA8 picture made by a generator: rows top to bottom, four bytes per pixel.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Colour.h"

namespace platform {
class Texture;
}

namespace art {

class Image {
  public:
    Image() = default;
    // A picture of width x height filled with one colour; sizes below 1 give an empty image.
    Image(int width, int height, const Colour& fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // Pixels outside the picture read as transparent black and ignore writes.
    Colour At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
        const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }
    // Inline: the generators write every pixel through it.
    void Set(int x, int y, const Colour& c) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const std::uint32_t packed = PackRgba(c);
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        p[0] = packed & 0xff;
        p[1] = (packed >> 8) & 0xff;
        p[2] = (packed >> 16) & 0xff;
        p[3] = packed >> 24;
    }
    // Source-over blend of c at coverage (0..1) times c.a.
    void Blend(int x, int y, const Colour& c, float coverage = 1.0f);

    // Copies src with its top-left corner at (x, y), clipped to this picture.
    void Paste(const Image& src, int x, int y);

    // A texture of the renderer holding a copy of the pixels.
    std::shared_ptr<platform::Texture> ToTexture(std::string name) const;
    // A texture of width x height that paints itself from make() when first drawn and can let
    // its pixels go once the GPU has them (make() must give the same picture every time).
    static std::shared_ptr<platform::Texture> Deferred(int width, int height,
                                                       std::function<Image()> make,
                                                       std::string name);

    // Writes a PNG; false (and a log line naming the file) when it cannot be written.
    bool WritePng(const std::string& path) const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace art
