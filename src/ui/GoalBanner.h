#pragma once
// The goal banner (panel 18): "GOAL!", the scorer with the minute, and the new score. It fills
// itself from the last goal the match controller recorded each time the panel opens.

#include <string>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace football {

class GoalBanner : public platform::ComponentOf<GoalBanner> {
  public:
    platform::Text* heading = nullptr;
    platform::Text* scorer = nullptr;
    platform::Text* score = nullptr;

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The minute of the match a goal was scored in, as a score board would give it: the clock's
    // "mm:ss" of the half, counted from 1, the second half from 46 ("0:05" -> 1, "44:50" -> 45).
    static int GoalMinute(int half, const std::string& clock);
    // "Name 23'", with "(own goal)" when the scorer's side conceded.
    static std::string ScorerLine(const std::string& name, int minute, bool ownGoal);
    // "Home 1 - 0 Away"
    static std::string ScoreLine(const std::string& home, int homeScore, int awayScore,
                                 const std::string& away);
};

}  // namespace football
