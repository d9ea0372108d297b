// The match HUD as the game scene builds it: the minimap's dots, the tactics card and the
// kit colours the dots wear.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "../game/GameSceneFixture.h"
#include "game/TeamDataObject.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelAnimator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "players/PlayerController.h"
#include "scenes/KitPreviewUi.h"
#include "ui/ArrowSizeController.h"
#include "ui/FieldPointController.h"
#include "ui/MiniFieldObject.h"
#include "vocabulary/SceneNames.h"

namespace football {
namespace {

using platform::SceneObject;
using platform::Vec4;

class HudInGame : public testing::GameSceneFixture {
  protected:
    SceneObject* HudPanel() const { return gui->panelAnimators[uiid::kScoreBoard]->object(); }
    std::vector<MiniFieldObject*> Dots() const {
        return HudPanel()->GetComponentsInChildren<MiniFieldObject>(true);
    }
    // The fill of a dot: its rim's one child.
    static Vec4 DotColour(const MiniFieldObject* dot) {
        return dot->object()->child(0)->GetComponent<platform::Image>()->color;
    }
    // The friendly screen shows its choices (which resets the kits), then kick-off.
    void KickOff(bool openFriendly = true) {
        if (openFriendly) game->QuickMatchOpen();
        game->StartQuickMatch();
        Play(25.0);
        ASSERT_TRUE(match->PlayingMatch);
    }
};

TEST_F(HudInGame, EveryFootballerAndTheBallHasOneDotThatFollowsItDuringPlay) {
    Load();
    std::set<const SceneObject*> expected{match->BallTransform};
    for (bool home : {true, false})
        for (PlayerController* p : match->Squad(home)) expected.insert(p->object());
    ASSERT_EQ(expected.size(), 23u);
    std::set<const SceneObject*> targets;
    for (MiniFieldObject* dot : Dots()) targets.insert(dot->TargetObjectTransform);
    EXPECT_EQ(Dots().size(), 23u);
    EXPECT_EQ(targets, expected);

    KickOff();
    Play(2.0);
    for (MiniFieldObject* dot : Dots()) {
        const platform::Vec3 want =
            MiniFieldObject::DotPosition(dot->TargetObjectTransform->localPosition());
        const platform::Vec3 got = dot->object()->localPosition();
        // A frame's movement at most: the dot moved in this frame's update, its target since.
        EXPECT_NEAR(got.x, want.x, 1.0f) << dot->object()->name();
        EXPECT_NEAR(got.y, want.y, 1.0f) << dot->object()->name();
    }
    // The footballer the user steers stands out: his dot alone is drawn larger.
    ASSERT_NE(match->SelectedPlayer, nullptr);
    for (MiniFieldObject* dot : Dots()) {
        const bool steered = dot->TargetObjectTransform == match->SelectedPlayer->object();
        EXPECT_EQ(dot->object()->localScale().x > 1.0f, steered) << dot->object()->name();
    }
}

TEST_F(HudInGame, TacticsCardReadsTheThreeHudSlidersSetForTheMatch) {
    Load();
    SceneObject* board = gui->objects[uiid::kObjectSideMirror];
    ASSERT_NE(board, nullptr);
    const auto markers = board->GetComponentsInChildren<FieldPointController>(true);
    const auto arrows = board->GetComponentsInChildren<ArrowSizeController>(true);
    ASSERT_EQ(markers.size(), 10u);
    ASSERT_EQ(arrows.size(), 1u);
    for (const FieldPointController* m : markers) {
        EXPECT_EQ(m->slider, gui->sliders[0]);
        EXPECT_EQ(m->sliderForward, gui->sliders[1]);
    }
    EXPECT_EQ(arrows[0]->slider, gui->sliders[2]);

    gui->sliders[2]->SetValue(1.0f);  // the intro puts every slider back to the middle
    KickOff();
    for (const FieldPointController* m : markers) {
        EXPECT_FLOAT_EQ(m->object()->localPosition().x, 0.75f * m->initialX);
        EXPECT_FLOAT_EQ(m->object()->localPosition().y, 0.9f * m->initialY);
    }
    EXPECT_FLOAT_EQ(arrows[0]->thisRect->sizeDelta.x, 95.0f);

    // Mirrored for the away side, the board's pictures turn round with it: the arrow still
    // points the way the markers attack.
    auto* arrowImage = arrows[0]->object()->GetComponent<platform::Image>();
    EXPECT_LT(arrowImage->sprite.uv.x, arrowImage->sprite.uv.z);
    board->SetLocalScale({-1.0f, 1.0f, 1.0f});
    Play(0.05);
    EXPECT_GT(arrowImage->sprite.uv.x, arrowImage->sprite.uv.z);
    board->SetLocalScale({1.0f, 1.0f, 1.0f});
    Play(0.05);
    EXPECT_LT(arrowImage->sprite.uv.x, arrowImage->sprite.uv.z);
}

TEST_F(HudInGame, DotsWearTheShirtColourOfTheKitEachSidePlaysIn) {
    Load();
    game->QuickMatchHomeTeamID = 0;
    game->QuickMatchAwayTeamID = 5;
    game->QuickMatchOpen();
    game->ChangeUniformColor(false);  // the away side plays in its away kit
    KickOff(false);
    const Vec4 home = DominantShirtColour(*WornJersey(true));
    ASSERT_EQ(WornJersey(false), game->Team(5)->TeamJerseyAwaySprite);
    std::set<std::tuple<float, float, float>> awayColours;
    for (MiniFieldObject* dot : Dots()) {
        if (dot->TargetObjectTransform == match->BallTransform) continue;
        const bool homeDot = dot->TargetObjectTransform->name().rfind("Home", 0) == 0;
        const Vec4 c = DotColour(dot);
        if (homeDot) {
            EXPECT_EQ(c, home);
        } else {
            awayColours.insert({c.r, c.g, c.b});
            EXPECT_NE(c, home);
        }
    }
    EXPECT_EQ(awayColours.size(), 1u);
}

TEST_F(HudInGame, FriendlyKitPreviewsShowTheKitEachSideWillWear) {
    Load();
    auto previews =
        gui->panelAnimators[uiid::kFriendly]->object()->GetComponentsInChildren<KitPreview>(true);
    ASSERT_EQ(previews.size(), 2u);
    KitPreview* away = previews[0]->home ? previews[1] : previews[0];
    gui->EnablePanel(uiid::kFriendly);
    game->QuickMatchAwayTeamID = 5;
    game->QuickMatchOpen();
    auto shown = [&]() -> const platform::Texture* {
        Play(0.05);
        for (const KitPreview::Piece& p : away->pieces)
            if (p.image->sprite.texture != away->pieces[0].image->sprite.texture) return nullptr;
        return away->pieces[0].image->sprite.texture.get();
    };
    const TeamDataObject* team = game->Team(5);
    EXPECT_EQ(shown(), team->TeamJerseyHomeSprite.get());
    EXPECT_EQ(away->caption->text, "HOME KIT");
    game->ChangeUniformColor(false);
    EXPECT_EQ(shown(), team->TeamJerseyAwaySprite.get());
    EXPECT_EQ(away->caption->text, "AWAY KIT");
    game->ChangeUniformColor(false);
    EXPECT_EQ(shown(), team->TeamJerseyHomeSprite.get());
}

TEST(ShirtColours, TheMainColoursOfTheShirtMostUsedFirst) {
    // A shirt (the top 160 of 256 rows) two thirds red, a third white, with a small blue crest,
    // and shorts of another colour below that must not count.
    constexpr int kSize = 256;
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * kSize + x) * 4];
            const bool shirt = y < 160;
            const bool crest = shirt && x > 150 && x < 166 && y > 30 && y < 46;
            const bool white = shirt && x % 96 < 32;
            p[0] = crest ? 0 : (!shirt ? 0 : 230);
            p[1] = crest ? 0 : (!shirt ? 200 : (white ? 230 : 20));
            p[2] = crest ? 230 : (!shirt ? 0 : (white ? 230 : 30));
            p[3] = 255;
        }
    const platform::Texture jersey(kSize, kSize, rgba);
    const std::vector<Vec4> colours = ShirtColours(jersey);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_NEAR(colours[0].r, 230.0f / 255.0f, 0.01f);
    EXPECT_NEAR(colours[0].g, 20.0f / 255.0f, 0.01f);
    EXPECT_NEAR(colours[1].g, 230.0f / 255.0f, 0.01f);
    EXPECT_EQ(DominantShirtColour(jersey), colours[0]);
}

}  // namespace
}  // namespace football
