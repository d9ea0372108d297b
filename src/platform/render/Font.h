#pragma once
// A TrueType font (stb_truetype): metrics and glyph bitmaps at any pixel size, so text is
// rasterised at the size it is shown and stays crisp. The UI and the 3D labels use DejaVu Sans
// and DejaVu Sans Bold: an install's own copy, else the system's fonts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0,
        top = 0;  // offset of the bitmap from the pen on the baseline (top is up-negative)
    std::vector<std::uint8_t> coverage;  // width*height bytes
};

class Font {
  public:
    // Loads a .ttf file; null with a log line naming the file when it is missing or broken.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The game's two faces, loaded on first use from $FOOTBALL_FONT_DIR, else the asset
    // directory's fonts/ (an install ships them), else the system's DejaVu fonts; null when
    // missing: text is then not drawn, and the log says why once.
    static Font* Regular();
    static Font* Bold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // Metrics in pixels for a font size of px (ascent + descent = px).
    float Ascent(float px) const;
    float Descent(float px) const;  // positive, below the baseline
    float LineHeight(float px) const;
    float Advance(std::uint32_t codepoint, float px) const;
    float Kerning(std::uint32_t left, std::uint32_t right, float px) const;
    bool HasGlyph(std::uint32_t codepoint) const;
    GlyphBitmap Rasterize(std::uint32_t codepoint, float px) const;

  private:
    Font() = default;
    int GlyphIndex(std::uint32_t codepoint) const;
    float Scale(float px) const;

    std::string path_;
    // The file's bytes: mapped where the system can, so only the tables and glyphs text
    // reads come into memory; read whole otherwise.
    const unsigned char* bytes_ = nullptr;
    std::size_t size_ = 0;
    void* mapped_ = nullptr;
    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    mutable std::unordered_map<std::uint32_t, int> glyphIndex_;
};

}  // namespace platform
