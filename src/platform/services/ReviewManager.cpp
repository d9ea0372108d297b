#include "platform/services/ReviewManager.h"

namespace platform {

// The service the client was made with may have gone since: ask for the current one.
ReviewInfoOperation ReviewManager::RequestReviewFlow() {
    if (service_ && service_ == ReviewService::Current()) return service_->RequestReviewFlow();
    ReviewInfoOperation op;
    op.Fail(ReviewErrorCode::ServiceUnavailable);
    return op;
}

ReviewLaunchOperation ReviewManager::LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) {
    if (service_ && service_ == ReviewService::Current())
        return service_->LaunchReviewFlow(std::move(info));
    ReviewLaunchOperation op;
    op.Fail(ReviewErrorCode::ServiceUnavailable);
    return op;
}

}  // namespace platform
