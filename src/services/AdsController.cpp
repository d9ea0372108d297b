/*
 * Runs the life of three ads, each in a shared pointer that is empty until a request method fills
 * it. Start configures and initialises the service, and its completion callback requests the
 * interstitial and the rewarded ad; the closed handlers of those two request the next one. A
 * banner comes only from RequestBanner. ShowAds counts breaks down and either shows the
 * interstitial or leaves it to the waiting routine ShowWhenClear. Service callbacks hold a weak
 * reference to self_ and do nothing once it can no longer be locked.
 */
#include "services/AdsController.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/store/PreferenceStore.h"
#include "vocabulary/StoreKeys.h"

namespace football {

using platform::Ad;
using platform::AdError;
using platform::AdValue;

// The token holds only this component's address, so locking it tells a callback that the component
// is there without owning it.
AdsController::AdsController() : self_(std::make_shared<AdsController*>(this)) {}

// A clone is a component of its own: it must not share the original's liveness token.
AdsController::AdsController(const AdsController& other)
    : ComponentOf(other),
      banner_adid_android(other.banner_adid_android),
      inter_adid_android(other.inter_adid_android),
      reward_adid_android(other.reward_adid_android),
      timerset(other.timerset),
      OnAdLoadedEvent(other.OnAdLoadedEvent),
      OnAdFailedToLoadEvent(other.OnAdFailedToLoadEvent),
      OnAdOpeningEvent(other.OnAdOpeningEvent),
      OnAdFailedToShowEvent(other.OnAdFailedToShowEvent),
      OnUserEarnedRewardEvent(other.OnUserEarnedRewardEvent),
      OnAdClosedEvent(other.OnAdClosedEvent),
      appid_android(other.appid_android),
      banner_adid_ios(other.banner_adid_ios),
      showFpsMeter(other.showFpsMeter),
      fpsMeter(other.fpsMeter),
      statusText(other.statusText),
      self_(std::make_shared<AdsController*>(this)) {}

// Looked up on each use and not kept; it may be null, so every caller checks the result before
// using it.
platform::AdService* AdsController::Service() {
    return platform::AdService::Current();
}

// Static and working from its own copy, so the remaining hooks run without touching the component,
// even if one of them ended it. Empty hooks are skipped.
void AdsController::Invoke(const std::vector<Hook>& hooks) {
    // A hook may change the list it belongs to: run a copy.
    const std::vector<Hook> copy = hooks;
    for (const Hook& hook : copy)
        if (hook) hook();
}

platform::AdRequest AdsController::NewRequest() {
    platform::AdRequest request;
    request.keywords.push_back(FOOTBALL_AD_KEYWORD);
    return request;
}

std::string AdsController::PaidEventText(const std::string& what, const AdValue& value) {
    return what + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.value);
}

void AdsController::PrintStatus(const std::string& text) {
    platform::DebugLog(text);
}

void AdsController::Start() {
    if (platform::AdService* service = Service()) {
        service->SetAppPauseWhileFullScreen(true);
        // The configuration is set before Initialize, because the completion callback leads to ad
        // requests that should already carry the child-directed tag.
        platform::RequestConfiguration configuration;
        configuration.tagForChildDirectedTreatment = platform::ChildDirectedTreatment::True;
        service->SetRequestConfiguration(configuration);
        std::weak_ptr<AdsController*> weak = self_;
        service->Initialize([weak](const platform::InitializationStatus& status) {
            if (auto self = weak.lock()) (*self)->HandleInitCompleteAction(status);
        });
        service->OnAppStateChanged([weak](platform::AppState state) {
            if (auto self = weak.lock()) (*self)->OnAppStateChanged(state);
        });
    } else {
        platform::DebugLog("AdsController: no advertising service on this platform; no ads");
    }
    auto& store = platform::PreferenceStore::Get();
    // A stored count wins over the scene's pace: with timerset 3 and a stored 1, the very next
    // counted ShowAds is due. Without the key a full round of timerset begins.
    timer = store.HasKey(keys::kAdsTimer) ? store.GetInt(keys::kAdsTimer) : timerset;
}

void AdsController::OnDestroy() {
    // The ads go with the scene: the service forgets them and they raise no more events.
    for (auto* ad : {&bannerView, &interstitialAd, &rewardedAd}) {
        if (*ad) (*ad)->Destroy();
        ad->reset();
    }
    // Once the last strong reference is gone, callbacks the service still holds fail to lock and
    // return without reaching this component.
    self_.reset();
}

void AdsController::HandleInitCompleteAction(const platform::InitializationStatus& /*status*/) {
    platform::DebugLog(kInitComplete);
    platform::AdService* service = Service();
    if (!service) return;
    std::weak_ptr<AdsController*> weak = self_;
    // The requests are handed to the main thread and not made inside the completion callback. The
    // token is locked when the work runs, since the component may have gone in between.
    service->RunOnMainThread([weak] {
        if (auto self = weak.lock()) {
            (*self)->RequestInterstitial();
            // The interstitial's request may have ended this component (a hook): look again.
            if (auto still = weak.lock()) (*still)->RequestRewardBasedVideo();
        }
    });
}

void AdsController::OnAppStateChanged(platform::AppState state) {
    platform::DebugLog(std::string(kAppStatePrefix) + platform::ToString(state));
}

// Drops the current interstitial before looking for the service, so without a service the pointer
// stays empty and ShowAds reports that no ad is ready. Calling it again discards an ad that was
// still loading or already loaded.
void AdsController::RequestInterstitial() {
    PrintStatus(kRequestingInterstitial);
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    platform::AdService* service = Service();
    if (!service) {
        platform::DebugLog("AdsController: no advertising service; no interstitial");
        return;
    }
    interstitialAd = service->CreateInterstitial(inter_adid_android);
    std::weak_ptr<AdsController*> weakSelf = self_;
    std::weak_ptr<Ad> weakAd = interstitialAd;  // an ad's own handlers must not keep it alive
    platform::AdEvents& events = interstitialAd->events;
    events.loaded = [weakSelf] {
        if (auto self = weakSelf.lock()) {
            (*self)->PrintStatus(kInterstitialLoaded);
            // The banner, the interstitial and the rewarded ad all raise this same list, and hooks
            // take no argument, so a hook can't tell which ad loaded.
            Invoke((*self)->OnAdLoadedEvent);
        }
    };
    events.failedToLoad = [weakSelf](const AdError& error) {
        if (auto self = weakSelf.lock()) {
            (*self)->PrintStatus(kInterstitialFailedToLoad + error.message);
            Invoke((*self)->OnAdFailedToLoadEvent);
        }
    };
    events.opening = [weakSelf] {
        if (auto self = weakSelf.lock()) {
            (*self)->PrintStatus(kInterstitialOpening);
            Invoke((*self)->OnAdOpeningEvent);
        }
    };
    events.closed = [weakSelf, weakAd] {
        auto self = weakSelf.lock();
        if (!self) return;
        AdsController& ads = **self;
        ads.PrintStatus(kInterstitialClosed);
        // Held while this handler runs: destroying the ad must not free the handler itself.
        std::shared_ptr<Ad> closed = weakAd.lock();
        if (closed) closed->Destroy();
        // The member is cleared only if it still holds the ad that closed. RequestInterstitial
        // then finds it empty and does not destroy the same ad a second time.
        if (ads.interstitialAd == closed) ads.interstitialAd.reset();
        ads.RequestInterstitial();
        // Hooks run last, so they find the next interstitial already requested.
        Invoke(ads.OnAdClosedEvent);
    };
    events.impressionRecorded = [weakSelf] {
        if (auto self = weakSelf.lock()) (*self)->PrintStatus(kInterstitialImpression);
    };
    // This only logs; OnAdFailedToShowEvent is raised by the rewarded ad alone.
    events.failedToShow = [weakSelf](const AdError&) {
        if (auto self = weakSelf.lock()) (*self)->PrintStatus(kInterstitialFailedToShow);
    };
    events.paid = [weakSelf](const AdValue& value) {
        if (auto self = weakSelf.lock())
            (*self)->PrintStatus(PaidEventText(kInterstitialPaid, value));
    };
    // Loading starts after the handlers are attached, so an event raised early still finds them.
    // The rewarded ad and the banner keep the same order.
    interstitialAd->Load(NewRequest());
    platform::DebugLog(kInterstitialRequested);
}

// Unlike RequestInterstitial, this returns before touching the current ad when there is no
// service, so an ad already held stays.
void AdsController::RequestRewardBasedVideo() {
    platform::AdService* service = Service();
    if (!service) {
        platform::DebugLog("AdsController: no advertising service; no rewarded ad");
        return;
    }
    // The previous rewarded ad is let go, not destroyed: a show under way still ends.
    rewardedAd = service->CreateRewarded(reward_adid_android);
    std::weak_ptr<AdsController*> weakSelf = self_;
    // Captures which list to raise, not its contents: the list is read when the event arrives, so
    // hooks added after the request also run.
    auto hook = [weakSelf](std::vector<Hook> AdsController::*list) {
        return [weakSelf, list] {
            if (auto self = weakSelf.lock()) Invoke((*self)->*list);
        };
    };
    // Same as hook, for events that carry an error; the error is dropped because hooks take no
    // argument.
    auto hookWithError = [weakSelf](std::vector<Hook> AdsController::*list) {
        return [weakSelf, list](const AdError&) {
            if (auto self = weakSelf.lock()) Invoke((*self)->*list);
        };
    };
    platform::AdEvents& events = rewardedAd->events;
    events.loaded = hook(&AdsController::OnAdLoadedEvent);
    events.failedToLoad = hookWithError(&AdsController::OnAdFailedToLoadEvent);
    events.opening = hook(&AdsController::OnAdOpeningEvent);
    events.failedToShow = hookWithError(&AdsController::OnAdFailedToShowEvent);
    events.closed = [weakSelf] {
        // The locked token is a local, so it outlasts the request below, which replaces rewardedAd
        // and may release the ad owning this handler. Hooks run afterwards and find the new ad in
        // place.
        if (auto self = weakSelf.lock()) {
            (*self)->RequestRewardBasedVideo();
            Invoke((*self)->OnAdClosedEvent);
        }
    };
    events.userEarnedReward = [weakSelf](const platform::Reward&) {
        if (auto self = weakSelf.lock()) Invoke((*self)->OnUserEarnedRewardEvent);
    };
    events.paid = [weakSelf](const AdValue& value) {
        if (auto self = weakSelf.lock()) (*self)->PrintStatus(PaidEventText(kRewardedPaid, value));
    };
    rewardedAd->Load(NewRequest());
}

void AdsController::RewardShow() {
    // Shown whether or not it has loaded: the service answers a show too early with
    // failed-to-show, which reaches OnAdFailedToShowEvent.
    if (rewardedAd) rewardedAd->Show();
}

// As with the interstitial, the old banner is destroyed first, so at most one is held and none
// remains when there is no service.
void AdsController::RequestBanner() {
    PrintStatus(kRequestingBanner);
    if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
    }
    platform::AdService* service = Service();
    if (!service) {
        platform::DebugLog("AdsController: no advertising service; no banner");
        return;
    }
    bannerView = service->CreateBanner(banner_adid_android, platform::AdSize{},
                                       platform::AdPosition::Bottom);
    std::weak_ptr<AdsController*> weakSelf = self_;
    auto hook = [weakSelf](std::vector<Hook> AdsController::*list) {
        return [weakSelf, list] {
            if (auto self = weakSelf.lock()) Invoke((*self)->*list);
        };
    };
    platform::AdEvents& events = bannerView->events;
    events.loaded = hook(&AdsController::OnAdLoadedEvent);
    events.failedToLoad = [weakSelf](const AdError&) {
        if (auto self = weakSelf.lock()) Invoke((*self)->OnAdFailedToLoadEvent);
    };
    events.opening = hook(&AdsController::OnAdOpeningEvent);
    // A closed banner is not requested again here, unlike the two full-screen ads.
    events.closed = hook(&AdsController::OnAdClosedEvent);
    events.paid = [weakSelf](const AdValue& value) {
        if (auto self = weakSelf.lock()) (*self)->PrintStatus(PaidEventText(kBannerPaid, value));
    };
    bannerView->Load(NewRequest());
}

// The match hides and destroys the banner when play starts, so that nothing covers the action
// buttons at the bottom of the screen: these act on the banner when there is one.
void AdsController::ShowBanner() {
    if (bannerView) bannerView->Show();
}

void AdsController::HideBanner() {
    if (bannerView) bannerView->Hide();
}

// Afterwards ShowBanner and HideBanner do nothing until RequestBanner makes a new banner.
void AdsController::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

// Uses interstitialAd unchecked: both callers must first have found it present and loaded.
void AdsController::ShowInterstitialNow() {
    interstitialAd->Show();
    platform::DebugLog(kShown);
}

// Started by ShowAds when a due interstitial is held back. An unset holdFullScreenAds counts as a
// clear screen.
platform::Routine AdsController::ShowWhenClear() {
    const std::function<bool()> clear = [this] {
        return !holdFullScreenAds || !holdFullScreenAds();
    };
    co_await platform::WaitUntil(clear);
    // Cleared before the show, so a later due break can start a new wait.
    showPending_ = false;
    // Checked again because the ad may have been replaced or dropped during the wait. If it isn't
    // loaded now, this show is given up; the countdown has already restarted.
    if (interstitialAd && interstitialAd->IsLoaded())
        ShowInterstitialNow();
    else
        PrintStatus(kNotReady);
}

// A break without a loaded interstitial is not counted: it returns before the timer or the store
// changes. With timerset 3, counted calls take the timer to 2, then 1, then 0, which is due and
// puts it back to 3.
void AdsController::ShowAds() {
    if (!interstitialAd || !interstitialAd->IsLoaded()) {
        PrintStatus(kNotReady);
        return;
    }
    // A stored count at the bottom of the range must not wrap around.
    if (timer > std::numeric_limits<int>::min()) --timer;
    // Zero or less is due, so with timerset 0 every counted call goes from 0 to -1 and shows.
    if (timer <= 0) {
        // Never over a result card or a shoot-out: a held show waits for the screen to clear.
        if (holdFullScreenAds && holdFullScreenAds()) {
            // Further due breaks during one hold join the wait already running, so a single show
            // follows.
            if (!showPending_) {
                showPending_ = true;
                StartRoutine(ShowWhenClear());
            }
        } else {
            ShowInterstitialNow();
        }
        // The countdown restarts even when the show is only waiting.
        timer = timerset;
    }
    // Stored on each counted call, so a later Start resumes the countdown while the key is still
    // there.
    platform::PreferenceStore::Get().SetInt(keys::kAdsTimer, timer);
}

}  // namespace football
