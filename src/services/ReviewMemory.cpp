/*
 * Decides from two kept settings whether the review prompt may appear. Record writes either a
 * final answer or a wait; MayAsk checks the answer first, then the wait.
 */
#include "services/ReviewMemory.h"

#include "platform/core/Log.h"
#include "ui/GameSettings.h"

namespace football {

namespace {
// These numbers are kept in the settings, so changing them would alter the meaning of answers
// already saved.
constexpr int kNoAnswer = 0;
constexpr int kRated = 1;
constexpr int kNever = 2;
}  // namespace

bool ReviewMemory::Answered() {
    return GameSettings::Get().Kept(kAnswerKey, kNoAnswer) != kNoAnswer;
}

// Call it once per real chance, since a call during a wait uses up one skip.
bool ReviewMemory::MayAsk() {
    if (Answered()) {
        platform::DebugLog("review: the player has answered; not asked again");
        return false;
    }
    GameSettings& settings = GameSettings::Get();
    const int wait = settings.Kept(kWaitKey, 0);
    // After "not now" the wait is 3: three calls return false, leaving 2, 1 and 0, and the fourth
    // returns true.
    if (wait > 0) {
        settings.Keep(kWaitKey, wait - 1);
        platform::DebugLog("review: put off by the player; " + std::to_string(wait - 1) +
                           " more matches to wait");
        return false;
    }
    return true;
}

void ReviewMemory::Record(platform::ReviewOutcome outcome) {
    GameSettings& settings = GameSettings::Get();
    switch (outcome) {
        case platform::ReviewOutcome::Rated:
            settings.Keep(kAnswerKey, kRated);
            break;
        case platform::ReviewOutcome::Never:
            settings.Keep(kAnswerKey, kNever);
            break;
        case platform::ReviewOutcome::NotNow:
            settings.Keep(kWaitKey, kNotNowMatches);
            break;
        case platform::ReviewOutcome::Unknown:
            break;  // a store keeps its own quota
    }
}

}  // namespace football
