#pragma once
// The mobile advertising service as the game sees it: configuration, initialisation, app
// state notifications and the three formats. A platform's service makes itself Current() while
// it lives; on desktop that is DesktopAdService.

#include <functional>
#include <memory>
#include <string>

#include "platform/services/Ad.h"
#include "platform/services/AdTypes.h"

namespace platform {

class AdService {
  public:
    virtual ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // The service of the run; null when there is none.
    static AdService* Current();

    // Whether the app is to pause while a full-screen ad covers it (only some platforms do).
    virtual void SetAppPauseWhileFullScreen(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // The completion runs once, later, on the main thread.
    virtual void Initialize(std::function<void(const InitializationStatus&)> completion) = 0;
    // The handler hears every change of app state, on the main thread.
    virtual void OnAppStateChanged(std::function<void(AppState)> handler) = 0;
    // The platform tells the service the app went to the background or came back.
    virtual void NotifyAppState(AppState state) = 0;
    // The service's main-thread executor: fn runs during a later frame, on the main thread.
    virtual void RunOnMainThread(std::function<void()> fn) = 0;

    virtual std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size,
                                             AdPosition position) = 0;
    virtual std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) = 0;

  protected:
    AdService();

  private:
    AdService* previous_ = nullptr;
};

}  // namespace platform
