#pragma once
// The store's in-app review service: first ask for the review information, then launch the
// review dialog with it. Each step answers later, on the main thread, with its result or an
// error code. Whether the dialog really appears, and what the user chose, a store never tells;
// a service that knows (the desktop's own dialog) reports the choice in the launch's result. A
// platform's service makes itself Current() while it lives; the game talks to it through a
// ReviewManager.

#include <memory>

#include "platform/services/AsyncOperation.h"
#include "platform/services/ReviewErrorCode.h"
#include "platform/services/ReviewInfo.h"

namespace platform {

using ReviewInfoOperation = AsyncOperation<std::shared_ptr<ReviewInfo>, ReviewErrorCode>;
// What the user did with the dialog, when the service can say.
enum class ReviewOutcome {
    Unknown,  // a store's dialog: it never says (the store keeps its own quota)
    Rated,    // gave a rating
    NotNow,   // put it off
    Never,    // asked not to be asked again
};
using ReviewLaunchOperation = AsyncOperation<ReviewOutcome, ReviewErrorCode>;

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
