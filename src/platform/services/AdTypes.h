#pragma once
// The plain values that pass between the game and the advertising service.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

// Whether the requests are to be treated as directed at children.
enum class ChildDirectedTreatment { Unspecified, True, False };

struct RequestConfiguration {
    ChildDirectedTreatment tagForChildDirectedTreatment = ChildDirectedTreatment::Unspecified;
};

// The app going to the background or coming back, as the service notifies it.
enum class AppState { Foreground, Background };
const char* ToString(AppState state);

struct InitializationStatus {
    bool ready = true;
    std::string adapter;  // the service behind the interface
};

// One load request; built afresh for every load.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdError {
    int code = 0;
    std::string message;
};

// What an impression earned: value in micro-units of the currency.
struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// Standard banner: 320 x 50 layout pixels.
struct AdSize {
    int width = 320;
    int height = 50;
};

enum class AdPosition { Top, Bottom };

// The handlers the game attaches to one ad. All run on the main thread; an empty one is
// skipped. userEarnedReward comes only from rewarded ads.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void()> impressionRecorded;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const AdValue&)> paid;
    std::function<void(const Reward&)> userEarnedReward;
};

}  // namespace platform
