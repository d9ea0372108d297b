#pragma once
// One ad of the advertising service: a banner, an interstitial or a rewarded ad. The game
// creates it through AdService, attaches its handlers to events, then loads and shows it.
// Every event reaches the handlers on the main thread.

#include <string>

#include "platform/services/AdTypes.h"

namespace platform {

class Ad {
  public:
    AdEvents events;

    virtual ~Ad() = default;
    virtual AdFormat format() const = 0;
    virtual const std::string& unitId() const = 0;

    // Starts loading; ends in loaded or failedToLoad. Loading again replaces what was loaded.
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Interstitial and rewarded: covers the screen (opening, impression, paid... closed), or
    // failedToShow when not loaded. An ad is shown once; load a new one for the next show.
    // Banner: makes a hidden banner visible again.
    virtual void Show() = 0;
    // Banner only: hides it, keeping it loaded.
    virtual void Hide() = 0;
    // Frees the ad: no further events, never loaded again.
    virtual void Destroy() = 0;
};

}  // namespace platform
