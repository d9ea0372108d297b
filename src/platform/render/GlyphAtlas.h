#pragma once
// Rasterised glyphs packed into one single-channel image (shelf packing), keyed by font, pixel
// size and code point. Glyphs are made at the size they are shown, so text stays crisp at any
// window size. When the image is full, Get returns null for glyphs that do not fit; the
// renderer then starts the atlas afresh and lays out that pass's text again, so a frame never
// shows text with glyphs missing (text sizes that change every frame, as in an animated title,
// fill it quickly). The image starts a quarter as tall as it is wide and doubles its height
// each time it starts afresh after filling up, until it is square: a match's HUD in a small
// window needs a fraction of the room large text does. CPU only: the renderer uploads the rows
// that changed.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace platform {

class Font;

struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // in the atlas, pixels
    int left = 0, top = 0;                    // bitmap offset from the pen on the baseline
};

class GlyphAtlas {
  public:
    static constexpr int kPadding = 1;
    static constexpr int kMaxPixelSize = 256;

    // size is the width and the largest height.
    explicit GlyphAtlas(int size = 1024);

    int size() const { return size_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Rows changed since the last MarkUploaded, [dirtyTop, dirtyBottom); empty when equal.
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    void MarkUploaded() { dirtyTop_ = height_, dirtyBottom_ = 0; }
    // Incremented whenever the atlas is cleared.
    std::uint32_t generation() const { return generation_; }

    // Starts afresh when the last frame ran out of room.
    void BeginFrame();
    // True once a glyph found no room; cleared by Clear.
    bool full() const { return full_; }
    // Drops every glyph: the whole image is to be uploaded again. After running out of room
    // the image is taller, if it can be.
    void Clear();
    // Drops every glyph and goes back to the starting height (a new scene shows other text).
    void Shrink();
    // The glyph of codepoint in font at px (clamped to 1..kMaxPixelSize), rasterised on first
    // use; null when there is no room left this frame.
    const AtlasGlyph* Get(const Font& font, std::uint32_t codepoint, int px);

  private:
    struct Key {
        const Font* font;
        std::uint32_t codepoint;
        int px;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    int size_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool full_ = false;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
