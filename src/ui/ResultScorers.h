#pragma once
// The half-time and full-time card's own lines: each side's scorers with their minutes, and at
// full time who won (after a shoot-out, by what shoot-out score). Filled each time the card
// opens, from the goals the match controller recorded in the match under way.

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

namespace football {

class ResultScorers : public platform::ComponentOf<ResultScorers> {
  public:
    platform::Text* home = nullptr;
    platform::Text* away = nullptr;
    platform::Text* verdict = nullptr;  // empty at half time

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // "Winner win", "Draw", or "Winner win 4-2 on penalties" (the level shoot-out's rule gives
    // it to the away side).
    static std::string Verdict(const std::string& home, int homeScore, int awayScore,
                               const std::string& away, bool shootOut, int homePens, int awayPens);
};

}  // namespace football
