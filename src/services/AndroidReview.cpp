#include "services/AndroidReview.h"

#include "platform/core/Log.h"
#include "services/ReviewMemory.h"

namespace football {

using platform::ReviewErrorCode;
using platform::Routine;

AndroidReview::AndroidReview() {
    RegisterRoutine<AndroidReview>(kRequestRoutine, &AndroidReview::requestFlowOperationRoutine);
    RegisterRoutine<AndroidReview>(kLaunchRoutine, &AndroidReview::launchFlowOperationRoutine);
}

// A copy starts without a client or information of its own.
AndroidReview::AndroidReview(const AndroidReview& other)
    : ComponentOf(other), errorMessage(other.errorMessage) {}

void AndroidReview::ReviewStart() {
    StartRoutine(kRequestRoutine);
}

Routine AndroidReview::requestFlowOperationRoutine() {
    platform::DebugLog(kRequestRoutine);
    IsTryingToAskForReview = true;
    _myReviewManager = std::make_unique<platform::ReviewManager>();
    const platform::ReviewInfoOperation request = _myReviewManager->RequestReviewFlow();
    const auto done = request.Done();
    co_await platform::WaitUntil(done);
    if (request.Error() != ReviewErrorCode::NoError) {
        errorMessage = platform::ToString(request.Error());
        platform::DebugLog(kInfoErrorPrefix + errorMessage);
        IsTryingToAskForReview = false;
        co_return;
    }
    _myPlayReviewInfo = request.GetResult();
    StartRoutine(kLaunchRoutine);
}

Routine AndroidReview::launchFlowOperationRoutine() {
    platform::DebugLog(kLaunchRoutine);
    // Nothing opens over a result card: the dialog waits until the player has left it.
    if (holdPrompt && holdPrompt()) {
        const std::function<bool()> clear = [this] { return !holdPrompt || !holdPrompt(); };
        co_await platform::WaitUntil(clear);
    }
    // A launch without a client of its own asks through a fresh one: it then fails for want of
    // information, which is logged like any other launch error.
    if (!_myReviewManager) _myReviewManager = std::make_unique<platform::ReviewManager>();
    const platform::ReviewLaunchOperation launch =
        _myReviewManager->LaunchReviewFlow(_myPlayReviewInfo);
    const auto done = launch.Done();
    co_await platform::WaitUntil(done);
    _myPlayReviewInfo.reset();
    if (launch.Error() != ReviewErrorCode::NoError) {
        errorMessage = platform::ToString(launch.Error());
        platform::DebugLog(kLaunchErrorPrefix + errorMessage);
        IsTryingToAskForReview = false;
        co_return;
    }
    ReviewMemory::Record(launch.GetResult());
    co_await platform::NextFrame();
    IsTryingToAskForReview = false;
}

}  // namespace football
