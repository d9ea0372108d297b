#pragma once
// The half-time and full-time card's own lines: each side's scorers with their minutes, a few
// figures of the match so far (shots, shots on target, possession), and at full time who won
// (after a shoot-out, by what shoot-out score). Filled each time the card opens, from the goals
// and the statistics the match controller keeps for the match under way.

#include <string>
#include <vector>

#include "match/MatchStats.h"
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
    // The figures as three columns: home values, captions, away values, one row per figure.
    platform::Text* homeFigures = nullptr;
    platform::Text* figureCaptions = nullptr;
    platform::Text* awayFigures = nullptr;

    static constexpr const char* kFigureCaptions = "Shots\nOn target\nPossession";
    struct FigureColumns {
        std::string home, away;
    };
    // Possession is each side's share of the live play, whole percents adding up to 100 ("-"
    // before any live play).
    static FigureColumns Figures(const SideStats& home, const SideStats& away);

    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // "Winner win", "Draw", or "Winner win 4-2 on penalties" (the level shoot-out's rule gives
    // it to the away side).
    static std::string Verdict(const std::string& home, int homeScore, int awayScore,
                               const std::string& away, bool shootOut, int homePens, int awayPens);
};

}  // namespace football
