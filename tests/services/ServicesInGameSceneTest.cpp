// The services as the game scene wires them: the ends of the halves and the start of play.
#include <gtest/gtest.h>

#include "../game/GameSceneFixture.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopAd.h"
#include "platform/services/DesktopAdService.h"
#include "platform/services/DesktopReviewService.h"
#include "services/AdsController.h"
#include "services/Adview.h"
#include "services/AndroidReview.h"
#include "vocabulary/StoreKeys.h"
#include "vocabulary/UiIds.h"

using namespace platform;
using namespace football;

namespace {

struct ServicesInGame : football::testing::GameSceneFixture {
    DesktopAdService adService{engine};
    DesktopReviewService reviewService{engine};

    int Stored(const char* key) const { return PreferenceStore::Get().GetInt(key, -100); }
};

TEST_F(ServicesInGame, TheEndsOfTheHalvesCountReviewsAndBreaksAndPlayTakesTheBannerAway) {
    Load("league.json");
    ASSERT_NE(game->adsController, nullptr);
    EXPECT_EQ(match->adsController, game->adsController);
    ASSERT_NE(game->review, nullptr);
    ASSERT_NE(game->review->review, nullptr);
    AdsController& ads = *game->adsController;
    Play(1.0);
    ASSERT_TRUE(ads.interstitialAd && ads.interstitialAd->IsLoaded());
    // The game controller cleared the pace before the controller read it: the pace counts.
    EXPECT_EQ(ads.timer, ads.timerset);
    ASSERT_EQ(ads.timerset, 3);

    LogCapture log;
    game->CurrentMatchType = 0;
    game->MatchHalf = 1;
    game->StartRoutine(GameController::kEndHalf);
    EXPECT_EQ(Stored(keys::kPlayTime), 1);
    EXPECT_EQ(Stored(keys::kAdsTimer), 2);  // play stopped
    Play(1.2);
    EXPECT_EQ(Stored(keys::kAdsTimer), 1);  // half time
    EXPECT_FALSE(log.Contains(AndroidReview::kRequestRoutine));
    Play(2.0);

    game->MatchHalf = 2;
    game->StartRoutine(GameController::kEndHalf);
    EXPECT_EQ(Stored(keys::kPlayTime), 2);
    EXPECT_TRUE(log.Contains(AndroidReview::kRequestRoutine));
    // The third break is counted, but its ad waits until the result card has gone.
    EXPECT_EQ(Stored(keys::kAdsTimer), 3);
    Play(0.5);
    EXPECT_TRUE(PanelOpen(uiid::kResult));
    EXPECT_EQ(log.Count(AdsController::kShown), 0);
    EXPECT_FALSE(adService.Modal() || reviewService.dialogOpen());
    for (int i = 0; i < 200 && !adService.Modal(); ++i) Play(0.05);
    ASSERT_TRUE(adService.Modal());
    EXPECT_FALSE(PanelOpen(uiid::kResult));
    EXPECT_EQ(log.Count(AdsController::kShown), 1);
    // The rating dialog does not stack on the ad: it opens once the ad has closed.
    Play(1.0);
    EXPECT_FALSE(reviewService.dialogOpen());

    adService.CloseFullScreenAd();
    for (int i = 0; i < 100 && !reviewService.dialogOpen(); ++i) Play(0.05);
    EXPECT_TRUE(reviewService.dialogOpen());
    reviewService.CloseDialog(0);
    ads.RequestBanner();
    const std::shared_ptr<Ad> banner = ads.bannerView;
    Play(1.0);
    ASSERT_TRUE(static_cast<const DesktopAd&>(*banner).bannerVisible());
    match->RunMatch();
    EXPECT_TRUE(static_cast<const DesktopAd&>(*banner).destroyed());
    EXPECT_EQ(ads.bannerView, nullptr);
}

// The desktop's default service has no ads: every load is "no fill", no break shows anything
// and the match goes on to the friendly screen by itself.
struct NoAdsInGame : football::testing::GameSceneFixture {
    DesktopAdService adService{engine, DesktopAdSettings::NoFill()};
};

TEST_F(NoAdsInGame, EveryBreakFindsNoAdAndTheMatchFlowsOn) {
    LogCapture log;
    Load("league.json");
    AdsController& ads = *game->adsController;
    Play(1.0);
    EXPECT_FALSE(ads.interstitialAd->IsLoaded());
    EXPECT_TRUE(log.Contains(std::string(AdsController::kInterstitialFailedToLoad) + "No fill."));
    game->CurrentMatchType = 0;
    for (int half : {1, 2}) {
        game->MatchHalf = half;
        game->StartRoutine(GameController::kEndHalf);
        for (int i = 0; i < 200; ++i) {
            Play(0.05);
            EXPECT_FALSE(adService.Modal());
        }
    }
    EXPECT_EQ(log.Count(AdsController::kShown), 0);
    EXPECT_GE(log.Count(AdsController::kNotReady), 4);
    EXPECT_TRUE(PanelOpen(uiid::kFriendly));
}

}  // namespace
