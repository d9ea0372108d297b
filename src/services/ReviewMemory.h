#pragma once
// What the player answered the review prompt, kept between runs (in the settings file: the
// preference store is emptied whenever the game scene loads). Once he has rated the game or
// chosen "never" the prompt never returns; "not now" skips the next few chances to ask (one a
// match).

#include "platform/services/ReviewService.h"

namespace football {

class ReviewMemory {
  public:
    static constexpr const char* kAnswerKey = "reviewAnswer";       // 0 none, 1 rated, 2 never
    static constexpr const char* kWaitKey = "reviewMatchesToWait";  // chances left to skip
    static constexpr int kNotNowMatches = 3;

    // Whether a chance to ask may be taken; a skipped chance counts down the wait.
    static bool MayAsk();
    // The dialog's answer, as the service reports it.
    static void Record(platform::ReviewOutcome outcome);
    // The player has rated the game or asked never to be asked.
    static bool Answered();
};

}  // namespace football
