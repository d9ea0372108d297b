/*
 * Packs glyph bitmaps left to right on shelves, each as tall as its tallest glyph, and starts a
 * new shelf below when a row has no room. Get fills the image and widens the range of dirty rows;
 * the first glyph without room sets full_, and the next BeginFrame or Clear empties everything.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>
#include <functional>

#include "platform/render/Font.h"

namespace platform {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const {
    // In 64 bits, then folded: size_t is 32 bits in the browser build.
    const std::uint64_t mix =
        (std::uint64_t(k.codepoint) * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t(k.px) << 40);
    return std::hash<const void*>()(k.font) ^ static_cast<std::size_t>(mix ^ (mix >> 32));
}

namespace {
int StartHeight(int size) {
    return std::max(64, size / 4);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int size) : size_(std::clamp(size, 64, 8192)), height_(0) {
    Shrink();
}

void GlyphAtlas::Clear() {
    // At size 1024 the height goes 256, 512, 1024 over successive full clears; a clear without
    // full_ keeps it.
    if (full_ && height_ < size_) height_ = std::min(size_, height_ * 2);
    pixels_.assign(static_cast<std::size_t>(size_) * height_, 0);
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    full_ = false;
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
    ++generation_;
}

void GlyphAtlas::Shrink() {
    height_ = StartHeight(size_);
    // Reset before Clear, which would otherwise double the starting height.
    full_ = false;
    std::vector<std::uint8_t>().swap(pixels_);
    Clear();
}

void GlyphAtlas::BeginFrame() {
    if (full_) Clear();
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, std::uint32_t codepoint, int px) {
    px = std::clamp(px, 1, kMaxPixelSize);
    const Key key{&font, codepoint, px};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return &it->second;
    // Glyphs already packed are still found once full; new ones are refused until a clear, even
    // small ones that would fit.
    if (full_) return nullptr;

    const GlyphBitmap b = font.Rasterize(codepoint, static_cast<float>(px));
    const int w = b.width + kPadding, h = b.height + kPadding;
    if (shelfX_ + w > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (w > size_ || shelfY_ + h > height_) {
        full_ = true;
        return nullptr;
    }
    AtlasGlyph g{shelfX_, shelfY_, b.width, b.height, b.left, b.top};
    for (int row = 0; row < b.height; ++row)
        std::copy_n(b.coverage.begin() + static_cast<std::ptrdiff_t>(row) * b.width, b.width,
                    pixels_.begin() + static_cast<std::ptrdiff_t>(shelfY_ + row) * size_ + shelfX_);
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    dirtyTop_ = std::min(dirtyTop_, g.y);
    dirtyBottom_ = std::max(dirtyBottom_, g.y + b.height);
    // The pointer stays good until the next clear, as unordered_map keeps its elements in place
    // when it grows.
    return &glyphs_.emplace(key, g).first->second;
}

}  // namespace platform
