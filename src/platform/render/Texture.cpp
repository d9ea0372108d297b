/*
 * Holds RGBA8 pixels that are either given up front or made by a stored function on first read.
 * Assign is where pixels and size are checked and stored, and it raises the version by which a GPU
 * copy can be judged stale. A deferred texture moves its maker between make_ (still to run) and
 * remake_ (has run, can run again): Realize takes it from the first to the second, ReleasePixels
 * moves it back, and a change of pixels drops it.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Also keeps the int product width_ * height_ in ReleasePixels in range: 8192 * 8192 is
// 67,108,864.
constexpr int kMaxSide = 8192;

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and is stored as 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : name_(std::move(name)) {
    Assign(width, height, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<std::uint8_t> rgba,
                                         std::string name) {
    return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height,
                                           std::function<std::vector<std::uint8_t>()> make,
                                           std::string name) {
    auto t = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 0, 255, 255},
                                       std::move(name));
    if (width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && make) {
        // The planned size is reported at once, while pixels_ still holds the one magenta pixel
        // until Realize runs.
        t->width_ = width;
        t->height_ = height;
        t->make_ = std::move(make);
    } else {
        DebugLog("Texture '" + t->name_ + "': deferred " + std::to_string(width) + "x" +
                 std::to_string(height) + " has no size or no maker; shown as magenta");
    }
    return t;
}

void Texture::Realize() const {
    if (!make_) return;
    // make_ is emptied before the maker runs, so a read of this texture from inside the maker
    // returns from Realize instead of recursing.
    auto make = std::move(make_);
    make_ = nullptr;
    // Textures live in shared pointers to non-const objects; only the first read makes them.
    auto* self = const_cast<Texture*>(this);
    if (released_) {
        // The same pixels again: the version (and any GPU copy) stays as it is. Read on the
        // CPU after all, so they stay from now on.
        const std::uint64_t version = version_;
        self->Assign(width_, height_, make());
        self->version_ = version;
        released_ = false;
        return;
    }
    // The maker is kept for one later release. The branch above does not store it again, which is
    // why remade pixels stay.
    remake_ = make;
    self->Assign(width_, height_, make());
}

bool Texture::ReleasePixels() const {
    // Refuses when there is no maker to run again, when the pixels have not been made yet, and for
    // a single pixel, which is also what a failed make leaves behind.
    if (!remake_ || make_ || width_ * height_ <= 1) return false;
    // Only pixels the maker gave are let go: a texture it failed to make shows magenta.
    if (pixels_.size() != static_cast<std::size_t>(width_) * height_ * 4) return false;
    make_ = std::move(remake_);
    remake_ = nullptr;
    released_ = true;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(const_cast<Texture*>(this)->pixels_);
    return true;
}

std::shared_ptr<Texture> Texture::Solid(const Vec4& color, int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = ToByte(color.r);
        px[i + 1] = ToByte(color.g);
        px[i + 2] = ToByte(color.b);
        px[i + 3] = ToByte(color.a);
    }
    return Create(width, height, std::move(px), "solid");
}

void Texture::Assign(int width, int height, std::vector<std::uint8_t> rgba) {
    const bool sizeOk = width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
    if (!sizeOk || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        DebugLog("Texture '" + name_ + "': " + std::to_string(width) + "x" +
                 std::to_string(height) + " needs " +
                 (sizeOk ? std::to_string(static_cast<std::size_t>(width) * height * 4) : "?") +
                 " bytes, got " + std::to_string(rgba.size()) + "; shown as magenta");
        width_ = height_ = 1;
        pixels_ = {255, 0, 255, 255};
    } else {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
    // Raised on the magenta fallback too, since those are new pixels as well.
    ++version_;
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // A maker still waiting is dropped without being run; left in place, it would overwrite the
    // new pixels on the next read.
    make_ = nullptr;
    remake_ = nullptr;
    released_ = false;
    Assign(width, height, std::move(rgba));
}

Vec4 Texture::Pixel(int x, int y) const {
    Realize();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Four bytes per pixel, row by row: in an image 4 wide, pixel (2, 1) starts at byte (1 * 4 +
    // 2) * 4 = 24.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const Vec4& color) {
    Realize();
    remake_ = nullptr;  // no longer what the maker makes
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    pixels_[i] = ToByte(color.r);
    pixels_[i + 1] = ToByte(color.g);
    pixels_[i + 2] = ToByte(color.b);
    pixels_[i + 3] = ToByte(color.a);
    ++version_;
}

// Takes ownership of gpu, destroying the resource held before, and notes which version of the
// pixels it shows.
void Texture::SetGpu(std::unique_ptr<GpuResource> gpu, std::uint64_t version) const {
    gpu_ = std::move(gpu);
    gpuVersion_ = version;
}

}  // namespace platform
