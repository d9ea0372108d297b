/*
 * Drives the controller's two full-screen requests once at scene start; with a service present,
 * each replaces the ad already held. Without a controller it only logs.
 */
#include "services/AdsLoad.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "services/AdsController.h"

namespace football {

void AdsLoad::Start() {
    if (!adsController) {
        platform::DebugLog("AdsLoad: no advertising controller in the scene; no ads requested");
        return;
    }
    adsController->RequestInterstitial();
    adsController->RequestRewardBasedVideo();
}

void AdsLoad::RemapReferences(const platform::CloneMap& map) {
    map.Remap(adsController);
}

}  // namespace football
