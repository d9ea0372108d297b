/*
 * Keeps the state of one ad and leaves timing and the screen to its service. A load goes out
 * through StartLoad and comes back in FinishLoad, while a show goes through StartShow, whose
 * events return through Post.
 */
#include "platform/services/DesktopAd.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopAdService.h"

namespace platform {

DesktopAd::DesktopAd(DesktopAdService& service, AdFormat format, std::string unitId, AdSize size,
                     AdPosition position)
    : service_(&service),
      format_(format),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {}

void DesktopAd::Load(const AdRequest& /*request*/) {
    if (destroyed_ || !service_) {
        DebugLog("ads: load of a destroyed ad (" + unitId_ + ") ignored");
        return;
    }
    loaded_ = false;
    loading_ = true;
    // Loading twice gives generations 1 and 2; the answer carrying 1 is then dropped in
    // FinishLoad, and loading_ stays true until 2 arrives.
    ++loadGeneration_;
    service_->StartLoad(*this);
}

void DesktopAd::Show() {
    if (destroyed_ || !service_) return;
    if (format_ == AdFormat::Banner) {
        hidden_ = false;
        return;
    }
    service_->StartShow(*this);
}

void DesktopAd::Hide() {
    if (format_ == AdFormat::Banner) hidden_ = true;
}

void DesktopAd::Destroy() {
    if (destroyed_) return;
    // Set before closing, so the closed event that CloseFullScreenAd posts is dropped by the check
    // in Post.
    destroyed_ = true;
    loaded_ = loading_ = false;
    if (showing_ && service_) service_->CloseFullScreenAd();
}

void DesktopAd::Post(std::function<void(DesktopAd&)> fn) {
    if (!service_) return;
    // The weak pointer keeps a queued event from prolonging the ad's life.
    service_->RunOnMainThread([weak = weak_from_this(), fn = std::move(fn)] {
        if (auto ad = weak.lock(); ad && !ad->destroyed_) fn(*ad);
    });
}

void DesktopAd::FinishLoad(std::uint64_t generation) {
    if (destroyed_ || !service_ || generation != loadGeneration_) return;
    loading_ = false;
    if (service_->settings().failLoads) {
        const AdError error{3, service_->settings().loadErrorMessage};
        if (events.failedToLoad) events.failedToLoad(error);
        return;
    }
    loaded_ = true;
    if (events.loaded) events.loaded();
}

}  // namespace platform
