#pragma once
// What the first step of the review exchange hands to the second. Good for one launch only.

#include <cstdint>

namespace platform {

struct ReviewInfo {
    std::uint64_t id = 0;
    bool used = false;  // set by the launch that consumed it
};

}  // namespace platform
