#pragma once
// The store's in-app review service: first ask for the review information, then launch the
// review dialog with it. Each step answers later, on the main thread, with its result or an
// error code. Whether the dialog really appears, and what the user chose, the game never
// learns. A platform's service makes itself Current() while it lives; the game talks to it
// through a ReviewManager.

#include <memory>
#include <variant>

#include "platform/services/AsyncOperation.h"
#include "platform/services/ReviewErrorCode.h"
#include "platform/services/ReviewInfo.h"

namespace platform {

using ReviewInfoOperation = AsyncOperation<std::shared_ptr<ReviewInfo>, ReviewErrorCode>;
using ReviewLaunchOperation = AsyncOperation<std::monostate, ReviewErrorCode>;

class ReviewService {
  public:
    virtual ~ReviewService();
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    // The service of the run; null when there is none.
    static ReviewService* Current();

    virtual ReviewInfoOperation RequestReviewFlow() = 0;
    virtual ReviewLaunchOperation LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;

  protected:
    ReviewService();

  private:
    ReviewService* previous_ = nullptr;
};

}  // namespace platform
