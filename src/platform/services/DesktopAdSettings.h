#pragma once
// How the desktop advertising service behaves: its delays, its failures and what its test ads
// pay and reward. Tests and headless runs change these to walk every path of the game.

#include <cstdint>
#include <string>

#include "platform/services/AdTypes.h"

namespace platform {

struct DesktopAdSettings {
    double initDelaySeconds = 0.1;  // real seconds until Initialize completes
    double loadDelaySeconds = 0.5;  // real seconds until a load ends
    bool failLoads = false;         // every load ends in failedToLoad
    std::string loadErrorMessage = "No fill.";
    bool failShows = false;  // every show of a loaded ad ends in failedToShow
    std::string showErrorMessage = "The ad could not be shown.";
    std::string paidCurrency = "USD";
    std::int64_t paidValue = 1250;  // micro-units per impression
    Reward reward{"coins", 10.0};
    double rewardAfterSeconds = 2.0;  // a rewarded ad left open this long earns its reward
    double autoCloseSeconds = 0.0;    // above 0: full-screen ads close by themselves

    // The desktop game's default: no ads at all. Every load answers "No fill." on the next
    // frames, so nothing is ever shown and the game never waits for an ad.
    static DesktopAdSettings NoFill() {
        DesktopAdSettings s;
        s.initDelaySeconds = 0.0;
        s.loadDelaySeconds = 0.0;
        s.failLoads = true;
        s.loadErrorMessage = "No fill.";
        return s;
    }
};

}  // namespace platform
