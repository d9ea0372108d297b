/*
 * Simulates an ad service inside the engine. Requests become delayed calls, which PreUpdate ticks
 * each frame and which answer through the ad's events. The ads belong to the game and are only
 * watched through weak pointers, except the one on screen, which showing_ owns until it is closed.
 * Draw paints the banners and the full-screen ad, and Press and Back use the same state and
 * rectangles to take input.
 */
#include "platform/services/DesktopAdService.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Every refused show carries this code, whichever message goes with it.
constexpr int kShowErrorCode = 1;
const Vec4 kBackdrop{0.04f, 0.05f, 0.08f, 0.94f};
const Vec4 kCard{0.13f, 0.33f, 0.70f, 1.0f};
const Vec4 kCloseButton{0.92f, 0.92f, 0.92f, 1.0f};
const Vec4 kDarkText{0.08f, 0.08f, 0.10f, 1.0f};
const Vec4 kBanner{0.90f, 0.90f, 0.86f, 1.0f};
const Vec4 kWhite{1.0f};

DrawCommand Text(UIRect rect, std::string text, float size, Vec4 color, bool bold = false) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.rect = rect;
    c.text = std::move(text);
    c.fontSize = size;
    c.color = color;
    c.bold = bold;
    return c;
}

DrawCommand Box(UIRect rect, Vec4 color, float radius = 0.0f) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.rect = rect;
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

}  // namespace

DesktopAdService::DesktopAdService(Engine& engine, DesktopAdSettings settings)
    : engine_(engine), settings_(std::move(settings)), delayed_(engine) {
    engine_.AddSubsystem(this);
}

// An ad can outlive the service because the game holds it. Clearing its back pointer turns its
// later Load, Show and queued events into no-ops instead of calls into a dead object.
DesktopAdService::~DesktopAdService() {
    engine_.RemoveSubsystem(this);
    for (auto& weak : ads_)
        if (auto ad = weak.lock()) ad->service_ = nullptr;
}

void DesktopAdService::Initialize(std::function<void(const InitializationStatus&)> completion) {
    // The completion is checked for being empty only when the delay has passed, so an empty one is
    // accepted here.
    delayed_.After(settings_.initDelaySeconds, [completion = std::move(completion)] {
        if (completion) completion(InitializationStatus{true, "desktop"});
    });
}

void DesktopAdService::OnAppStateChanged(std::function<void(AppState)> handler) {
    if (handler) appStateHandlers_.push_back(std::move(handler));
}

void DesktopAdService::NotifyAppState(AppState state) {
    // Each handler is copied into its queued call, so the call does not depend on the list or on
    // this service still existing when it runs.
    for (const auto& handler : appStateHandlers_)
        engine_.PostToMainThread([handler, state] { handler(state); });
}

void DesktopAdService::PreUpdate() {
    // Ticking comes first, so answers due this frame are queued ahead of this frame's app state
    // changes.
    delayed_.Tick();
    const Input& input = engine_.input();
    // background_ lets only real transitions through. If focus is lost and regained within one
    // frame while in the foreground, both blocks run and the handlers hear Background, then
    // Foreground.
    if (input.FocusLostThisFrame() && !background_) {
        background_ = true;
        NotifyAppState(AppState::Background);
    }
    if (input.FocusGainedThisFrame() && background_) {
        background_ = false;
        NotifyAppState(AppState::Foreground);
    }
}

void DesktopAdService::RunOnMainThread(std::function<void()> fn) {
    engine_.PostToMainThread(std::move(fn));
}

std::shared_ptr<Ad> DesktopAdService::CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) {
    return Create(AdFormat::Banner, unitId, size, position);
}

std::shared_ptr<Ad> DesktopAdService::CreateInterstitial(const std::string& unitId) {
    return Create(AdFormat::Interstitial, unitId, {}, AdPosition::Bottom);
}

std::shared_ptr<Ad> DesktopAdService::CreateRewarded(const std::string& unitId) {
    return Create(AdFormat::Rewarded, unitId, {}, AdPosition::Bottom);
}

std::shared_ptr<DesktopAd> DesktopAdService::Create(AdFormat format, const std::string& unitId,
                                                    AdSize size, AdPosition position) {
    // Entries of ads the game has released are dropped here, so the list does not grow with every
    // ad ever made. Until then they stay as expired pointers, which is why every loop over ads_
    // locks and tests each one.
    std::erase_if(ads_, [](const std::weak_ptr<DesktopAd>& w) { return w.expired(); });
    auto ad = std::make_shared<DesktopAd>(*this, format, unitId, size, position);
    ads_.push_back(ad);
    return ad;
}

void DesktopAdService::StartLoad(DesktopAd& ad) {
    delayed_.After(settings_.loadDelaySeconds,
                   [weak = ad.weak_from_this(), generation = ad.loadGeneration_] {
                       if (auto a = weak.lock()) a->FinishLoad(generation);
                   });
}

// Refuses the show or puts the ad on screen at once; the events follow through the queue. The
// checks run in order, so an ad that is already showing is refused as not loaded, since its
// loaded_ was cleared when it was shown.
void DesktopAdService::StartShow(DesktopAd& ad) {
    std::string refusal;
    if (!ad.IsLoaded())
        refusal = "The ad is not loaded.";
    else if (showing_)
        refusal = "Another ad is showing.";
    else if (settings_.failShows)
        refusal = settings_.showErrorMessage;
    if (!refusal.empty()) {
        ad.Post([error = AdError{kShowErrorCode, refusal}](DesktopAd& a) {
            if (a.events.failedToShow) a.events.failedToShow(error);
        });
        return;
    }

    ad.loaded_ = false;  // an ad is shown once
    ad.showing_ = true;
    // This owning pointer keeps the ad alive while it covers the screen, even if the game lets go
    // of it.
    showing_ = ad.shared_from_this();
    shownAt_ = engine_.time().realTime;
    rewardEarned_ = false;
    const AdValue value{settings_.paidCurrency, settings_.paidValue};
    // One posted call fires all three, which keeps them in this order with nothing from the queue
    // in between.
    ad.Post([value](DesktopAd& a) {
        if (a.events.opening) a.events.opening();
        if (a.events.impressionRecorded) a.events.impressionRecorded();
        if (a.events.paid) a.events.paid(value);
    });

    std::weak_ptr<DesktopAd> weak = showing_;
    if (ad.format() == AdFormat::Rewarded) {
        delayed_.After(settings_.rewardAfterSeconds, [weak] {
            auto a = weak.lock();
            if (!a || !a->showing_ || a->destroyed_ || !a->service_) return;
            DesktopAdService& service = *a->service_;
            // Set even when no handler is attached, because DrawFullScreen reads it to replace the
            // countdown.
            service.rewardEarned_ = true;
            if (a->events.userEarnedReward) a->events.userEarnedReward(service.settings_.reward);
        });
    }
    // Zero or a negative setting leaves the ad up until the close button, Back or Destroy ends it.
    if (settings_.autoCloseSeconds > 0.0) {
        delayed_.After(settings_.autoCloseSeconds, [weak, shown = shownAt_] {
            auto a = weak.lock();
            if (!a || !a->showing_ || !a->service_) return;
            // The start time tells one show from another. If an ad shown at 10.0 is closed, loaded
            // again and shown at 12.0, the timer of the first show finds 12.0 and leaves the
            // second alone.
            if (a->service_->shownAt_ == shown) a->service_->CloseFullScreenAd();
        });
    }
}

// Shared end of a show for the button, Back, the timer and Destroy; with nothing showing it does
// nothing. The service's ownership ends on return, so the game must still hold the ad for the
// closed event to reach it.
void DesktopAdService::CloseFullScreenAd() {
    if (!showing_) return;
    std::shared_ptr<DesktopAd> ad = std::move(showing_);
    showing_.reset();
    ad->showing_ = false;
    ad->Post([](DesktopAd& a) {
        if (a.events.closed) a.events.closed();
    });
}

// --- The overlay ---

UIRect DesktopAdService::CloseButtonRect(Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const float side = 56.0f * s;
    const float margin = 20.0f * s;
    return {windowSize.x - margin - side, margin, side, side};
}

UIRect DesktopAdService::BannerRect(const DesktopAd& banner, Vec2 windowSize) const {
    const float s = Scale(windowSize);
    const float w = static_cast<float>(banner.size().width) * s;
    const float h = static_cast<float>(banner.size().height) * s;
    const float y = banner.position() == AdPosition::Top ? 0.0f : windowSize.y - h;
    // Centred horizontally: at scale 1 a banner 320 wide in a window 1000 wide starts at x 340.
    return {(windowSize.x - w) * 0.5f, y, w, h};
}

void DesktopAdService::Draw(DrawList& out, Vec2 windowSize) const {
    const float s = Scale(windowSize);
    for (const auto& weak : ads_) {
        auto ad = weak.lock();
        if (!ad || !ad->bannerVisible()) continue;
        const UIRect r = BannerRect(*ad, windowSize);
        out.commands.push_back(Box(r, kBanner));
        out.commands.push_back(Text(r, "Test banner ad", 16.0f * s, kDarkText));
    }
    // Drawn last so that it lies over the banners.
    if (showing_) DrawFullScreen(out, windowSize);
}

// Needs showing_ to be set, which Draw checks before calling.
void DesktopAdService::DrawFullScreen(DrawList& out, Vec2 windowSize) const {
    const float s = Scale(windowSize);
    out.commands.push_back(Box({0, 0, windowSize.x, windowSize.y}, kBackdrop));
    // At scale 1 in a 1280 by 720 window the card starts at 320, 180.
    const UIRect card{(windowSize.x - 640 * s) * 0.5f, (windowSize.y - 360 * s) * 0.5f, 640 * s,
                      360 * s};
    out.commands.push_back(Box(card, kCard, 18.0f * s));
    const bool rewarded = showing_->format() == AdFormat::Rewarded;
    out.commands.push_back(Text({card.x, card.y + 40 * s, card.w, 80 * s},
                                rewarded ? "Test rewarded ad" : "Test interstitial ad", 44.0f * s,
                                kWhite, true));
    std::string line = showing_->unitId();
    if (rewarded && rewardEarned_) {
        line = "Reward earned: " + std::to_string(std::lround(settings_.reward.amount)) + " " +
               settings_.reward.type;
    } else if (rewarded) {
        const double left = settings_.rewardAfterSeconds - (engine_.time().realTime - shownAt_);
        // Rounded up, so 1.8 seconds left reads as 2. The floor of zero covers frames in which the
        // time is up but the reward call has not yet run.
        line = "Reward in " + std::to_string(std::max(0L, std::lround(std::ceil(left)))) + " s";
    }
    out.commands.push_back(
        Text({card.x, card.y + 150 * s, card.w, 60 * s}, line, 26.0f * s, kWhite));
    if (configuration_.tagForChildDirectedTreatment == ChildDirectedTreatment::True)
        out.commands.push_back(Text({card.x, card.y + 260 * s, card.w, 40 * s},
                                    "Child-directed treatment", 20.0f * s, kWhite));
    const UIRect close = CloseButtonRect(windowSize);
    // A radius of half the side turns the square into a circle.
    out.commands.push_back(Box(close, kCloseButton, close.w * 0.5f));
    out.commands.push_back(Text(close, "X", 30.0f * s, kDarkText, true));
}

// Returns true when the press belongs to an ad and should go no further. A press on a visible
// banner is taken without firing any event.
bool DesktopAdService::Press(Vec2 point, Vec2 windowSize) {
    if (showing_) {
        if (CloseButtonRect(windowSize).Contains(point)) CloseFullScreenAd();
        return true;  // a full-screen ad takes every press
    }
    for (const auto& weak : ads_) {
        auto ad = weak.lock();
        if (ad && ad->bannerVisible() && BannerRect(*ad, windowSize).Contains(point)) return true;
    }
    return false;
}

// Returns whether there was a full-screen ad to close; banners do not react to it.
bool DesktopAdService::Back() {
    if (!showing_) return false;
    CloseFullScreenAd();
    return true;
}

}  // namespace platform
