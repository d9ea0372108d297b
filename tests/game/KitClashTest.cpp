// Telling two sides apart: colour distances, the clash rule and the kits two sides end up in.
#include "game/KitClash.h"

#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "game/TeamDataObject.h"
#include "platform/render/Material.h"

using namespace football;

namespace {

ColourRgb Hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

KitDescription Kit(const char* pattern, unsigned shirt, unsigned trim, unsigned shorts) {
    KitDescription k;
    k.pattern = pattern;
    k.shirt = Hex(shirt);
    k.shirtTrim = Hex(trim);
    k.shorts = Hex(shorts);
    k.socks = Hex(shorts);
    k.number = Hex(0xFFFFFF);
    return k;
}

TEST(KitClash, ColourDistanceFollowsWhatTheEyeSees) {
    EXPECT_FLOAT_EQ(ColourDistance(Hex(0x336699), Hex(0x336699)), 0.0f);
    EXPECT_NEAR(ColourDistance(Hex(0x000000), Hex(0xFFFFFF)), 100.0f, 0.5f);
    EXPECT_FLOAT_EQ(ColourDistance(Hex(0x8B1E3F), Hex(0x5A2D82)),
                    ColourDistance(Hex(0x5A2D82), Hex(0x8B1E3F)));
    // Equal steps in sRGB are not equal to the eye: dark greys differ more than light ones.
    EXPECT_GT(ColourDistance(Hex(0x202020), Hex(0x404040)),
              ColourDistance(Hex(0xD0D0D0), Hex(0xF0F0F0)));
}

TEST(KitClash, APatternMixesItsSecondColourIntoTheShirt) {
    const ColourRgb plain = SeenShirtColour(Kit("plain", 0xFF0000, 0xFFFFFF, 0));
    EXPECT_EQ(plain, Hex(0xFF0000));
    const ColourRgb stripes = SeenShirtColour(Kit("stripes", 0xFF0000, 0x0000FF, 0));
    EXPECT_EQ(stripes.r, 128);
    EXPECT_EQ(stripes.b, 128);
    // An unknown pattern is read as plain rather than failing.
    EXPECT_EQ(SeenShirtColour(Kit("zigzag", 0x00FF00, 0x000000, 0)), Hex(0x00FF00));
}

TEST(KitClash, SidesThatLookAlikeClash) {
    struct Case {
        const char* what;
        KitDescription a, b;
        bool clash;
    };
    const Case cases[] = {
        {"purple quarters against claret halves", Kit("quarters", 0x5A2D82, 0xFFFFFF, 0x5A2D82),
         Kit("halves", 0x8B1E3F, 0x74ACDF, 0x8B1E3F), true},
        {"navy hoops against royal stripes", Kit("hoops", 0x0B2D5B, 0xFFFFFF, 0x0B2D5B),
         Kit("stripes", 0x1E4FA8, 0xFFFFFF, 0x1E4FA8), true},
        {"red shirts, white shorts against red shorts", Kit("plain", 0xC8102E, 0xC8102E, 0xFFFFFF),
         Kit("plain", 0xC8102E, 0xC8102E, 0xC8102E), true},
        {"red against white", Kit("plain", 0xC8102E, 0xFFFFFF, 0xFFFFFF),
         Kit("plain", 0xFFFFFF, 0xC8102E, 0xFFFFFF), false},
        {"yellow against navy", Kit("plain", 0xF0B323, 0x0B3D91, 0x0B3D91),
         Kit("plain", 0x0B3D91, 0xF0B323, 0xF0B323), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KitsClash(c.a, c.b), c.clash) << c.what << ": " << KitDistance(c.a, c.b);
        EXPECT_EQ(KitsClash(c.b, c.a), c.clash) << c.what;
    }
}

TEST(KitClash, TheAwaySideChangesFirstThenTheHomeSide) {
    const KitDescription red = Kit("plain", 0xC8102E, 0xC8102E, 0xFFFFFF);
    const KitDescription white = Kit("plain", 0xFFFFFF, 0xFFFFFF, 0xFFFFFF);
    const KitDescription blue = Kit("plain", 0x1E4FA8, 0x1E4FA8, 0x1E4FA8);
    const KitDescription crimson = Kit("plain", 0xD7141A, 0xD7141A, 0xFFFFFF);

    // Distinct already: nothing changes.
    KitChoice c = ResolveKitClash({red, white}, 0, {blue, red}, 0);
    EXPECT_EQ(c.home, 0);
    EXPECT_EQ(c.away, 0);
    EXPECT_FALSE(c.changed);
    EXPECT_FALSE(c.clash);
    // Red against crimson: the away side goes to its other kit.
    c = ResolveKitClash({red, white}, 0, {crimson, blue}, 0);
    EXPECT_EQ(c.home, 0);
    EXPECT_EQ(c.away, 1);
    EXPECT_TRUE(c.changed);
    // The away side's other kit clashes too: the home side changes instead.
    c = ResolveKitClash({red, white}, 0, {crimson, red}, 0);
    EXPECT_EQ(c.home, 1);
    EXPECT_EQ(c.away, 0);
    EXPECT_FALSE(c.clash);
    // Asked-for kits are the starting point: the away side in its away kit clashing goes home.
    c = ResolveKitClash({red, white}, 0, {blue, crimson}, 1);
    EXPECT_EQ(c.away, 0);
    // Nothing helps: the most distinct pair is worn and the caller is told.
    c = ResolveKitClash({red, crimson}, 0, {crimson, red}, 0);
    EXPECT_TRUE(c.clash);
    EXPECT_GE(KitDistance(c.home ? crimson : red, c.away ? red : crimson),
              KitDistance(red, crimson));
}

// Every pairing of the shipped databases can be told apart once the clash rule has chosen.
TEST(KitClash, EveryPairOfShippedTeamsCanBeToldApart) {
    for (const char* file : {"cup.json", "league.json"}) {
        const auto db = football::testing::LoadTeamDatabase(file);
        for (const TeamRecord& home : db->teams)
            for (const TeamRecord& away : db->teams) {
                if (&home == &away) continue;
                for (int h = 0; h < 2; ++h)
                    for (int a = 0; a < 2; ++a) {
                        const KitChoice c = ResolveKitClash({home.homeKit, home.awayKit}, h,
                                                            {away.homeKit, away.awayKit}, a);
                        EXPECT_FALSE(c.clash)
                            << file << ": " << home.TeamName << " against " << away.TeamName;
                    }
            }
    }
}

struct KitClashInMatch : football::testing::GameSceneFixture {};

TEST_F(KitClashInMatch, AFriendlyOfTwoAlikeHomeKitsPutsTheAwaySideInItsOtherKit) {
    Load();
    // Glenmorrow Thistle (purple) against Kestrel Vale Athletic (claret), both in home kits.
    constexpr int kGlenmorrow = 9, kKestrelVale = 31;
    ASSERT_EQ(game->Team(kGlenmorrow)->TeamName, "Glenmorrow Thistle");
    ASSERT_EQ(game->Team(kKestrelVale)->TeamName, "Kestrel Vale Athletic");
    game->SelectQuickMatchHomeTeam(kGlenmorrow);
    game->SelectQuickMatchAwayTeam(kKestrelVale);
    ASSERT_EQ(game->KitAwayTeamID, 0);
    game->StartQuickMatch();
    Play(1.2);
    EXPECT_EQ(game->KitHomeTeamID, 0);
    EXPECT_EQ(game->KitAwayTeamID, 1);
    ASSERT_FALSE(game->AwayTeamMaterials.empty());
    EXPECT_EQ(game->AwayTeamMaterials[0]->mainTexture,
              game->Team(kKestrelVale)->TeamJerseyAwaySprite);
    EXPECT_FALSE(KitsClash(game->Team(kGlenmorrow)->HomeKit, game->Team(kKestrelVale)->AwayKit));
}

TEST_F(KitClashInMatch, DistinctKitsAreWornAsChosen) {
    Load();
    game->SelectQuickMatchHomeTeam(0);
    game->SelectQuickMatchAwayTeam(5);
    game->ChangeUniformColor(false);
    ASSERT_EQ(game->KitAwayTeamID, 1);
    game->StartQuickMatch();
    Play(1.2);
    EXPECT_EQ(game->KitHomeTeamID, 0);
    EXPECT_EQ(game->KitAwayTeamID, 1);
}

}  // namespace
