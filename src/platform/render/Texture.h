#pragma once
// An RGBA8 image made in memory (procedural art, fonts, screenshots). Shared through
// std::shared_ptr; the GPU copy is made lazily by the renderer on first use and again after the
// pixels change.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GpuResource.h"

namespace platform {

class Texture {
  public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Repeat, Clamp };

    // A width x height image; pixels holds width*height*4 bytes, rows top to bottom. Bad sizes
    // are logged and give a 1x1 magenta texture, so a broken asset shows instead of crashing.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = "texture");
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height, std::vector<std::uint8_t> rgba,
                                           std::string name = "texture");
    // A width x height texture whose pixels are made by make() the first time anything reads
    // them (drawing, Pixel, pixels), so art that is never shown costs nothing. make() must
    // return width*height*4 bytes; anything else shows as magenta, as for the constructor.
    static std::shared_ptr<Texture> Deferred(int width, int height,
                                             std::function<std::vector<std::uint8_t>()> make,
                                             std::string name = "texture");
    // One colour, width x height (1x1 unless given).
    static std::shared_ptr<Texture> Solid(const Vec4& color, int width = 1, int height = 1);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const {
        Realize();
        return pixels_;
    }
    // False while the pixels of a deferred texture have not been made yet (or were let go).
    bool realized() const { return !make_; }
    // Lets the pixels go once the GPU holds them, if they can be made again exactly as they
    // were: a deferred texture no one has changed. The next read makes them again (same
    // version) and keeps them from then on, so a texture read on the CPU pays for it once.
    // Returns whether anything was let go.
    bool ReleasePixels() const;
    // RGBA of one pixel, 0..1; coordinates outside the image are clamped.
    Vec4 Pixel(int x, int y) const;

    // Replaces the pixels (same rules as the constructor); the GPU copy follows on next draw.
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    void SetPixel(int x, int y, const Vec4& color);

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;
    bool mipmaps = true;
    // How the GPU keeps the picture. Rgb565 halves the driver's copy of a large opaque picture
    // whose shades survive 16-bit colour (dithered when packed); alpha is dropped.
    enum class Storage { Rgba8, Rgb565 };
    Storage storage = Storage::Rgba8;

    // Renderer side: bumped on every change of pixels.
    std::uint64_t version() const {
        if (!released_) Realize();  // a first make bumps it; a remake does not
        return version_;
    }
    GpuResource* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuResource> gpu, std::uint64_t version) const;
    std::uint64_t gpuVersion() const { return gpuVersion_; }
    void SetGpuVersion(std::uint64_t version) const { gpuVersion_ = version; }

  private:
    void Assign(int width, int height, std::vector<std::uint8_t> rgba);
    void Realize() const;

    std::string name_;
    int width_ = 1, height_ = 1;
    std::vector<std::uint8_t> pixels_;
    mutable std::function<std::vector<std::uint8_t>()> make_;  // set until a deferred one is made
    // The maker of a deferred texture whose pixels are still what it makes (kept to remake them
    // after ReleasePixels); dropped on any change, and once the pixels have been made twice.
    mutable std::function<std::vector<std::uint8_t>()> remake_;
    mutable bool released_ = false;
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuResource> gpu_;
    mutable std::uint64_t gpuVersion_ = 0;
};

}  // namespace platform
