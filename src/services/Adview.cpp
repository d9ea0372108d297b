#include "services/Adview.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "services/AdsController.h"
#include "services/AndroidReview.h"
#include "services/ReviewMemory.h"
#include "vocabulary/StoreKeys.h"

namespace football {

namespace {
constexpr int kLastAskingCount = 19;  // the call that finds 19 asks for the tenth and last time
}

bool Adview::AsksForReview(int countBefore) {
    return countBefore >= 1 && countBefore <= kLastAskingCount && countBefore % 2 == 1;
}

void Adview::Review() {
    auto& store = platform::PreferenceStore::Get();
    const int n = store.GetInt(keys::kPlayTime, 0);
    // A count at the top of the range stays there rather than wrapping to a negative one.
    playtime = n < std::numeric_limits<int>::max() ? n + 1 : n;
    // The player's own answer comes first: after a rating or "never" nothing is asked, and
    // "not now" skips a few chances.
    if (AsksForReview(n) && ReviewMemory::MayAsk()) {
        if (review)
            review->ReviewStart();
        else
            platform::DebugLog("Adview: no review component in the scene; no review asked");
    }
    store.SetInt(keys::kPlayTime, playtime);
    store.Save();
}

void Adview::PopupClosedMethod() {
    platform::DebugLog(kPopupClosed);
}

void Adview::RemapReferences(const platform::CloneMap& map) {
    map.Remap(review);
    map.Remap(adsController);
}

}  // namespace football
