#pragma once
// The two-step exchange with the store's in-app review service: ask for the review
// information, then launch the rating dialog with it. Whether the dialog really shows is the
// service's decision; the game never learns what the user chose, and play goes on meanwhile.
// Errors are logged and end the exchange; nothing is retried.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/services/ReviewInfo.h"
#include "platform/services/ReviewManager.h"

namespace football {

class AndroidReview : public platform::ComponentOf<AndroidReview> {
  public:
    static constexpr const char* kRequestRoutine = "requestFlowOperationRoutine";
    static constexpr const char* kLaunchRoutine = "launchFlowOperationRoutine";
    static constexpr const char* kInfoErrorPrefix = "review info error: ";
    static constexpr const char* kLaunchErrorPrefix = "review launch error: ";

    AndroidReview();
    AndroidReview(const AndroidReview& other);

    std::unique_ptr<platform::ReviewManager> _myReviewManager;  // made anew for each exchange
    std::shared_ptr<platform::ReviewInfo> _myPlayReviewInfo;    // good for one launch
    std::string errorMessage;             // the last step's error name; nothing reads it
    bool IsTryingToAskForReview = false;  // an exchange is under way; nothing reads it
    // While it holds, the dialog waits to open (a result card or a shoot-out is on screen).
    std::function<bool()> holdPrompt;

    // Starts one exchange.
    void ReviewStart();

    platform::Routine requestFlowOperationRoutine();
    platform::Routine launchFlowOperationRoutine();
};

}  // namespace football
