#pragma once
// Asks the advertising controller for a fresh interstitial and rewarded ad when its scene
// starts.

#include "platform/core/Component.h"

namespace football {

class AdsController;

class AdsLoad : public platform::ComponentOf<AdsLoad> {
  public:
    AdsController* adsController = nullptr;  // set in the scene

    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
