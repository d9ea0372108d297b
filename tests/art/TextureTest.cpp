/*
 * Draws the game's generated images, from pitch to advertising boards, and checks them by reading
 * single pixels or counting pixels of a colour. Thresholds are loose where shapes have blended
 * edges and exact where a rule is exact, such as a name that must survive a round trip. The
 * parsers for colours, patterns and crests are checked here too, with words they must refuse or
 * map to nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/AdBoardTexture.h"
#include "art/BallIcon.h"
#include "art/Colour.h"
#include "art/CrestImage.h"
#include "art/JerseyTexture.h"
#include "art/PitchTexture.h"
#include "art/StrokeFont.h"

using namespace art;
using platform::Vec2;

namespace {
// All three channels have to be high, so grass fails on its low red and blue even where a stripe
// is bright.
bool IsLine(const Colour& c) {
    return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f;
}
// The sum of the channel differences, from 0 for equal colours to 3 for black against white. Alpha
// is left out.
float Distance(const Colour& a, const Colour& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}
}  // namespace

TEST(Colour, ParsesTheTeamFilesHexAndRefusesTheRest) {
    // The # is optional and the digits may be in either case. FF8000 reads as 255, 128, 0.
    EXPECT_EQ(Colour::FromHex("#FF8000"), Colour::Rgb(255, 128, 0));
    EXPECT_EQ(Colour::FromHex("0b2d5b"), Colour::Rgb(11, 45, 91));
    // Eight digits carry alpha in the last pair: hex 80 is 128, so alpha is 128 / 255, about 0.5.
    EXPECT_NEAR(Colour::FromHex("#00000080")->a, 128 / 255.0f, 1e-6f);
    // Refused are the empty string, a lone #, lengths of 3, 5 and 7, and letters that are not hex
    // digits.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "red", "#1234567"})
        EXPECT_FALSE(Colour::FromHex(bad).has_value()) << bad;
}

TEST(PitchTexture, LinesLieWhereTheGameExpectsThem) {
    const PitchMarkings m;
    const Image img = PitchTexture::Generate(m);
    ASSERT_EQ(img.width(),
              static_cast<int>(2 * m.GrassHalfLength() * PitchTexture::kPixelsPerUnit));
    // Takes a point in the pitch's own units, x along the length and z across, and reads the pixel
    // that contains it. The casts drop the fraction.
    auto at = [&](Vec2 xz) {
        const Vec2 p = PitchTexture::PixelOf(m, xz);
        return img.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const float spot = m.PenaltySpotX();
    // With the goal line at x = 60 this puts the spot at x = 48, the base for the arc cases below.
    EXPECT_FLOAT_EQ(m.halfLength - spot, 12.0f);
    struct Case {
        const char* what;
        Vec2 xz;
        bool line;
    };
    // The points follow from the markings' sizes. For the centre circle, 6 and 8 give a distance
    // of 10, its radius. The penalty arc has the same radius: 48 - 10 = 38 lies outside the area,
    // whose front is at 41.2, while 58 lies inside it and must stay grass. At the corner, 0.7778
    // along both axes is a distance of 1.1.
    const std::vector<Case> cases{
        {"centre spot", {0, 0}, true},
        {"touch line +z", {20, 41}, true},
        {"touch line -z", {-20, -41}, true},
        {"just inside the touch line", {20, 40.5f}, false},
        {"goal line", {60, 30}, true},
        {"halfway line", {0, -30}, true},
        {"centre circle", {6, 8}, true},
        {"penalty spot", {spot, 0}, true},
        {"other penalty spot", {-spot, 0}, true},
        {"beside the penalty spot", {spot + 1, 0}, false},
        {"penalty area corner", {60 - 18.8f, 23}, true},
        {"goal area front", {60 - 6.3f, 5}, true},
        {"penalty arc outside the area", {spot - 10, 0}, true},
        {"no arc inside the area", {spot + 10 - 0.001f, 0}, false},
        {"corner arc", {60 - 0.7778f, 41 - 0.7778f}, true},
        {"open grass", {25, 15}, false},
        {"run-off", {64, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsLine(at(c.xz)), c.line) << c.what;
    // Mown stripes: two neighbouring bands differ in shade.
    EXPECT_GT(Distance(at({3, 15}), at({9.5f, 15})), 0.03f);
}

TEST(JerseyTexture, PatternsLayOutAsTheirNamesSay) {
    // Returns the part of a region that the secondary colour covers, from a grid of sample points.
    // The region must contain at least one sample, since the result is divided by their number.
    auto share = [](KitPattern p, auto inRegion) {
        int in = 0, n = 0;
        // Starting at 0.005 puts the samples near 0.495 and 0.505, so none sits on the edge at u =
        // 0.5 where the halves meet.
        for (float u = 0.005f; u < 1.0f; u += 0.01f)
            for (float v = 0.05f; v < 1.0f; v += 0.01f)
                if (inRegion(u, v)) {
                    in += JerseyTexture::SecondaryCover(p, u, v) > 0.5f;
                    ++n;
                }
        return static_cast<float>(in) / static_cast<float>(n);
    };
    auto all = [](float, float) { return true; };
    EXPECT_EQ(share(KitPattern::Plain, all), 0.0f);
    // The secondary colour belongs to the half below u = 0.5. Swapping the halves would keep the
    // total share at one half, so each side is checked alone.
    EXPECT_NEAR(share(KitPattern::Halves, [](float u, float) { return u < 0.5f; }), 1.0f, 1e-6f);
    EXPECT_NEAR(share(KitPattern::Halves, [](float u, float) { return u > 0.5f; }), 0.0f, 1e-6f);
    for (KitPattern p : {KitPattern::Stripes, KitPattern::Hoops, KitPattern::Quarters})
        EXPECT_NEAR(share(p, all), 0.5f, 0.08f) << KitPatternName(p);
    // These cover less regular areas, so the test asks only that the secondary colour is clearly
    // present.
    for (KitPattern p :
         {KitPattern::Pinstripes, KitPattern::Band, KitPattern::Sash, KitPattern::Chevron})
        EXPECT_GT(share(p, all), 0.05f) << KitPatternName(p);
    // Stripes run up and down (constant along v), hoops round (constant along u).
    EXPECT_EQ(JerseyTexture::SecondaryCover(KitPattern::Stripes, 0.52f, 0.2f),
              JerseyTexture::SecondaryCover(KitPattern::Stripes, 0.52f, 0.9f));
    EXPECT_EQ(JerseyTexture::SecondaryCover(KitPattern::Hoops, 0.1f, 0.33f),
              JerseyTexture::SecondaryCover(KitPattern::Hoops, 0.7f, 0.33f));
}

TEST(JerseyTexture, EveryPatternNameRoundTrips) {
    for (const char* name : {"plain", "stripes", "pinstripes", "hoops", "band", "halves",
                             "quarters", "sash", "chevron"}) {
        auto p = ParseKitPattern(name);
        ASSERT_TRUE(p.has_value()) << name;
        // Parsing and naming have to be exact inverses, so a new pattern needs its word in both
        // directions.
        EXPECT_EQ(KitPatternName(*p), name);
    }
    EXPECT_FALSE(ParseKitPattern("tartan").has_value());
}

TEST(JerseyTexture, DigitCellsCarryTheNumberColourOnTheShirt) {
    KitDescription kit;
    kit.shirt = Colour::Rgb(10, 20, 160);
    kit.number = Colour::Rgb(250, 230, 20);
    const Image img = JerseyTexture::Generate(kit);
    for (int d = 0; d < 10; ++d) {
        float u0, v0, u1, v1;
        // Fills in the digit's cell as fractions of the image, which the loops below scale to
        // pixels, leaving out the end row and column.
        JerseyTexture::DigitCell(d, u0, v0, u1, v1);
        int numberPixels = 0, shirtPixels = 0;
        for (int y = static_cast<int>(v0 * img.height()); y < static_cast<int>(v1 * img.height());
             ++y)
            for (int x = static_cast<int>(u0 * img.width()); x < static_cast<int>(u1 * img.width());
                 ++x) {
                // The two colours are about 2.3 apart by Distance, so no pixel counts for both,
                // and blended edge pixels count for neither.
                numberPixels += Distance(img.At(x, y), kit.number) < 0.1f;
                shirtPixels += Distance(img.At(x, y), kit.shirt) < 0.1f;
            }
        EXPECT_GT(numberPixels, 25) << d;
        EXPECT_GT(shirtPixels, 100) << d;
    }
}

TEST(CrestImage, EveryShapeIsOpaqueInsideAndClearOutside) {
    for (CrestShape shape : {CrestShape::Shield, CrestShape::Roundel, CrestShape::Diamond,
                             CrestShape::Hexagon, CrestShape::Pennant, CrestShape::Square}) {
        CrestDescription d;
        d.shape = shape;
        d.symbol = CrestSymbol::Star;
        d.initials = "KRV";
        const Image img = CrestImage::Generate(d, 96);
        SCOPED_TRACE(static_cast<int>(shape));
        // Pixels just inside two opposite corners must be clear for all six shapes, the square
        // included, so a crest never fills its image to the corners.
        EXPECT_EQ(img.At(1, 1).a, 0.0f);
        EXPECT_EQ(img.At(94, 94).a, 0.0f);
        EXPECT_GT(img.At(48, 48).a, 0.99f);
        int primary = 0;
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) primary += Distance(img.At(x, y), d.primary) < 0.1f;
        // 300 of the 9216 pixels is about 3 percent, low enough to leave room for the star, the
        // initials and any trim on top of the primary colour.
        EXPECT_GT(primary, 300);
    }
}

TEST(CrestImage, SymbolWordsMapToDrawingsOrToNone) {
    EXPECT_EQ(ParseCrestSymbol("star"), CrestSymbol::Star);
    EXPECT_EQ(ParseCrestSymbol("eagle"), CrestSymbol::Bird);
    // Several words may share one drawing. An unknown symbol still gives a value, None, whereas an
    // unknown shape gives an empty optional.
    EXPECT_EQ(ParseCrestSymbol("falcon"), CrestSymbol::Bird);
    EXPECT_EQ(ParseCrestSymbol("oak"), CrestSymbol::Tree);
    EXPECT_EQ(ParseCrestSymbol("something else"), CrestSymbol::None);
    EXPECT_FALSE(ParseCrestShape("blob").has_value());
}

TEST(BallIcon, ARoundBallOfWhiteAndDarkPanelsOnClear) {
    const art::Image ball = art::BallIcon::Make(128);
    EXPECT_EQ(ball.At(2, 2).a, 0.0f);  // outside the disc
    EXPECT_EQ(ball.At(120, 120).a, 0.0f);
    int dark = 0, light = 0;
    for (int y = 16; y < 112; ++y)
        for (int x = 16; x < 112; ++x) {
            const art::Colour c = ball.At(x, y);
            // Within 40 pixels of the centre at 64, 64 the ball has to be solid. The ring beyond
            // is not tested for alpha, as the edge may fall there.
            if ((x - 64) * (x - 64) + (y - 64) * (y - 64) < 40 * 40) {
                EXPECT_GT(c.a, 0.99f);
            }
            const float lum = (c.r + c.g + c.b) / 3.0f;
            dark += lum < 0.2f;
            light += lum > 0.7f;
        }
    // About a fifth of a football's surface is its pentagons.
    EXPECT_GT(dark, 96 * 96 / 12);
    // The window is 96 by 96, or 9216 pixels, so at least 3073 must be light and 769 dark. Greys
    // between 0.2 and 0.7 count for neither.
    EXPECT_GT(light, 96 * 96 / 3);
}

TEST(StrokeFont, DrawsEveryCapitalAndDigit) {
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_TRUE(StrokeFont::HasGlyph(c)) << c;
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(StrokeFont::HasGlyph(c)) << c;
    // Lower case has to be accepted as well, so callers need not convert their text first.
    EXPECT_TRUE(StrokeFont::HasGlyph('a'));
    Image img(40, 20);
    Canvas canvas(img);
    TextStyle style;
    style.height = 12;
    StrokeFont::Draw(canvas, "7", {4, 4}, style);
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) lit += img.At(x, y).a > 0.5f;
    // Counts pixels more than half opaque. HasGlyph alone would not show that drawing a glyph
    // leaves a mark on the canvas.
    EXPECT_GT(lit, 15);
}

TEST(AdBoardTexture, EveryBrandHasItsOwnRow) {
    const Image img = AdBoardTexture::Generate();
    EXPECT_EQ(img.height(), AdBoardTexture::kBrands * AdBoardTexture::kRowHeight);
    float v0, v1, w0, w1;
    AdBoardTexture::BrandRows(0, v0, v1);
    AdBoardTexture::BrandRows(1, w0, w1);
    // The comparison is strict, so neighbouring rows must have a gap between them and not just
    // touch.
    EXPECT_LT(v1, w0);
    // An index one past the last brand wraps round to the first, so a caller can count boards
    // without limiting the number itself.
    EXPECT_EQ(AdBoardTexture::BrandName(AdBoardTexture::kBrands), AdBoardTexture::BrandName(0));
}
