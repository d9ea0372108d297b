/*
 * Steps a real Engine in frames of 1/60 s and checks which events the desktop ad service's ads
 * report, in what order and after how many frames. The fixture owns the engine and the service;
 * Heard hooks into an ad's events and turns them into text lines, which tests compare with exact
 * lists. Calls such as Load and Show are made between frames, while handlers are expected to run
 * inside one, so a test has to step the engine before it reads the lines. Drawing and presses go
 * either through the shared ServiceOverlay functions or straight to the service.
 */
#include "platform/services/DesktopAdService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

const Vec2 kWindow{1280, 720};

// Attaches every handler of an ad and writes what it hears, with the frame it heard it in.
struct Heard {
    std::vector<std::string> lines;
    // Runs parallel to lines: entry i is the frame count at which lines[i] was heard.
    std::vector<std::uint64_t> frames;
    // The handlers keep pointers to this object and to the engine, so both must outlive the ad's
    // last event. Handlers are assigned, not added, so attaching the same ad again does not double
    // the lines.
    void Attach(Ad& ad, Engine& engine) {
        auto say = [this, &engine](std::string s) {
            EXPECT_TRUE(engine.InFrame()) << s << " must arrive inside a frame";
            lines.push_back(std::move(s));
            frames.push_back(engine.time().frameCount);
        };
        ad.events.loaded = [say] { say("loaded"); };
        ad.events.failedToLoad = [say](const AdError& e) { say("failed to load: " + e.message); };
        ad.events.opening = [say] { say("opening"); };
        ad.events.closed = [say] { say("closed"); };
        ad.events.impressionRecorded = [say] { say("impression"); };
        ad.events.failedToShow = [say](const AdError& e) { say("failed to show: " + e.message); };
        ad.events.paid = [say](const AdValue& v) {
            say("paid " + v.currencyCode + " " + std::to_string(v.value));
        };
        // The cast drops any fraction, so the line reads "reward coins 10" with no decimals.
        ad.events.userEarnedReward = [say](const Reward& r) {
            say("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        };
    }
    void Clear() {
        lines.clear();
        frames.clear();
    }
};

// The service is built on the engine, so it is declared after it; members are destroyed in reverse
// order, and the service goes first.
struct Ads : ::testing::Test {
    Engine engine;
    DesktopAdService ads{engine};
    Heard heard;

    // At 1/60 s a frame, 60 frames make one simulated second, whatever the real time taken.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    }
    // Frames run until pred holds; fails after a limit.
    int FramesUntil(const std::function<bool()>& pred, int limit = 600) {
        // A frame runs before pred is tested, so the result is at least 1 even if pred held from
        // the start.
        for (int n = 1; n <= limit; ++n) {
            engine.Frame(1.0 / 60);
            if (pred()) return n;
        }
        // ADD_FAILURE marks the test failed but lets it go on; the -1 then also fails a comparison
        // with an expected frame count.
        ADD_FAILURE() << "never happened";
        return -1;
    }
    // Leaves the ad loaded and the log empty, so that a test sees only what follows. Loads must be
    // able to succeed: with failLoads on, the wait would run to its limit.
    std::shared_ptr<Ad> Loaded(std::shared_ptr<Ad> ad) {
        heard.Attach(*ad, engine);
        ad->Load({});
        FramesUntil([&] { return ad->IsLoaded(); });
        heard.Clear();
        return ad;
    }
    Vec2 Centre(UIRect r) const { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST_F(Ads, InitialisationCompletesLaterOnTheMainThread) {
    ads.SetRequestConfiguration({ChildDirectedTreatment::True});
    ads.SetAppPauseWhileFullScreen(true);
    EXPECT_EQ(AdService::Current(), &ads);
    int completions = 0;
    ads.Initialize([&](const InitializationStatus& status) {
        EXPECT_TRUE(engine.InFrame());
        EXPECT_TRUE(status.ready);
        ++completions;
    });
    // Initialize must return before it answers, even though nothing else is pending.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(FramesUntil([&] { return completions > 0; }), 6);  // 0.1 s at 60 fps
    // Half a second more shows that the completion is not repeated.
    Frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ads.requestConfiguration().tagForChildDirectedTreatment,
              ChildDirectedTreatment::True);
    EXPECT_TRUE(ads.appPauseWhileFullScreen());
}

TEST_F(Ads, InterstitialLoadsShowsAndClosesWhenTheUserPressesClose) {
    auto ad = ads.CreateInterstitial("inter-unit");
    heard.Attach(*ad, engine);
    ad->Load({{"football"}});
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(FramesUntil([&] { return ad->IsLoaded(); }), 30);  // half a second
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"loaded"}));
    heard.Clear();

    // The ad becomes modal and stops being loaded inside Show itself, while its events wait for
    // the next frame.
    ad->Show();
    EXPECT_TRUE(ads.Modal());
    EXPECT_FALSE(ad->IsLoaded());  // shown once
    Frames(1);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"opening", "impression", "paid USD 1250"}));
    heard.Clear();

    DrawList list;
    ServiceOverlay::DrawAll(list, kWindow);
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].rect.w, kWindow.x);  // covers the whole window

    EXPECT_TRUE(ServiceOverlay::PressAll({640, 360}, kWindow));  // taken, but does not close
    Frames(5);
    EXPECT_TRUE(ads.Modal());
    EXPECT_TRUE(heard.lines.empty());

    // The same split on closing: the press ends the modal state at once and "closed" follows in
    // the next frame.
    EXPECT_TRUE(ServiceOverlay::PressAll(Centre(ads.CloseButtonRect(kWindow)), kWindow));
    EXPECT_FALSE(ads.Modal());
    Frames(1);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(ServiceOverlay::PressAll({640, 360}, kWindow));  // the game has its input back

    heard.Clear();
    ad->Show();  // already used
    Frames(1);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"failed to show: The ad is not loaded."}));
}

TEST_F(Ads, ConfiguredFailuresReachTheHandlers) {
    ads.settings().failLoads = true;
    auto failing = ads.CreateInterstitial("inter-unit");
    heard.Attach(*failing, engine);
    failing->Load({});
    // A load takes 30 frames, so 40 are enough for its failure to arrive.
    Frames(40);
    EXPECT_FALSE(failing->IsLoaded());
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"failed to load: No fill."}));

    ads.settings().failLoads = false;
    ads.settings().failShows = true;
    heard.Clear();
    // failLoads has to be off again by now, because Loaded waits until the ad is loaded.
    auto ad = Loaded(ads.CreateRewarded("reward-unit"));
    ad->Show();
    Frames(1);
    EXPECT_FALSE(ads.Modal());
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"failed to show: The ad could not be shown."}));
}

TEST_F(Ads, RewardedAdRewardsOnlyWhenLeftOpenLongEnough) {
    auto ad = Loaded(ads.CreateRewarded("reward-unit"));
    ad->Show();
    Frames(60);  // one second of the two
    ads.CloseFullScreenAd();
    // Together with the first 60 frames this passes the two-second mark, so a reward still
    // counting after the close would show up here.
    Frames(120);
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"opening", "impression", "paid USD 1250", "closed"}));

    heard.Clear();
    // A shown ad can be loaded again; the second showing must earn its reward from its own time,
    // not from the first one's.
    ad->Load({});
    FramesUntil([&] { return ad->IsLoaded(); });
    heard.Clear();
    ad->Show();
    // 121 frames are just over the two seconds the reward needs.
    Frames(121);
    EXPECT_TRUE(ads.Modal());
    // An ASSERT, because the next line indexes the fourth entry.
    ASSERT_EQ(heard.lines.size(), 4u);
    EXPECT_EQ(heard.lines[3], "reward coins 10");
    EXPECT_TRUE(ads.Back());  // the back key closes it too
    Frames(1);
    EXPECT_EQ(heard.lines.back(), "closed");
}

TEST_F(Ads, DestroyedAdsAndSupersededLoadsStaySilent) {
    auto ad = ads.CreateInterstitial("inter-unit");
    heard.Attach(*ad, engine);
    ad->Load({});
    Frames(10);
    ad->Load({});  // the first answer is stale now
    // The first load would have answered 30 frames after its request and the second does so 30
    // after its own. Sixty frames cover both, so a stale answer would appear as a second "loaded".
    Frames(60);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"loaded"}));

    heard.Clear();
    ad->Show();
    // No frame has run since Show, so the opening events have not been delivered yet and must be
    // dropped.
    ad->Destroy();  // while showing: the overlay goes, nothing more is heard
    EXPECT_FALSE(ads.Modal());
    Frames(5);
    EXPECT_TRUE(heard.lines.empty());
    // Destroy is final: a later Load neither loads the ad nor reports a failure.
    ad->Load({});
    Frames(60);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(heard.lines.empty());
}

TEST_F(Ads, AClosedHandlerMayDestroyItsAdAndRequestTheNext) {
    // The game's pattern: on closed, destroy this ad and load a fresh one into the same field.
    std::shared_ptr<Ad> current;
    int loads = 0;
    // The lambda refers to itself through the std::function, so that the closed handler can start
    // the next round. Assigning current there gives up the test's reference to the ad whose
    // handler is still running, which the service has to survive.
    std::function<void()> request = [&] {
        if (current) current->Destroy();
        current = ads.CreateInterstitial("inter-unit");
        current->events.loaded = [&] { ++loads; };
        current->events.closed = [&] { request(); };
        current->Load({});
    };
    request();
    FramesUntil([&] { return current->IsLoaded(); });
    // Kept only to compare addresses. The replacement is created before the assignment releases
    // the old ad, so the two cannot share an address.
    const Ad* first = current.get();
    current->Show();
    ads.CloseFullScreenAd();
    // One count comes from the first ad and one from the ad requested by the closed handler.
    FramesUntil([&] { return loads == 2; });
    EXPECT_NE(current.get(), first);
    EXPECT_TRUE(current->IsLoaded());
}

TEST_F(Ads, BannerShowsAtTheBottomOnceLoadedAndHides) {
    auto banner = ads.CreateBanner("banner-unit", AdSize{}, AdPosition::Bottom);
    banner->Load({});
    DrawList list;
    // An unloaded banner adds no commands, which is why the same list can be used again below
    // without clearing it.
    ads.Draw(list, kWindow);
    EXPECT_TRUE(list.commands.empty());
    FramesUntil([&] { return banner->IsLoaded(); });
    ads.Draw(list, kWindow);
    ASSERT_EQ(list.commands.size(), 2u);
    const UIRect r = list.commands[0].rect;
    EXPECT_FLOAT_EQ(r.y + r.h, kWindow.y);
    EXPECT_FLOAT_EQ(r.w, 320.0f);
    EXPECT_FALSE(ads.Modal());
    EXPECT_TRUE(ads.Press(Centre(r), kWindow));
    EXPECT_FALSE(ads.Press({10, 10}, kWindow));

    banner->Hide();
    // Draw appends to the list, so the two earlier commands must go before the hidden banner is
    // checked.
    list.Clear();
    ads.Draw(list, kWindow);
    EXPECT_TRUE(list.commands.empty());
    EXPECT_FALSE(ads.Press(Centre(r), kWindow));
    banner->Show();
    // Showing again needs no new load: the banner is back with its two commands.
    ads.Draw(list, kWindow);
    EXPECT_EQ(list.commands.size(), 2u);
}

TEST_F(Ads, CloseButtonStaysInsideWindowsOfEveryShape) {
    // Wide, nearly square, very wide and small windows; even at 640 by 360 the button must be more
    // than 20 units wide.
    for (Vec2 window : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}, Vec2{640, 360}}) {
        const UIRect close = ads.CloseButtonRect(window);
        EXPECT_GE(close.x, 0.0f);
        EXPECT_LE(close.x + close.w, window.x);
        EXPECT_GE(close.y, 0.0f);
        EXPECT_GT(close.w, 20.0f);
    }
}

TEST_F(Ads, AppStateAndTheExecutorRunOnTheMainThread) {
    std::vector<std::string> states;
    ads.OnAppStateChanged([&](AppState s) { states.push_back(ToString(s)); });
    // Both changes are reported before a frame runs, so they must be queued in order and not
    // merged into the last one.
    ads.NotifyAppState(AppState::Background);
    ads.NotifyAppState(AppState::Foreground);
    bool ran = false;
    ads.RunOnMainThread([&] { ran = engine.InFrame(); });
    EXPECT_TRUE(states.empty());
    Frames(1);
    EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
    EXPECT_TRUE(ran);
}

TEST_F(Ads, TheWindowLosingAndRegainingFocusIsReportedOnce) {
    std::vector<std::string> states;
    ads.OnAppStateChanged([&](AppState s) { states.push_back(ToString(s)); });
    // Sets both flags on each call, so nothing from the previous step carries over into the frame.
    auto frame = [&](bool lost, bool gained) {
        engine.input().SetFocusLost(lost);
        engine.input().SetFocusGained(gained);
        Frames(1);
        engine.input().BeginFrame();
    };
    frame(false, true);  // focused at start: already in the foreground
    frame(true, false);
    frame(true, false);  // minimised after losing focus: still one change
    frame(false, false);
    frame(false, true);
    EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST_F(Ads, AutoCloseEndsAFullScreenAdByItself) {
    ads.settings().autoCloseSeconds = 1.0;
    auto ad = Loaded(ads.CreateInterstitial("inter-unit"));
    ad->Show();
    // Counting starts after Show, so the frames spent loading are not part of the 60 that make one
    // second.
    EXPECT_EQ(FramesUntil([&] { return !ads.Modal(); }), 60);
}

TEST(AdsLifetime, AnAdThatOutlivesItsServiceIsHarmless) {
    Engine engine;
    std::shared_ptr<Ad> ad;
    bool heard = false;
    {
        // The inner scope ends the service while the engine and the ad live on.
        DesktopAdService ads(engine);
        ad = ads.CreateInterstitial("inter-unit");
        ad->events.loaded = [&] { heard = true; };
        ad->Load({});
        // Ten frames are fewer than the 30 a load takes, so the request is still pending when the
        // service goes.
        for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    }
    EXPECT_EQ(AdService::Current(), nullptr);
    ad->Load({});
    ad->Show();
    ad->Destroy();
    // Goes well past the moment the pending load was due, to show that its answer went away with
    // the service.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0 / 60);
    EXPECT_FALSE(heard);
}

}  // namespace
