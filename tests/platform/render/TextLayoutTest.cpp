/*
 * Exercises text from bytes to pixels: decoding UTF-8, laying out lines in a rectangle, packing
 * glyph bitmaps into an atlas, capping a scene label's size on screen and loading font files. The
 * layout and atlas tests share one font and take expected positions from its own metrics, not from
 * fixed pixel values. The atlas tests depend on call order, because a full atlas gets room again
 * only through BeginFrame or Clear.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextLabel3D.h"
#include "platform/render/TextLayout.h"

using namespace platform;

namespace {

// Throws when the font is absent, so the test fails with a message naming the package to install
// and callers can use the reference without a null check.
const Font& Regular() {
    const Font* f = Font::Regular();
    if (!f) throw std::runtime_error("DejaVu Sans missing: install fonts-dejavu-core");
    return *f;
}

// Collects the laid-out characters in order. Spaces and line breaks produce no glyph, so "Final
// Cup Winner" comes back as "FinalCupWinner".
std::u32string Glyphs(const TextLayoutResult& r) {
    std::u32string s;
    for (const auto& g : r.glyphs) s += static_cast<char32_t>(g.codepoint);
    return s;
}

TEST(Utf8, DecodesNamesAndReplacesBrokenSequencesWithoutLosingTheRest) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // The euro row is split into two literals because a \x escape swallows every hex digit after
    // it, so "\xAC5" would be read as one value. Its bytes E2 82 AC give 0x2000 + 0x80 + 0x2C =
    // 0x20AC. In the broken rows an overlong or surrogate sequence becomes one U+FFFD as a whole,
    // while FF and FE become one each.
    const Case cases[] = {
        {"Jo\xC3\xA3o", U"Jo\u00E3o"},  // two-byte
        {"\xE2\x82\xAC"
         "5",
         U"\u20AC5"},                         // three-byte
        {"\xF0\x9F\x8F\x86", U"\U0001F3C6"},  // four-byte
        {"a\xC3", U"a\uFFFD"},                // cut short at the end
        {"a\x80z", U"a\uFFFDz"},              // stray continuation byte
        {"\xC0\xAF!", U"\uFFFD!"},            // overlong
        {"\xED\xA0\x80x", U"\uFFFDx"},        // surrogate
        {"\xFF\xFEok", U"\uFFFD\uFFFDok"},
    };
    for (const Case& c : cases) {
        const auto got = DecodeUtf8(c.in);
        EXPECT_EQ(std::u32string(got.begin(), got.end()), c.out) << c.in;
    }
}

TEST(TextLayoutTest, WrapsAtWordsBreaksLongWordsAndKeepsExplicitBreaks) {
    const Font& f = Regular();
    const float px = 20;
    // The line width is the widest of the three words plus 2 px of slack, so each word fits alone
    // whatever the font's metrics are.
    float word = 0;
    for (const char* w : {"Final", "Cup", "Winner"})
        word = std::max(word, TextLayout::Measure(f, w, px).x);
    // Room for one word per line.
    auto r = TextLayout::Layout(f, "Final Cup Winner", px, {0, 0, word + 2, 200},
                                TextAlign::TopLeft, true);
    ASSERT_EQ(r.lineWidths.size(), 3u);
    EXPECT_EQ(Glyphs(r), U"FinalCupWinner");
    for (float w : r.lineWidths) EXPECT_LE(w, word + 2);
    // A word wider than the line is broken between letters; nothing is lost.
    r = TextLayout::Layout(f, "Championship", px, {0, 0, word, 200}, TextAlign::TopLeft, true);
    EXPECT_GT(r.lineWidths.size(), 1u);
    EXPECT_EQ(Glyphs(r), U"Championship");
    // Without wrapping only explicit breaks start lines.
    r = TextLayout::Layout(f, "Home\nAway team", px, {0, 0, word, 200}, TextAlign::TopLeft, false);
    EXPECT_EQ(r.lineWidths.size(), 2u);
    // Two lines take one line step plus the ascent above the first baseline and the descent below
    // the last.
    EXPECT_NEAR(r.height, f.LineHeight(px) + f.Ascent(px) + f.Descent(px), 1e-3f);
}

TEST(TextLayoutTest, NineWayAlignmentPlacesTheBlockInsideTheRectangle) {
    const Font& f = Regular();
    const float px = 24;
    const UIRect rect{100, 50, 300, 120};
    // The spare room is the rectangle less this size. If the text measured 60 by 28, cx would be
    // 100 + 240 / 2 = 220 and right 340, with cy at 50 + 92 / 2 = 96 and bottom at 142.
    const Vec2 size = TextLayout::Measure(f, "2 - 1", px);
    struct Case {
        TextAlign align;
        float left, top;  // expected block position
    };
    const float cx = rect.x + (rect.w - size.x) / 2, right = rect.x + rect.w - size.x;
    const float cy = rect.y + (rect.h - size.y) / 2, bottom = rect.y + rect.h - size.y;
    const Case cases[] = {
        {TextAlign::TopLeft, rect.x, rect.y},
        {TextAlign::Top, cx, rect.y},
        {TextAlign::TopRight, right, rect.y},
        {TextAlign::Left, rect.x, cy},
        {TextAlign::Center, cx, cy},
        {TextAlign::Right, right, cy},
        {TextAlign::BottomLeft, rect.x, bottom},
        {TextAlign::Bottom, cx, bottom},
        {TextAlign::BottomRight, right, bottom},
    };
    for (const Case& c : cases) {
        const auto r = TextLayout::Layout(f, "2 - 1", px, rect, c.align, true);
        // Stops the test here if there are no glyphs, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(r.glyphs.empty());
        // The text is a single line, so its first glyph marks the block's left edge. The 1 px
        // tolerance leaves room for rounding to whole pixels.
        EXPECT_NEAR(r.glyphs.front().x, c.left, 1.0f) << static_cast<int>(c.align);
        EXPECT_NEAR(r.glyphs.front().baseline, c.top + f.Ascent(px), 1.0f)
            << static_cast<int>(c.align);
        // Whole pixels keep glyphs crisp.
        EXPECT_EQ(r.glyphs.front().x, std::round(r.glyphs.front().x));
    }
}

TEST(GlyphAtlasTest, GlyphsAreCachedPackedApartAndAFullAtlasStartsAfreshNextFrame) {
    const Font& f = Regular();
    GlyphAtlas atlas(64);
    const AtlasGlyph* a = atlas.Get(f, 'A', 20);
    const AtlasGlyph* b = atlas.Get(f, 'B', 20);
    ASSERT_TRUE(a && b);
    // Compares pointers, so the entry for 'A' must also have stayed where it was while 'B' was
    // added.
    EXPECT_EQ(atlas.Get(f, 'A', 20), a);  // cached
    // Two rectangles are apart when one ends at or before the start of the other on either axis;
    // touching edges count as apart.
    const bool apart = a->x + a->width <= b->x || b->x + b->width <= a->x ||
                       a->y + a->height <= b->y || b->y + b->height <= a->y;
    EXPECT_TRUE(apart);
    EXPECT_NE(atlas.Get(f, 'A', 21), a);  // another size is another glyph

    int drawn = 0;
    // Get returns null once a glyph no longer fits, so this counts the letters that found room.
    for (char32_t c = 'a'; c <= 'z'; ++c) drawn += atlas.Get(f, c, 40) != nullptr;
    EXPECT_LT(drawn, 26);  // 64x64 cannot hold them all
    const auto generation = atlas.generation();
    // After the overflow, a new frame empties the atlas and raises the generation by one. Pointers
    // from before, such as a and b, are stale from here on.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.generation(), generation + 1);
    EXPECT_NE(atlas.Get(f, 'z', 40), nullptr);
    // Sizes are clamped, not trusted; a glyph larger than the atlas is refused, not overrun.
    EXPECT_EQ(atlas.Get(f, 'W', 1000), nullptr);
    GlyphAtlas big(1024);
    const AtlasGlyph* huge = big.Get(f, 'W', 100000);
    ASSERT_NE(huge, nullptr);
    EXPECT_LE(huge->height, GlyphAtlas::kMaxPixelSize);
}

}  // namespace

// A label keeps its size in the scene while it is small on screen, and stops growing on screen
// at its cap when the camera comes close.
TEST(TextLabel3DSize, ACloseCameraCapsTheLineOnScreenAndAFarOneDoesNot) {
    platform::TextLabel3D label;
    label.lineHeight = 0.5f;
    label.maxScreenShare = 0.03f;
    const float ppu = 600.0f, height = 720.0f;  // 0.03 of 720 = 21.6 px
    const struct {
        float distance;
        float screenPx;  // one line on screen
    } cases[] = {{40.0f, 7.5f}, {13.0f, 21.6f}, {2.0f, 21.6f}, {0.5f, 21.6f}};
    // A line covers lineHeight * ppu / distance pixels: 0.5 * 600 / 40 = 7.5, under the cap. At 13
    // it would be about 23.1, so it is held to 21.6 by shrinking the world line to 21.6 * 13 / 600
    // = 0.468. The cap takes over at a distance of about 13.9.
    for (const auto& c : cases) {
        const float line = label.WorldLine(c.distance, ppu, height);
        EXPECT_NEAR(line * ppu / c.distance, c.screenPx, 0.05f) << c.distance;
    }
    label.maxScreenShare = 0.0f;  // no cap: the scene size everywhere
    EXPECT_FLOAT_EQ(label.WorldLine(0.5f, ppu, height), 0.5f);
    // Multiplies the line height: 0.5 * 2 = 1.0 in scene units.
    label.characterSize = 2.0f;
    EXPECT_FLOAT_EQ(label.WorldLine(40.0f, ppu, height), 1.0f);
}

TEST(GlyphAtlasTest, TheImageGrowsTallerEachTimeItFillsUntilSquareAndShrinksOnRequest) {
    const Font& f = Regular();
    GlyphAtlas atlas(512);
    EXPECT_EQ(atlas.size(), 512);
    EXPECT_EQ(atlas.height(), 128);
    // Each letter at each size is a separate glyph, so every request needs new room. Sizes stop
    // short of kMaxPixelSize, since clamped ones would be cached repeats that never fill the
    // atlas.
    auto fill = [&] {
        for (int px = 30; !atlas.full() && px < GlyphAtlas::kMaxPixelSize; ++px)
            for (char32_t c = 'A'; c <= 'Z' && !atlas.full(); ++c) atlas.Get(f, c, px);
        return atlas.full();
    };
    // Clearing a full atlas doubles its height, 128 to 256 to 512. The third round fills it again
    // at 512, where it is already square and can grow no further.
    for (int expected : {256, 512, 512}) {
        ASSERT_TRUE(fill());
        atlas.Clear();
        EXPECT_EQ(atlas.height(), expected);
        // One element per pixel, so the buffer must be resized together with the height.
        EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(512 * expected));
        // The whole image is to be uploaded, and a glyph lands inside it.
        EXPECT_EQ(atlas.dirtyTop(), 0);
        EXPECT_EQ(atlas.dirtyBottom(), expected);
        const AtlasGlyph* g = atlas.Get(f, 'Q', 60);
        ASSERT_NE(g, nullptr);
        EXPECT_LE(g->y + g->height, atlas.height());
    }
    // Cleared without having filled up, it keeps its height.
    atlas.Clear();
    EXPECT_EQ(atlas.height(), 512);
    const auto generation = atlas.generation();
    // Shrinking discards the glyphs, and the raised generation tells holders of old entries to
    // fetch them again.
    atlas.Shrink();
    EXPECT_EQ(atlas.height(), 128);
    EXPECT_EQ(atlas.pixels().size(), static_cast<std::size_t>(512 * 128));
    EXPECT_GT(atlas.generation(), generation);
    EXPECT_NE(atlas.Get(f, 'A', 20), nullptr);
}

TEST(FontLoad, AFontLoadsFromItsFileAndAnythingElseIsRefusedWithALogLine) {
    // The game's face read back from its own file measures as the shared one does.
    auto copy = Font::Load(Regular().path());
    ASSERT_NE(copy, nullptr);
    // Exact equality is intended: the same file at the same size must give the same advance and
    // the same coverage.
    EXPECT_EQ(copy->Advance('W', 20.0f), Regular().Advance('W', 20.0f));
    EXPECT_EQ(copy->Rasterize('g', 24.0f).coverage, Regular().Rasterize('g', 24.0f).coverage);

    const std::string dir = ::testing::TempDir() + "football-font-load";
    std::filesystem::create_directories(dir);
    // Three ways to be no font: no bytes at all, four bytes that match a TrueType signature with
    // nothing after them, and a longer run of plain text.
    const struct {
        std::string name, bytes;
    } files[] = {{"empty.ttf", ""}, {"short.ttf", "true"}, {"text.ttf", std::string(4096, 'x')}};
    for (const auto& file : files) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before Load opens it.
        std::ofstream(dir + "/" + file.name, std::ios::binary) << file.bytes;
        // A fresh capture for each file, so the count covers this one load: exactly one line,
        // neither silence nor a series of messages.
        LogCapture log;
        EXPECT_EQ(Font::Load(dir + "/" + file.name), nullptr) << file.name;
        EXPECT_EQ(log.Lines().size(), 1u) << file.name;
    }
    // The directory exists but is not a font file, and the other path does not exist. Both must
    // end in null and one log line, like the bad files.
    for (const std::string& path : {dir, dir + "/missing.ttf"}) {
        LogCapture log;
        EXPECT_EQ(Font::Load(path), nullptr) << path;
        EXPECT_EQ(log.Lines().size(), 1u) << path;
    }
    std::filesystem::remove_all(dir);
}
