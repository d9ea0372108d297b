/*
 * Holds the pointer behind Current() and the names of the error codes. A new service takes over as
 * current and remembers the one before it, which returns when the newer one is destroyed.
 */
#include "platform/services/ReviewService.h"

namespace platform {
namespace {
ReviewService* g_current = nullptr;
}

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::RequestFailed:
            return "RequestFailed";
        case ReviewErrorCode::InvalidReviewInfo:
            return "InvalidReviewInfo";
        case ReviewErrorCode::LaunchFailed:
            return "LaunchFailed";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Unknown";
}

ReviewService::ReviewService() : previous_(g_current) {
    g_current = this;
}

ReviewService::~ReviewService() {
    if (g_current == this) g_current = previous_;
}

ReviewService* ReviewService::Current() {
    return g_current;
}

}  // namespace platform
