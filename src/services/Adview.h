#pragma once
// The review prompt's counter: the game calls Review at the end of every half; every other call,
// up to the twentieth, asks the store's review service (through AndroidReview) to show its
// rating dialog. The count lives in the preference store under "PlayTime".

#include "platform/core/Component.h"

namespace football {

class AdsController;
class AndroidReview;

class Adview : public platform::ComponentOf<Adview> {
  public:
    static constexpr const char* kPopupClosed = "Popup Closed -> Resume Game";

    AndroidReview* review = nullptr;         // set in the scene
    AdsController* adsController = nullptr;  // set in the scene; nothing reads it
    int playtime = 0;                        // the count after the last Review

    // Counts one half played and asks for a review when the count before it was odd and
    // below 20.
    void Review();
    // Bound to a pop-up's closed event.
    void PopupClosedMethod();

    // Whether a Review call that finds this count asks for a review.
    static bool AsksForReview(int countBefore);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace football
