#pragma once
// How a step of the in-app review exchange ended; every code has a name for the log.

namespace platform {

enum class ReviewErrorCode {
    NoError,
    ServiceUnavailable,  // no review service on this platform or run
    RequestFailed,       // the review information could not be had (network, quota...)
    InvalidReviewInfo,   // a launch without information, or with information already used
    LaunchFailed,        // the review dialog could not be started
};

const char* ToString(ReviewErrorCode code);

}  // namespace platform
