/*
 * Loads TrueType faces and answers metric and glyph queries through stb_truetype. Load maps the
 * file, or reads it into a buffer when mapping fails, and the parsed info keeps pointing into
 * those bytes, so they must live as long as the font. Metrics pass from font units to pixels
 * through one scale. Glyph queries share a cache that const methods fill, so calls on one font
 * must come from one thread at a time.
 */
#include "platform/render/Font.h"

#include <stb/stb_truetype.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#if !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace platform {
namespace {

constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";
constexpr const char* kRegularFile = "DejaVuSans.ttf";
constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

// $FOOTBALL_FONT_DIR, else the copy an install ships beside the game's data, else the system's.
std::string FontDir() {
    const char* env = std::getenv("FOOTBALL_FONT_DIR");
    // A variable set to the empty string counts as unset.
    if (env && *env) return env;
    const std::string assets = AssetDir();
    if (!assets.empty()) {
        const std::string shipped = assets + "/fonts";
        std::error_code ec;
        // Only the regular face is looked for, so this directory then serves the bold face too,
        // present or not.
        if (std::filesystem::is_regular_file(shipped + "/" + kRegularFile, ec)) return shipped;
    }
    return kSystemFontDir;
}

}  // namespace

namespace {

// Maps a regular file read-only; null when it cannot (the caller then reads it).
void* MapFile(const std::string& path, std::size_t& size) {
#if defined(__EMSCRIPTEN__)
    (void)path;
    (void)size;
    return nullptr;
#else
    // O_NONBLOCK keeps the open from waiting when the path is a FIFO; the S_ISREG test below then
    // rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* p = nullptr;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        // Set before mmap, so it stays set if the mapping fails; Load overwrites it after reading
        // the file instead.
        size = static_cast<std::size_t>(st.st_size);
        p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) p = nullptr;
    }
    ::close(fd);
    // A mapping stays valid after its descriptor is closed.
    return p;
#endif
}

}  // namespace

Font::~Font() {
#if !defined(__EMSCRIPTEN__)
    if (mapped_) ::munmap(mapped_, size_);
#endif
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    // A directory would open as a stream and throw at the first read.
    std::error_code regular;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, regular)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        DebugLog("Font: cannot open '" + path + "' (install fonts-dejavu-core)");
        return nullptr;
    }
    std::shared_ptr<Font> f(new Font());
    f->path_ = path;
    f->mapped_ = MapFile(path, f->size_);
    if (f->mapped_) {
        in.close();
        f->bytes_ = static_cast<const unsigned char*>(f->mapped_);
    } else {
        // Read at its exact size: grown as it streams in, the buffer would hold up to twice
        // the file for as long as the font lives.
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec) f->data_.reserve(static_cast<std::size_t>(size));
        f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        f->data_.shrink_to_fit();
        f->bytes_ = f->data_.data();
        f->size_ = f->data_.size();
    }
    f->info_ = std::make_unique<stbtt_fontinfo>();
    // stb is given no length, so a file under 12 bytes is turned away before stb reads its header.
    const int offset = f->size_ >= 12 ? stbtt_GetFontOffsetForIndex(f->bytes_, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(f->info_.get(), f->bytes_, offset)) {
        DebugLog("Font: '" + path + "' is not a TrueType font");
        return nullptr;
    }
    stbtt_GetFontVMetrics(f->info_.get(), &f->ascent_, &f->descent_, &f->lineGap_);
    // Scale divides by this difference. The descent is normally negative in font units, so
    // subtracting it adds the two extents.
    if (f->ascent_ - f->descent_ <= 0) {
        DebugLog("Font: '" + path + "' has no vertical metrics");
        return nullptr;
    }
    return f;
}

Font* Font::Regular() {
    // A failed load is kept as null too, so later calls neither retry nor log again.
    static std::shared_ptr<Font> font = Load(FontDir() + "/" + kRegularFile);
    return font.get();
}

Font* Font::Bold() {
    static std::shared_ptr<Font> font = Load(FontDir() + "/" + kBoldFile);
    return font.get();
}

// Pixels per font unit. With ascent 1900 and descent -500, a size of 24 gives 24 / 2400 = 0.01,
// hence 19 px above the baseline and 5 below; a line gap of 100 makes the line height 25.
float Font::Scale(float px) const {
    return px / static_cast<float>(ascent_ - descent_);
}
float Font::Ascent(float px) const {
    return ascent_ * Scale(px);
}
float Font::Descent(float px) const {
    return -descent_ * Scale(px);
}
float Font::LineHeight(float px) const {
    return (ascent_ - descent_ + lineGap_) * Scale(px);
}

// Codepoints the font lacks map to glyph 0, and that answer is cached as well, so the font's table
// is searched once per codepoint.
int Font::GlyphIndex(std::uint32_t codepoint) const {
    auto it = glyphIndex_.find(codepoint);
    if (it != glyphIndex_.end()) return it->second;
    const int g = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
    glyphIndex_.emplace(codepoint, g);
    return g;
}

bool Font::HasGlyph(std::uint32_t codepoint) const {
    return GlyphIndex(codepoint) != 0;
}

float Font::Advance(std::uint32_t codepoint, float px) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), GlyphIndex(codepoint), &advance, &bearing);
    return advance * Scale(px);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, float px) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), GlyphIndex(left), GlyphIndex(right)) * Scale(px);
}

GlyphBitmap Font::Rasterize(std::uint32_t codepoint, float px) const {
    GlyphBitmap b;
    const int g = GlyphIndex(codepoint);
    const float s = Scale(px);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y pointing down, so a glyph rising 12 px above the
    // baseline has y0 = -12.
    stbtt_GetGlyphBitmapBox(info_.get(), g, s, s, &x0, &y0, &x1, &y1);
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.left = x0;
    b.top = y0;
    // A glyph without an outline, such as a space, has an empty box: it returns no coverage, and
    // the caller still moves on by Advance.
    if (b.width <= 0 || b.height <= 0) {
        b.width = b.height = 0;
        return b;
    }
    b.coverage.assign(static_cast<std::size_t>(b.width) * b.height, 0);
    stbtt_MakeGlyphBitmap(info_.get(), b.coverage.data(), b.width, b.height, b.width, s, s, g);
    return b;
}

}  // namespace platform
