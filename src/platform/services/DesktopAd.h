#pragma once
// An ad of the desktop advertising service. Its events are posted to the main-thread queue;
// an ad that is destroyed, or whose service has gone, hears nothing more.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/Ad.h"

namespace platform {

class DesktopAdService;

class DesktopAd : public Ad, public std::enable_shared_from_this<DesktopAd> {
  public:
    DesktopAd(DesktopAdService& service, AdFormat format, std::string unitId, AdSize size,
              AdPosition position);

    AdFormat format() const override { return format_; }
    const std::string& unitId() const override { return unitId_; }
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded_ && !destroyed_; }
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool destroyed() const { return destroyed_; }
    bool loading() const { return loading_; }
    // Banner: loaded and not hidden.
    bool bannerVisible() const { return format_ == AdFormat::Banner && IsLoaded() && !hidden_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

  private:
    friend class DesktopAdService;
    // Runs fn on this ad from the main-thread queue, unless it is destroyed by then.
    void Post(std::function<void(DesktopAd&)> fn);
    void FinishLoad(std::uint64_t generation);

    DesktopAdService* service_;  // cleared when the service goes
    AdFormat format_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool loading_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool showing_ = false;
    std::uint64_t loadGeneration_ = 0;  // a newer load makes an older one's answer stale
};

}  // namespace platform
