#pragma once
// The game's one gateway to the advertising service. It initialises the service for a
// child-directed audience, keeps one interstitial and one rewarded ad loading or loaded (a new
// one is requested whenever one closes), and shows the interstitial only on every n-th break
// the game offers (ShowAds), the countdown kept in the preference store under "xtimer".
// Banner and rewarded operations serve scene-wired buttons. Most steps go to the debug log.
//
// Without an advertising service (tests, a platform without one) every operation only logs.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/Ad.h"
#include "platform/services/AdTypes.h"

namespace platform {
class AdService;
class Text;
}  // namespace platform

namespace football {

class AdsController : public platform::ComponentOf<AdsController> {
  public:
    using Hook = std::function<void()>;

    // Log lines.
    static constexpr const char* kInitComplete = "Initialization complete.";
    static constexpr const char* kAppStatePrefix = "App State is ";
    static constexpr const char* kRequestingInterstitial = "Requesting Interstitial ad.";
    static constexpr const char* kInterstitialLoaded = "Interstitial ad loaded.";
    static constexpr const char* kInterstitialFailedToLoad =
        "Interstitial ad failed to load with error: ";
    static constexpr const char* kInterstitialOpening = "Interstitial ad opening.";
    static constexpr const char* kInterstitialClosed = "Interstitial ad closed.";
    static constexpr const char* kInterstitialImpression =
        "Interstitial ad recorded an impression.";
    static constexpr const char* kInterstitialFailedToShow = "Interstitial ad failed to show.";
    static constexpr const char* kInterstitialPaid = "Interstitial ad received a paid event.";
    static constexpr const char* kRewardedPaid = "Rewarded ad received a paid event.";
    static constexpr const char* kRequestingBanner = "Requesting Banner ad.";
    static constexpr const char* kBannerPaid = "Banner ad received a paid event.";
    static constexpr const char* kInterstitialRequested = "Leule";
    static constexpr const char* kNotReady = "Interstitial ad is not ready yet.";
    static constexpr const char* kShown = "Showroi";

    AdsController();
    AdsController(const AdsController& other);

    // --- Set in the scene ---
    std::string banner_adid_android;
    std::string inter_adid_android;
    std::string reward_adid_android;
    // Pace n: the interstitial shows on every n-th counted ShowAds (on every one when n <= 0).
    int timerset = 1;
    std::vector<Hook> OnAdLoadedEvent;
    std::vector<Hook> OnAdFailedToLoadEvent;
    std::vector<Hook> OnAdOpeningEvent;
    std::vector<Hook> OnAdFailedToShowEvent;
    std::vector<Hook> OnUserEarnedRewardEvent;
    std::vector<Hook> OnAdClosedEvent;
    // While it holds, an interstitial that is due waits (a result card, a shoot-out or play is
    // on screen) and shows once it lets go.
    std::function<bool()> holdFullScreenAds;

    // --- State ---
    int timer = 0;  // counted calls left before the next interstitial
    std::shared_ptr<platform::Ad> bannerView;
    std::shared_ptr<platform::Ad> interstitialAd;
    std::shared_ptr<platform::Ad> rewardedAd;

    // Declared for the scene's other ad formats; nothing reads them.
    std::string appid_android;
    std::string banner_adid_ios;
    std::chrono::hours APPOPEN_TIMEOUT{4};
    std::chrono::system_clock::time_point appOpenExpireTime{};
    std::shared_ptr<platform::Ad> appOpenAd;
    std::shared_ptr<platform::Ad> rewardedInterstitialAd;
    float deltaTime = 0.0f;
    bool isShowingAppOpenAd = false;
    bool showFpsMeter = true;
    platform::Text* fpsMeter = nullptr;
    platform::Text* statusText = nullptr;

    void Start() override;
    void OnDestroy() override;

    // The pacing rule: counts one break and shows the interstitial when the count is up.
    void ShowAds();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void RewardShow();
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void PrintStatus(const std::string& text);

    void HandleInitCompleteAction(const platform::InitializationStatus& status);
    void OnAppStateChanged(platform::AppState state);

    // "{0} (currency: {1}, value: {2}" with the event's name, currency code and value.
    static std::string PaidEventText(const std::string& what, const platform::AdValue& value);
    // A fresh request with the build's targeting keyword.
    static platform::AdRequest NewRequest();

  private:
    platform::AdService* Service();
    void ShowInterstitialNow();
    platform::Routine ShowWhenClear();
    bool showPending_ = false;
    static void Invoke(const std::vector<Hook>& hooks);

    // Points at this component while it lives; handlers keep only a weak reference.
    std::shared_ptr<AdsController*> self_;
};

}  // namespace football
