#pragma once
// What an autoplay run reports: one record per finished friendly, written as JSON
//   {"seed": N, "matches": [{"home", "away", "home_id", "away_id", "score", "penalties",
//                            "goals", "halves", "frames", "game_seconds", "view", "stats",
//                            "motion", "difficulty"}, ...]}
// and, for a tournament, "tournament": {"mode", "team", "results", "tables", "bracket",
// "champion"} (AutoplayTournament); or as one line per match. A run stopped by SIGINT or
// SIGTERM adds "interrupted": true after "seed" and lists the matches finished before the
// signal. Scripts read these names: keep them. The
// same records give the same bytes, so two runs of one seed can be compared with a plain file
// compare.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/AutoplayMatchStats.h"
#include "app/AutoplayTournament.h"
#include "app/AutoplayView.h"

namespace football {

struct AutoplayGoal {
    int half = 1;
    std::string clock;  // "mm:ss" of the half's clock
    std::string side;   // "home" or "away"
    std::string scorer;
};

struct AutoplayMatch {
    std::string home, away;
    int homeId = 0, awayId = 0;
    int homeScore = 0, awayScore = 0;
    std::optional<std::pair<int, int>> penalties;  // home, away; none without a shoot-out
    std::vector<AutoplayGoal> goals;
    int halves = 0;            // halves in which play was under way
    std::int64_t frames = 0;   // frames from the kick-off button to the end of the match
    double gameSeconds = 0.0;  // game time over the same frames
    AutoplayView view;         // what the match camera showed of play
    AutoplayMatchStats play;   // "stats", "motion", "difficulty"
};

struct AutoplayReport {
    std::uint64_t seed = 1;
    std::vector<AutoplayMatch> matches;
    // With --mode cup|league: the tournament as stored at the end of the run.
    std::optional<AutoplayTournament> tournament;
    bool interrupted = false;  // stopped by a signal before the matches asked for were played

    std::string ToJson() const;
    // "match 1: Home 2-1 Away (pens 4-3), 2 halves, 14000 frames, 151.2 game s"
    static std::string Line(std::size_t number, const AutoplayMatch& m);
    // The report path that means standard output.
    static constexpr const char* kStandardOutput = "-";
    // Writes text to path through a temporary file of its own, so a failed write never leaves
    // half a report; a symbolic link's target is written, and a path that is a FIFO, a device or
    // a directory is refused. "-" writes to standard output. False with a message naming the
    // file on failure.
    static bool WriteFile(const std::string& path, const std::string& text, std::string& error);
    // Why a report could not be written to path, said before any match is played: empty when
    // path is "-", a regular file (or a link to one) or nothing yet.
    static std::string CheckTarget(const std::string& path);
};

}  // namespace football
