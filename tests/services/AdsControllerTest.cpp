/*
 * Runs the advertising controller against the desktop ad service and checks its log lines, hooks
 * and stored countdown. A test loads a small scene, steps the engine until the service's delayed
 * answers arrive, then calls the controller and closes ads through the service as a player would.
 * The preference store and the quiet flag are shared by the whole process, so they are set before
 * each test and put back after it. The last test has no service at all and does that work itself.
 */
#include "services/AdsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/DesktopAd.h"
#include "platform/services/DesktopAdService.h"
#include "platform/store/PreferenceStore.h"
#include "services/AdsLoad.h"
#include "vocabulary/StoreKeys.h"

using namespace platform;
using namespace football;

namespace {

constexpr int kScene = 1;

// A scene with the advertising controller alone (and AdsLoad when asked), on the desktop
// service. Hooks record what they hear, and what the controller held when they ran.
struct Ads : ::testing::Test {
    // Declared before the service, which is built on it; members are destroyed in reverse order,
    // so the service goes while the engine still exists.
    Engine engine;
    DesktopAdService service{engine};
    LogCapture log;
    // Belongs to the scene, not to the fixture. Each Load looks it up again because loading builds
    // a new controller.
    AdsController* ads = nullptr;
    std::vector<std::string> hooks;

    // The store in memory gives each test an empty countdown. Quiet logging does not stop
    // LogCapture from recording, which the tests below depend on.
    void SetUp() override {
        PreferenceStore::UseMemory();
        logging::SetQuiet(true);
    }
    void TearDown() override {
        logging::SetQuiet(false);
        PreferenceStore::Reset();
    }

    // May be called more than once in a test: registering the same scene number again puts the new
    // pace in force. The hooks are attached after the scene is built but before a frame runs, so
    // they are in place when the first answers arrive.
    void Load(int timerset = 3, bool withAdsLoad = false) {
        engine.RegisterScene(kScene, "Ads", [timerset, withAdsLoad](Scene& s) {
            auto* a = s.CreateObject("AdsController")->AddComponent<AdsController>();
            a->banner_adid_android = "banner-unit";
            a->inter_adid_android = "inter-unit";
            a->reward_adid_android = "reward-unit";
            a->timerset = timerset;
            if (withAdsLoad) s.CreateObject("AdsLoad")->AddComponent<AdsLoad>()->adsController = a;
        });
        engine.LoadScene(kScene);
        ads = engine.scene()->Find("AdsController")->GetComponent<AdsController>();
        auto record = [this](std::vector<AdsController::Hook>& list, std::string name) {
            // The name is copied into the hook, since the parameter is gone by the time the hook
            // runs.
            list.push_back([this, name] { hooks.push_back(name); });
        };
        record(ads->OnAdLoadedEvent, "loaded");
        record(ads->OnAdFailedToLoadEvent, "failed to load");
        record(ads->OnAdOpeningEvent, "opening");
        record(ads->OnAdFailedToShowEvent, "failed to show");
        record(ads->OnUserEarnedRewardEvent, "reward");
        record(ads->OnAdClosedEvent, "closed");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. The default limit of 600 frames is ten seconds of game time; running
    // out returns false instead of hanging.
    bool FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            engine.Frame(1.0 / 60);
        }
        return done();
    }
    bool InterstitialLoaded() const {
        return ads->interstitialAd && ads->interstitialAd->IsLoaded();
    }
    bool RewardedLoaded() const { return ads->rewardedAd && ads->rewardedAd->IsLoaded(); }
    // Started, initialised, and both formats loaded; the log and the hooks start empty.
    void Ready(int timerset = 3) {
        Load(timerset);
        ASSERT_TRUE(FramesUntil([&] { return InterstitialLoaded() && RewardedLoaded(); }));
        log.Clear();
        hooks.clear();
    }
    // Keeps a countdown that was never written apart from a stored 0, which a pace of 0 really
    // does store.
    std::optional<int> StoredTimer() const {
        const auto& store = PreferenceStore::Get();
        if (!store.HasKey(keys::kAdsTimer)) return std::nullopt;
        return store.GetInt(keys::kAdsTimer);
    }
    // The cast is unchecked. It holds because the ads in this fixture come from the desktop
    // service; the pointer must not be null.
    const DesktopAd& Desktop(const std::shared_ptr<Ad>& ad) const {
        return static_cast<const DesktopAd&>(*ad);
    }
};

TEST_F(Ads, StartConfiguresTheServiceAndRequestsBothFormatsOnceInitialised) {
    Load();
    Frames(1);
    EXPECT_EQ(service.requestConfiguration().tagForChildDirectedTreatment,
              ChildDirectedTreatment::True);
    EXPECT_TRUE(service.appPauseWhileFullScreen());
    EXPECT_EQ(ads->interstitialAd, nullptr);  // nothing is requested before the service is up
    ASSERT_TRUE(FramesUntil([&] { return InterstitialLoaded() && RewardedLoaded(); }));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Initialization complete.", "Requesting Interstitial ad.",
                                        "Leule", "Interstitial ad loaded."}));
    EXPECT_EQ(ads->interstitialAd->unitId(), "inter-unit");
    EXPECT_EQ(ads->rewardedAd->unitId(), "reward-unit");
    // Both formats report through the same hook list, so the two loads leave two equal entries.
    EXPECT_EQ(hooks, (std::vector<std::string>{"loaded", "loaded"}));
    EXPECT_EQ(ads->timer, 3);  // no stored countdown: the pace
}

// Without AdsLoad nothing is requested after one frame, as the test above shows. Here both ads
// exist by then, although the service has not yet reported that it is initialised.
TEST_F(Ads, AdsLoadRequestsBothFormatsInItsFirstFrame) {
    Load(3, true);
    Frames(1);
    ASSERT_NE(ads->interstitialAd, nullptr);
    ASSERT_NE(ads->rewardedAd, nullptr);
    EXPECT_FALSE(log.Contains("Initialization complete."));
    EXPECT_TRUE(FramesUntil([&] { return InterstitialLoaded() && RewardedLoaded(); }));
}

// One counted call of ShowAds: whether it showed the interstitial. A shown ad is closed and its
// successor waited for, so that the next call is counted too.
struct PaceCase {
    int timerset;
    std::optional<int> stored;                // "xtimer" before the scene starts
    std::vector<std::pair<bool, int>> calls;  // shown, "xtimer" after each call
};

// With a pace of 3 and nothing stored, the calls leave 2, then 1, and the third shows the ad and
// puts the countdown back to 3. A pace of 1 or less shows on each call and stores the pace itself,
// even when negative. Counting down from INT_MIN would overflow, so a countdown that low must be
// taken as due: the first call shows and resets to 3, the second leaves 2.
TEST_F(Ads, InterstitialShowsOnEveryNthCountedCallAndTheCountdownIsStored) {
    const std::vector<PaceCase> cases = {
        {3, std::nullopt, {{false, 2}, {false, 1}, {true, 3}, {false, 2}, {false, 1}, {true, 3}}},
        {1, std::nullopt, {{true, 1}, {true, 1}}},
        {0, std::nullopt, {{true, 0}, {true, 0}}},
        {-2, std::nullopt, {{true, -2}}},
        {3, 1, {{true, 3}, {false, 2}}},        // a stored countdown carries on
        {3, INT_MIN, {{true, 3}, {false, 2}}},  // and never wraps round
    };
    for (const PaceCase& c : cases) {
        SCOPED_TRACE("timerset " + std::to_string(c.timerset) + ", stored " +
                     (c.stored ? std::to_string(*c.stored) : "none"));
        // The order matters: a fresh store, then the stored countdown, then the scene, because the
        // controller picks the countdown up when it starts.
        PreferenceStore::UseMemory();
        if (c.stored) PreferenceStore::Get().SetInt(keys::kAdsTimer, *c.stored);
        Ready(c.timerset);
        for (std::size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE("call " + std::to_string(i + 1));
            // Taken before the call so that the comparison is with the ad that was ready at that
            // moment. It is not null here, because Ready or the wait at the end of the loop has
            // seen it loaded, so an idle service's null cannot match it.
            const std::shared_ptr<Ad> before = ads->interstitialAd;
            log.Clear();
            ads->ShowAds();
            const bool shown = service.showing() == before.get();
            EXPECT_EQ(shown, c.calls[i].first);
            EXPECT_EQ(log.Count("Showroi"), shown ? 1 : 0);
            EXPECT_EQ(StoredTimer(), c.calls[i].second);
            EXPECT_EQ(ads->timer, c.calls[i].second);
            if (shown) {
                service.CloseFullScreenAd();
                // This cannot end early on the ad just closed, since an ad that has been shown no
                // longer counts as loaded.
                ASSERT_TRUE(FramesUntil([&] { return InterstitialLoaded(); }));
            }
        }
    }
}

TEST_F(Ads, ACallWithoutALoadedInterstitialCountsNothing) {
    Load();
    Frames(1);  // started; the first interstitial is not even requested yet
    ads->ShowAds();
    ASSERT_TRUE(FramesUntil([&] { return ads->interstitialAd != nullptr; }));
    ads->ShowAds();  // still loading
    EXPECT_EQ(log.Count("Interstitial ad is not ready yet."), 2);
    EXPECT_EQ(ads->timer, 3);
    EXPECT_EQ(StoredTimer(), std::nullopt);

    // Nor while one is on screen (a shown ad is no longer loaded).
    ASSERT_TRUE(FramesUntil([&] { return InterstitialLoaded(); }));
    // Makes the next call due at once, without two counted calls before it.
    ads->timer = 1;
    ads->ShowAds();
    ASSERT_TRUE(service.Modal());
    ads->ShowAds();
    // The 3 comes from the first call, which showed the ad and reset the countdown; had the second
    // call counted, it would be 2.
    EXPECT_EQ(ads->timer, 3);
    EXPECT_EQ(StoredTimer(), 3);
    EXPECT_EQ(log.Count("Showroi"), 1);
}

TEST_F(Ads, AShownInterstitialIsLoggedAndClosingItRequestsTheNextBeforeTheClosedHook) {
    Ready(1);
    // Sharing ownership keeps the ad alive after the controller has replaced it, so it can still
    // be asked whether it was destroyed.
    const std::shared_ptr<Ad> shown = ads->interstitialAd;
    std::vector<std::string> linesAtHook;
    std::shared_ptr<Ad> heldAtHook;
    // Goes in front of the recording hook and copies the state at that moment. Looking only after
    // the frame could not tell whether the new request came before or after the hooks.
    ads->OnAdClosedEvent.insert(ads->OnAdClosedEvent.begin(), [&] {
        linesAtHook = log.Lines();
        heldAtHook = ads->interstitialAd;
    });
    ads->ShowAds();
    Frames(1);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "Showroi", "Interstitial ad opening.", "Interstitial ad recorded an impression.",
                  "Interstitial ad received a paid event. (currency: USD, value: 1250"}));
    EXPECT_EQ(hooks, std::vector<std::string>{"opening"});
    log.Clear();

    service.CloseFullScreenAd();
    Frames(1);
    EXPECT_EQ(linesAtHook, (std::vector<std::string>{"Interstitial ad closed.",
                                                     "Requesting Interstitial ad.", "Leule"}));
    ASSERT_NE(heldAtHook, nullptr);
    EXPECT_NE(heldAtHook, shown);
    // Only the request has to precede the hook, not the load: the successor is still loading here
    // and is ready some frames later.
    EXPECT_TRUE(Desktop(heldAtHook).loading());
    EXPECT_TRUE(Desktop(shown).destroyed());
    EXPECT_EQ(hooks, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_TRUE(FramesUntil([&] { return InterstitialLoaded(); }));
}

TEST_F(Ads, FailuresAreLoggedAndReportedAsTheServiceGivesThem) {
    // Set before loading, because the requests go out as soon as the service has initialised.
    service.settings().failLoads = true;
    Load();
    ASSERT_TRUE(FramesUntil(
        [&] { return log.Contains("Interstitial ad failed to load with error: No fill."); }));
    // A further second of frames gives a retry the time to show itself in the counts below.
    Frames(60);
    // Both formats report through the hook; a failed load is not retried.
    EXPECT_EQ(hooks, (std::vector<std::string>{"failed to load", "failed to load"}));
    EXPECT_EQ(log.Count("Requesting Interstitial ad."), 1);
    ads->ShowAds();
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
    EXPECT_EQ(StoredTimer(), std::nullopt);

    // A failed show is only logged: its hook is the rewarded ad's.
    PreferenceStore::UseMemory();
    service.settings().failLoads = false;
    service.settings().failShows = true;
    // Loads the scene again with a new controller, and clears the lines and hooks left by the
    // failed loads. The pace of 1 makes the very next call show.
    Ready(1);
    ads->ShowAds();
    Frames(1);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Showroi", "Interstitial ad failed to show."}));
    EXPECT_TRUE(hooks.empty());
    ads->RewardShow();
    Frames(1);
    EXPECT_EQ(hooks, std::vector<std::string>{"failed to show"});
}

TEST_F(Ads, RewardedAdEarnsItsRewardAndClosingItRequestsTheNextBeforeTheClosedHook) {
    Ready();
    const std::shared_ptr<Ad> shown = ads->rewardedAd;
    std::shared_ptr<Ad> heldAtHook;
    ads->OnAdClosedEvent.insert(ads->OnAdClosedEvent.begin(),
                                [&] { heldAtHook = ads->rewardedAd; });
    ads->RewardShow();
    ASSERT_EQ(service.showing(), shown.get());
    // The reward arrives while the ad is still on screen, before it is closed. The check for an
    // empty list comes first because back() on an empty vector is undefined.
    ASSERT_TRUE(FramesUntil([&] { return !hooks.empty() && hooks.back() == "reward"; }));
    // Of this ad's events only the payment reaches the log; opening, reward and closing are seen
    // through the hooks.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{
                               "Rewarded ad received a paid event. (currency: USD, value: 1250"});
    service.CloseFullScreenAd();
    Frames(1);
    EXPECT_EQ(hooks, (std::vector<std::string>{"opening", "reward", "closed"}));
    ASSERT_NE(heldAtHook, nullptr);
    EXPECT_NE(heldAtHook, shown);
    EXPECT_TRUE(Desktop(heldAtHook).loading());
    EXPECT_TRUE(FramesUntil([&] { return RewardedLoaded(); }));
}

TEST_F(Ads, BannerIsRequestedAtTheBottomReplacedHiddenAndDestroyed) {
    Ready();
    ads->RequestBanner();
    const std::shared_ptr<Ad> first = ads->bannerView;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->format(), AdFormat::Banner);
    EXPECT_EQ(first->unitId(), "banner-unit");
    EXPECT_EQ(Desktop(first).position(), AdPosition::Bottom);
    ASSERT_TRUE(FramesUntil([&] { return Desktop(first).bannerVisible(); }));
    EXPECT_EQ(hooks, std::vector<std::string>{"loaded"});

    // A second request replaces the banner instead of adding one: the old ad is destroyed within
    // the call, and the new one becomes visible some frames later.
    ads->RequestBanner();
    EXPECT_TRUE(Desktop(first).destroyed());
    const std::shared_ptr<Ad> second = ads->bannerView;
    ASSERT_TRUE(FramesUntil([&] { return Desktop(second).bannerVisible(); }));
    EXPECT_EQ(log.Count("Requesting Banner ad."), 2);

    // Hiding and showing act on the ad already held and take effect at once; no frame runs between
    // these calls and their checks.
    ads->HideBanner();
    EXPECT_FALSE(Desktop(second).bannerVisible());
    ads->ShowBanner();
    EXPECT_TRUE(Desktop(second).bannerVisible());
    ads->HideBanner();
    ads->DestroyBanner();
    EXPECT_TRUE(Desktop(second).destroyed());
    EXPECT_EQ(ads->bannerView, nullptr);
    ads->HideBanner();  // without a banner: nothing to do
    ads->DestroyBanner();
}

TEST_F(Ads, AppStateChangesAreLoggedWithTheServicesName) {
    Ready();
    // Both changes are sent before a frame runs, so the log has to keep each of them and their
    // order.
    service.NotifyAppState(AppState::Background);
    service.NotifyAppState(AppState::Foreground);
    Frames(1);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"App State is Background", "App State is Foreground"}));
}

TEST_F(Ads, AnAnswerThatArrivesAfterTheSceneHasGoneFindsNothing) {
    Load();
    Frames(1);  // the initialisation is under way
    engine.RegisterScene(2, "Empty", [](Scene&) {});
    engine.LoadScene(2);
    // Time enough for the pending initialisation to answer. The log has not been cleared since the
    // start, so an empty one means that neither this answer nor the state change reached the old
    // controller. The ads pointer is stale by now and must not be used.
    Frames(60);
    service.NotifyAppState(AppState::Background);
    Frames(1);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(service.showing(), nullptr);
}

// Stands outside the fixture, which always creates a service. Requests, showing and hiding must
// all return without one, and the refused ShowAds call must neither lower the countdown from 2 nor
// write it to the store.
TEST(AdsWithoutService, EveryOperationOnlyLogs) {
    Engine engine;
    PreferenceStore::UseMemory();
    LogCapture log;
    logging::SetQuiet(true);
    engine.RegisterScene(kScene, "Ads", [](Scene& s) {
        s.CreateObject("AdsController")->AddComponent<AdsController>()->timerset = 2;
    });
    engine.LoadScene(kScene);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0 / 60);
    auto* ads = engine.scene()->Find("AdsController")->GetComponent<AdsController>();
    ads->RequestInterstitial();
    ads->RequestRewardBasedVideo();
    ads->RequestBanner();
    ads->RewardShow();
    ads->ShowAds();
    ads->HideBanner();
    ads->DestroyBanner();
    EXPECT_TRUE(log.Contains("Interstitial ad is not ready yet."));
    EXPECT_EQ(ads->timer, 2);
    EXPECT_FALSE(PreferenceStore::Get().HasKey(keys::kAdsTimer));
    // There is no TearDown here, so the shared logging and store state is put back by hand for the
    // tests that follow.
    logging::SetQuiet(false);
    PreferenceStore::Reset();
}

}  // namespace
