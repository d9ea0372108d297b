/*
 * Ties the words and files that describe teams to the pictures drawn from them. One test passes
 * each pattern and shape word of the vocabulary through its parser; the other loads both team
 * databases and makes the artwork of each team in them.
 */
#include "scenes/TeamArtwork.h"

#include <gtest/gtest.h>

#include "game/TeamDatabaseFile.h"
#include "vocabulary/TeamDatabaseVocabulary.h"

using football::TeamArtwork;

// Every word the team files may use has a drawing, so no team is shown with a stand-in.
TEST(TeamArtwork, EveryPatternAndShapeOfTheVocabularyIsDrawn) {
    // A word added to the vocabulary without a matching case in the parser fails here and is named
    // in the message.
    for (auto pattern : football::kKitPatterns)
        EXPECT_TRUE(art::ParseKitPattern(pattern).has_value()) << pattern;
    for (auto shape : football::kCrestShapes)
        EXPECT_TRUE(art::ParseCrestShape(shape).has_value()) << shape;
}

TEST(TeamArtwork, BothDatabasesGiveEveryTeamItsPictures) {
    for (const char* file : {"cup.json", "league.json"}) {
        const auto load =
            football::TeamDatabaseFile::Load(std::string(FOOTBALL_ASSET_DIR) + "/teams/" + file);
        // The teams are read through load.database next, so a failed load has to end the test,
        // with the loader's own error shown.
        ASSERT_TRUE(load.ok()) << load.error;
        for (const auto& team : load.database->teams) {
            SCOPED_TRACE(team.TeamName);
            const TeamArtwork art = TeamArtwork::Make(team);
            ASSERT_TRUE(art.logo && art.homeJersey && art.awayJersey);
            EXPECT_EQ(art.logo->width(), TeamArtwork::kLogoSize);
            EXPECT_NE(art.homeJersey->pixels(), art.awayJersey->pixels());
            // The kit's own shirt colour shows at the front of the shirt.
            const auto kit = TeamArtwork::Kit(team.homeKit);
            const platform::Vec4 p = art.homeJersey->Pixel(10, 100);
            // Adds up the differences of the three colour channels and allows less than 0.25 in
            // all, about 0.08 a channel. The secondary colour is accepted too, because a pattern
            // may place it at this pixel.
            const bool shirtOrTrim = std::abs(p.r - kit.shirt.r) + std::abs(p.g - kit.shirt.g) +
                                             std::abs(p.b - kit.shirt.b) <
                                         0.25f ||
                                     std::abs(p.r - kit.secondary.r) +
                                             std::abs(p.g - kit.secondary.g) +
                                             std::abs(p.b - kit.secondary.b) <
                                         0.25f;
            EXPECT_TRUE(shirtOrTrim);
        }
    }
}
