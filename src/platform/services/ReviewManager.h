#pragma once
// The game's client of the review service, made afresh for each exchange. Without a service
// every step fails at once with ServiceUnavailable, so the game's exchange simply ends.

#include <memory>

#include "platform/services/ReviewService.h"

namespace platform {

class ReviewManager {
  public:
    ReviewManager() : service_(ReviewService::Current()) {}

    ReviewInfoOperation RequestReviewFlow();
    ReviewLaunchOperation LaunchReviewFlow(std::shared_ptr<ReviewInfo> info);

  private:
    ReviewService* service_;
};

}  // namespace platform
