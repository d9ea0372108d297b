// The pictures that `football --shot-state` draws under Xvfb (tests/CMakeLists.txt makes them
// first, at 1280x720, into FOOTBALL_SHOT_DIR): the friendly screen and a match with its HUD.
// Positions are the screens' layout in a 1280x720 window (canvas units x 2/3).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/render/Png.h"

namespace {

struct Rgb {
    float r, g, b;
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

class Picture {
  public:
    bool Load(const std::string& path) { return platform::ReadPng(path, w_, h_, rgba_); }
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * w_ + x) * 4;
        return {static_cast<float>(rgba_[i]), static_cast<float>(rgba_[i + 1]),
                static_cast<float>(rgba_[i + 2])};
    }
    // Share of the pixels in [x0, x1) x [y0, y1) for which is(pixel) holds.
    template <class Pred>
    double Share(int x0, int y0, int x1, int y1, Pred is) const {
        int hits = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) hits += is(At(x, y)) ? 1 : 0;
        return all ? static_cast<double>(hits) / all : 0.0;
    }
    Rgb Mean(int x0, int y0, int x1, int y1) const {
        Rgb m{0, 0, 0};
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                const Rgb c = At(x, y);
                m.r += c.r, m.g += c.g, m.b += c.b;
            }
        return {m.r / n, m.g / n, m.b / n};
    }
    float LumaSpread(int x0, int y0, int x1, int y1) const {
        double sum = 0, sq = 0;
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++n) {
                const double l = At(x, y).Luma();
                sum += l, sq += l * l;
            }
        const double mean = sum / n;
        return static_cast<float>(std::sqrt(std::max(0.0, sq / n - mean * mean)));
    }
    std::size_t DistinctColours() const {
        std::set<unsigned> seen;
        for (std::size_t i = 0; i + 3 < rgba_.size(); i += 4)
            seen.insert(rgba_[i] << 16 | rgba_[i + 1] << 8 | rgba_[i + 2]);
        return seen.size();
    }

  private:
    int w_ = 0, h_ = 0;
    std::vector<std::uint8_t> rgba_;
};

bool Green(const Rgb& c) {
    return c.g > c.r + 25 && c.g > c.b + 25;
}
bool Gold(const Rgb& c) {
    return c.r > 190 && c.g > 140 && c.b < 110;
}
bool ScreenDark(const Rgb& c) {
    return c.r < 35 && c.g < 40 && c.b < 50 && c.b >= c.r;
}

class ShotPictures : public ::testing::Test {
  protected:
    Picture shot;
    void LoadShot(const char* name) {
        const char* dir = std::getenv("FOOTBALL_SHOT_DIR");
        if (!dir) GTEST_SKIP() << "FOOTBALL_SHOT_DIR is not set: run through ctest";
        ASSERT_TRUE(shot.Load(std::string(dir) + "/" + name)) << name;
        ASSERT_EQ(shot.width(), 1280);
        ASSERT_EQ(shot.height(), 720);
    }
};

TEST_F(ShotPictures, FriendlyScreenShowsBothTeamsAndTheirKits) {
    LoadShot("friendly.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.DistinctColours(), 2000u) << "a nearly flat picture";
    // The screen is opaque: the menus' backdrop does not show between the two sides.
    EXPECT_GT(shot.Share(620, 280, 660, 320, ScreenDark), 0.95);
    EXPECT_GT(shot.Share(560, 662, 720, 672, Green), 0.9) << "the kick-off button";
    // Both chosen crests are drawn.
    for (int x : {127, 767}) EXPECT_LT(shot.Share(x - 30, 110, x + 30, 170, ScreenDark), 0.5);
    // Each kit preview shows a patterned shirt, and the two sides wear different kits.
    const int home = 493, away = 1133;
    for (int x : {home, away}) EXPECT_GT(shot.LumaSpread(x - 30, 225, x + 30, 290), 20.0f);
    const Rgb h = shot.Mean(home - 30, 225, home + 30, 290);
    const Rgb a = shot.Mean(away - 30, 225, away + 30, 290);
    EXPECT_GT(std::abs(h.r - a.r) + std::abs(h.g - a.g) + std::abs(h.b - a.b), 40.0f);
}

TEST_F(ShotPictures, MatchShowsPlayAndTheHud) {
    LoadShot("match.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.Share(0, 0, 1280, 720, Green), 0.35) << "the pitch fills the picture";
    // Score board at the top centre: the white score box and the gold clock under it.
    EXPECT_GT(shot.Share(600, 30, 606, 56, [](const Rgb& c) { return c.Luma() > 200; }), 0.9);
    EXPECT_GT(shot.Share(560, 70, 720, 95, Gold), 0.4);
    // The minimap at the top right, beside the pause button: a pitch with dots on it.
    EXPECT_GT(shot.Share(965, 25, 1115, 120, Green), 0.6);
    EXPECT_GT(shot.LumaSpread(965, 25, 1115, 120), 15.0f);
    // The bottom centre is left to play.
    EXPECT_LT(shot.Share(530, 600, 750, 700, [](const Rgb& c) { return c.Luma() < 40; }), 0.2);
    // The tactics card: the three sliders' gold fills, half way along.
    EXPECT_GT(shot.Share(90, 128, 135, 172, Gold), 0.3);
    // The user's footballer stands on a magenta ring, a colour no kit wears. Where he stands
    // and how near the camera depend on how far play got before the picture, so look for the
    // ring anywhere: enough magenta, spread as a ring on the grass seen at an angle (wider than
    // tall), not a few stray pixels.
    int magenta = 0, left = 1280, right = -1, top = 720, bottom = -1;
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            const Rgb c = shot.At(x, y);
            if (c.r <= 200 || c.b <= 150 || c.g >= 90) continue;
            ++magenta;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_GT(magenta, 200) << "no magenta ring under the user's footballer";
    EXPECT_GT(right - left, 24) << "the magenta is not a ring";
    EXPECT_GT(right - left, bottom - top) << "the magenta is not a ring on the grass";
    // The action buttons are there (the shot's pilot touches nothing, so they show).
    EXPECT_GT(shot.Share(1135, 525, 1165, 540, [](const Rgb& c) { return c.r > 150 && c.g < 110; }),
              0.9);
}

// --- The tournament's screens ---

bool Bright(const Rgb& c) {
    return c.Luma() > 160;
}
// The gold of headings, anti-aliased at small sizes.
bool Golden(const Rgb& c) {
    return c.r > 140 && c.g > 100 && c.b < 90 && c.r > c.b + 60;
}

// PLAY MATCH on the frame's bar, above its label: full green, not dimmed by a view's shade.
void ExpectBrightPlayButton(const Picture& shot) {
    const Rgb play = shot.Mean(560, 651, 720, 659);
    EXPECT_GT(play.g, 120.0f);
    EXPECT_GT(play.g, play.r + 30.0f);
}

TEST_F(ShotPictures, GroupTablesShowEveryColumnOfEightGroups) {
    LoadShot("groups.png");
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectBrightPlayButton(shot);
    // Eight gold group titles, two columns of four cards.
    for (int x : {85, 720})
        for (int y : {155, 276, 397, 518})
            EXPECT_GT(shot.Share(x, y - 8, x + 75, y + 8, Golden), 0.03) << x << "," << y;
    // Rows of figures under the column headings of every card (P to PTS).
    for (int x : {300, 935})
        for (int y : {200, 320, 442, 563})
            EXPECT_GT(shot.LumaSpread(x, y - 30, x + 330, y + 30), 15.0f) << x << "," << y;
}

TEST_F(ShotPictures, LeagueTableShowsTwentyRowsAndTheFramesButtons) {
    LoadShot("league.png");
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectBrightPlayButton(shot);
    // Names and figures down the whole table, headings above.
    EXPECT_GT(shot.LumaSpread(330, 180, 1010, 600), 20.0f);
    EXPECT_GT(shot.Share(330, 180, 1010, 600, Bright), 0.005);
}

TEST_F(ShotPictures, BracketAfterTheFinalShowsNamesAndScoresInEverySlot) {
    LoadShot("bracket.png");
    if (HasFatalFailure() || IsSkipped()) return;
    // The final's slot is the gold one.
    const Rgb final = shot.Mean(1050, 330, 1080, 340);
    EXPECT_GT(final.r, final.b + 20.0f);
    // Every slot of the round of 16 holds two names and a score: text on the dark box.
    for (int i = 0; i < 8; ++i) {
        const int y = 206 + 56 * i;
        EXPECT_GT(shot.LumaSpread(45, y - 20, 290, y + 20), 20.0f) << "slot " << i;
    }
}

TEST_F(ShotPictures, ChampionPanelShowsTheCrestAndTheName) {
    LoadShot("champion.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.LumaSpread(580, 260, 700, 390), 30.0f) << "the crest";
    EXPECT_GT(shot.Share(500, 410, 780, 442, Bright), 0.08) << "the name under it";
}

// The fixtures page: the row of the match PLAY MATCH starts is lit in green, every other row
// is the dark panel with names and a result on it. Rows of one column sit 40 px apart from
// y 230; a group round's two columns step 44 px with a 10.7 px gap after each group's pair.
bool Lit(const Rgb& c) {
    return c.g > c.r + 40 && c.g > c.b + 30;
}
void ExpectFixtureRow(const Picture& shot, int x0, int x1, int y, bool lit) {
    EXPECT_GT(shot.LumaSpread(x0, y - 10, x1, y + 10), 20.0f) << "names on the row at y " << y;
    const double share = shot.Share(x0, y - 8, x1, y + 8, Lit);
    if (lit)
        EXPECT_GT(share, 0.5) << "the next match's row at y " << y;
    else
        EXPECT_LT(share, 0.05) << "the row at y " << y;
}

TEST_F(ShotPictures, CupFixturesShowSixteenGroupFixturesWithTheUsersNextMatchLit) {
    LoadShot("fixtures-cup.png");
    if (HasFatalFailure() || IsSkipped()) return;
    ExpectBrightPlayButton(shot);
    EXPECT_GT(shot.Share(540, 160, 740, 186, Golden), 0.05) << "the round's name";
    // The user's team (3) plays the second fixture of group A in every group round.
    for (int i = 0; i < 8; ++i) {
        const int y = static_cast<int>(230.0 + 44.0 * i + 10.7 * (i / 2));
        ExpectFixtureRow(shot, 40, 600, y, i == 1);
        ExpectFixtureRow(shot, 680, 1240, y, false);
    }
}

TEST_F(ShotPictures, CupResultsShowTheRoundOfSixteenInOneColumn) {
    LoadShot("results-cup.png");
    if (HasFatalFailure() || IsSkipped()) return;
    for (int i = 0; i < 8; ++i) ExpectFixtureRow(shot, 190, 1090, 230 + 40 * i, false);
    // Eight rows only: the pitch shows where a ninth would be.
    EXPECT_GT(shot.Share(190, 550, 1090, 570, Green), 0.5);
}

TEST_F(ShotPictures, LeagueFixturesAndResultsShowTenRowsAndOnlyTheNextMatchLit) {
    for (const char* name : {"fixtures-league.png", "results-league.png"}) {
        SCOPED_TRACE(name);
        LoadShot(name);
        if (HasFatalFailure() || IsSkipped()) return;
        ExpectBrightPlayButton(shot);
        // The user's team (3) plays the seventh fixture of the eleventh matchday; the tenth
        // is all played.
        const bool fixtures = std::string(name) == "fixtures-league.png";
        for (int i = 0; i < 10; ++i)
            ExpectFixtureRow(shot, 190, 1090, 230 + 40 * i, fixtures && i == 6);
    }
}

TEST_F(ShotPictures, GoalShowsTheBannerWhereTheHudStoodAside) {
    LoadShot("goal.png");
    if (HasFatalFailure() || IsSkipped()) return;
    // The banner's dark band across the top centre, "GOAL!" in gold on it.
    EXPECT_GT(shot.Share(330, 20, 950, 140, [](const Rgb& c) { return c.Luma() < 60; }), 0.6);
    EXPECT_GT(shot.Share(570, 30, 710, 70, Gold), 0.15);
    // The minimap and the tactics card have stepped aside: no minimap pitch at the top right.
    EXPECT_LT(
        shot.Share(965, 25, 1115, 120,
                   [](const Rgb& c) { return c.g > 90 && c.g < 140 && c.r < 60 && c.b < 80; }),
        0.3);
}

// The half-time card over the pitch: the title, the home scorer with his minute, the match's
// figures under the score and the button that starts the second half.
TEST_F(ShotPictures, HalfTimeCardShowsTheScorerTheFiguresAndTheSecondHalfButton) {
    LoadShot("halftime.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.Share(300, 160, 980, 600, [](const Rgb& c) { return c.Luma() < 60; }), 0.6)
        << "the card";
    EXPECT_GT(shot.Share(540, 200, 740, 235, Gold), 0.15) << "Half Time";
    EXPECT_GT(shot.Share(315, 422, 445, 440, Bright), 0.05) << "the scorer under his crest";
    EXPECT_GT(shot.Share(500, 452, 780, 505, Bright), 0.05) << "the figures";
    EXPECT_GT(shot.Share(500, 530, 780, 585, Green), 0.8) << "SECOND HALF";
}

// After a shoot-out the full-time card says who won and by what shoot-out score, with the
// figures, and offers no second half.
TEST_F(ShotPictures, ShootOutResultCardSaysWhoWonOnPenalties) {
    LoadShot("shootoutresult.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.Share(300, 160, 980, 600, [](const Rgb& c) { return c.Luma() < 60; }), 0.6)
        << "the card";
    EXPECT_GT(shot.Share(530, 200, 750, 235, Gold), 0.15) << "End Match";
    EXPECT_GT(shot.Share(435, 264, 845, 286, Bright), 0.08) << "the verdict under the title";
    EXPECT_GT(shot.Share(495, 420, 785, 446, Bright), 0.05) << "the shoot-out score";
    EXPECT_GT(shot.Share(500, 452, 780, 505, Bright), 0.05) << "the figures";
    EXPECT_LT(shot.Share(500, 530, 780, 585, Green), 0.1) << "no SECOND HALF";
}

// The shoot-out's choice: LEFT and RIGHT at the edges, CENTRE at the bottom, and the ball on
// its spot in plain sight between them.
TEST_F(ShotPictures, ShootOutChoiceLeavesTheBallInSight) {
    LoadShot("shootout.png");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_GT(shot.Share(50, 495, 210, 555, Green), 0.8) << "LEFT";
    EXPECT_GT(shot.Share(1070, 495, 1230, 555, Green), 0.8) << "RIGHT";
    EXPECT_GT(shot.Share(560, 625, 720, 690, [](const Rgb& c) { return c.b > c.r + 60; }), 0.8)
        << "CENTRE";
    EXPECT_GT(shot.Share(624, 478, 656, 508, [](const Rgb& c) { return c.Luma() > 200; }), 0.2)
        << "the ball";
    EXPECT_GT(shot.Share(1150, 70, 1210, 130, [](const Rgb& c) { return c.Luma() < 60; }), 0.5)
        << "the pause button";
}

// Two sides whose home kits clash line up: the game dressed one of them apart, so the two
// halves of the line-up (home on the left, away on the right) wear clearly different colours.
TEST_F(ShotPictures, KitClashLineUpShowsTwoSidesThatLookApart) {
    LoadShot("kitclash.png");
    if (HasFatalFailure() || IsSkipped()) return;
    // The mean colour of the footballers (anything not grass) in a strip across each side.
    auto kits = [this](int x0, int x1) {
        Rgb m{0, 0, 0};
        int n = 0;
        for (int y = 335; y < 400; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgb c = shot.At(x, y);
                if (Green(c)) continue;
                m.r += c.r, m.g += c.g, m.b += c.b, ++n;
            }
        EXPECT_GT(n, 1500) << "no line-up between x " << x0 << " and " << x1;
        return n ? Rgb{m.r / n, m.g / n, m.b / n} : m;
    };
    const Rgb home = kits(130, 540), away = kits(770, 1190);
    const float apart =
        std::abs(home.r - away.r) + std::abs(home.g - away.g) + std::abs(home.b - away.b);
    EXPECT_GT(apart, 60.0f) << "home " << home.r << "," << home.g << "," << home.b << " away "
                            << away.r << "," << away.g << "," << away.b;
}

// The menu screens at three window shapes (tests/CMakeLists.txt draws them offscreen first).
// The canvas fits its 1920 x 1080 reference into the window, so a point of the layout lands at
// the window's centre plus its offset times min(w / 1920, h / 1080).
class MenuPictures : public ::testing::TestWithParam<const char*> {
  protected:
    Picture shot;
    float scale = 1.0f;
    void LoadShot(const std::string& state) {
        const char* dir = std::getenv("FOOTBALL_SHOT_DIR");
        if (!dir) GTEST_SKIP() << "FOOTBALL_SHOT_DIR is not set: run through ctest";
        const std::string size = GetParam();
        ASSERT_TRUE(shot.Load(std::string(dir) + "/" + state + "-" + size + ".png")) << state;
        const int w = std::stoi(size.substr(0, size.find('x')));
        const int h = std::stoi(size.substr(size.find('x') + 1));
        ASSERT_EQ(shot.width(), w);
        ASSERT_EQ(shot.height(), h);
        scale = std::min(w / 1920.0f, h / 1080.0f);
        EXPECT_GT(shot.DistinctColours(), 300u) << "a nearly flat picture";
        // The screen reaches every edge: no black bands at any aspect.
        for (int x : {2, w - 3})
            EXPECT_GT(shot.Mean(x - 2, 0, x + 2, h).g, 12.0f) << "edge column " << x;
    }
    // The share of green pixels in a small square round a layout point (y up from the centre).
    double GreenAt(float x, float y, float half = 10.0f) const {
        const int cx = static_cast<int>(shot.width() * 0.5f + x * scale);
        const int cy = static_cast<int>(shot.height() * 0.5f - y * scale);
        const int r = std::max(2, static_cast<int>(half * scale));
        return shot.Share(cx - r, cy - r, cx + r, cy + r, Green);
    }
};

bool ButtonGreen(double share) {
    return share > 0.8;
}

TEST_P(MenuPictures, TitleShowsPlay) {
    LoadShot("title");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(ButtonGreen(GreenAt(-150.0f, -90.0f))) << "PLAY";
}

TEST_P(MenuPictures, SettingsRowsStayClearOfBack) {
    LoadShot("settings");
    if (HasFatalFailure() || IsSkipped()) return;
    // The card is 890 units high: BACK 75 above its bottom, the last row (the difficulty's note)
    // 255 below the centre, the music bar 295 above it.
    EXPECT_TRUE(ButtonGreen(GreenAt(-110.0f, -370.0f))) << "BACK";
    EXPECT_LT(GreenAt(-250.0f, -255.0f, 20.0f), 0.05) << "the last row is covered";
    EXPECT_TRUE(ButtonGreen(GreenAt(0.0f, 295.0f, 6.0f))) << "the music bar's fill";
}

TEST_P(MenuPictures, MainMenuShowsItsColumn) {
    LoadShot("menu");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(ButtonGreen(GreenAt(-200.0f, 100.0f))) << "PLAY";
}

TEST_P(MenuPictures, ModeScreenShowsFriendly) {
    LoadShot("mode");
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_TRUE(ButtonGreen(GreenAt(-550.0f, -145.0f))) << "FRIENDLY";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuPictures,
                         ::testing::Values("1280x720", "2400x1080", "1024x768"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return "w" + name.replace(name.find('x'), 1, "h");
                         });

}  // namespace
