#pragma once
// How the desktop review service behaves; tests and headless runs change these.

#include "platform/services/ReviewErrorCode.h"

namespace platform {

struct DesktopReviewSettings {
    double requestDelaySeconds = 0.2;  // real seconds until the review information arrives
    double launchDelaySeconds = 0.2;   // real seconds until the dialog opens
    ReviewErrorCode requestError = ReviewErrorCode::NoError;  // the request ends with this
    ReviewErrorCode launchError = ReviewErrorCode::NoError;   // the launch ends with this
    // False stands for the store deciding not to show it (a quota): the launch still succeeds.
    bool showDialog = true;
    double autoCloseSeconds = 0.0;  // above 0: the dialog is dismissed by itself (autoplay)
};

}  // namespace platform
