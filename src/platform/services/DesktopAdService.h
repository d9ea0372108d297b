#pragma once
// The advertising service on desktop and in headless runs: it behaves like the real one
// without a network. Initialisation and loads answer after a few real seconds (set in
// DesktopAdSettings; fixed frames in a headless run), can be told to fail, and a shown
// interstitial or rewarded ad covers the window until the user presses its close button.
// Every answer and event reaches the game through the main-thread queue.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subsystem.h"
#include "platform/services/AdService.h"
#include "platform/services/DelayedCalls.h"
#include "platform/services/DesktopAd.h"
#include "platform/services/DesktopAdSettings.h"
#include "platform/services/ServiceOverlay.h"

namespace platform {

class Engine;

class DesktopAdService : public AdService, public Subsystem, public ServiceOverlay {
  public:
    // Adds itself to the engine's subsystems and becomes AdService::Current().
    explicit DesktopAdService(Engine& engine, DesktopAdSettings settings = {});
    ~DesktopAdService() override;

    DesktopAdSettings& settings() { return settings_; }

    // --- AdService ---
    void SetAppPauseWhileFullScreen(bool pause) override { pauseWhileFullScreen_ = pause; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    void Initialize(std::function<void(const InitializationStatus&)> completion) override;
    void OnAppStateChanged(std::function<void(AppState)> handler) override;
    void NotifyAppState(AppState state) override;
    void RunOnMainThread(std::function<void()> fn) override;
    std::shared_ptr<Ad> CreateBanner(const std::string& unitId, AdSize size,
                                     AdPosition position) override;
    std::shared_ptr<Ad> CreateInterstitial(const std::string& unitId) override;
    std::shared_ptr<Ad> CreateRewarded(const std::string& unitId) override;

    // --- What tests and the overlay look at ---
    const RequestConfiguration& requestConfiguration() const { return configuration_; }
    bool appPauseWhileFullScreen() const { return pauseWhileFullScreen_; }
    // The full-screen ad on screen, or null.
    const DesktopAd* showing() const { return showing_.get(); }
    // As if the user pressed the close button of the full-screen ad.
    void CloseFullScreenAd();

    // --- The overlay ---
    bool Modal() const override { return showing_ != nullptr; }
    void Draw(DrawList& out, Vec2 windowSize) const override;
    bool Press(Vec2 point, Vec2 windowSize) override;
    bool Back() override;
    UIRect CloseButtonRect(Vec2 windowSize) const;
    UIRect BannerRect(const DesktopAd& banner, Vec2 windowSize) const;

    // Answers that fell due, and the window losing or regaining focus as app state changes.
    void PreUpdate() override;

  private:
    friend class DesktopAd;
    std::shared_ptr<DesktopAd> Create(AdFormat format, const std::string& unitId, AdSize size,
                                      AdPosition position);
    void StartLoad(DesktopAd& ad);
    void StartShow(DesktopAd& ad);
    void DrawFullScreen(DrawList& out, Vec2 windowSize) const;

    Engine& engine_;
    DesktopAdSettings settings_;
    DelayedCalls delayed_;
    RequestConfiguration configuration_;
    bool pauseWhileFullScreen_ = false;
    std::vector<std::function<void(AppState)>> appStateHandlers_;
    std::vector<std::weak_ptr<DesktopAd>> ads_;
    std::shared_ptr<DesktopAd> showing_;
    double shownAt_ = 0.0;
    bool rewardEarned_ = false;
    bool background_ = false;
};

}  // namespace platform
