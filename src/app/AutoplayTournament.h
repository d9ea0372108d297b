#pragma once
// Autoplay of a whole cup or league through the real screens: the navigator picks the next
// button of the tournament's menus and views (mode screen, CONTINUE or NEW TOURNAMENT, the team
// choice, the fixtures tab once a round, PLAY MATCH, the pre-match screen's PLAY, the knocked-out
// notice) for the pilot to press, and the report's "tournament" object is collected from the
// stored results at the end.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class SceneObject;
}

namespace football {

class GameController;
class GUIManager;

// The report's "tournament" object.
struct AutoplayTournament {
    struct Result {
        int match = -1;  // cup: match number 0 to 63
        int round = -1;  // league: round 0 to 18 and index 0 to 9
        int index = -1;
        int homeId = 0, awayId = 0;
        int homeScore = 0, awayScore = 0;
        std::optional<std::pair<int, int>> penalties;
        bool played = false;  // the user's own match
    };
    struct Row {
        int id = 0;
        std::string name;
        int p = 0, w = 0, d = 0, l = 0, gf = 0, ga = 0, gd = 0, pts = 0;
    };
    std::string mode;  // "cup" or "league"
    int team = 0;      // the user's team id
    std::vector<Result> results;
    std::vector<std::vector<Row>> tables;      // eight groups, or the one league table
    std::vector<std::pair<int, int>> bracket;  // 16 slots (matches 48 to 63); cup only
    std::optional<std::pair<int, std::string>> champion;

    // Everything the store holds now, as the game's rules read it.
    static AutoplayTournament Collect(const GameController& game);
    nlohmann::ordered_json ToJson() const;
};

class TournamentNavigator {
  public:
    // `stopAfter`: quit after that many of the user's matches (-1: play to the end).
    TournamentNavigator(bool cup, int stopAfter);

    // The button to press next on the open screens, or null while there is nothing to press.
    // `startsMatch` is set when pressing it kicks a match off.
    platform::SceneObject* Next(GameController& game, GUIManager& gui, bool& startsMatch);
    // The pilot pressed the button Next gave.
    void Pressed(const platform::SceneObject* button) {
        if (button && button == endButton_) endPressed_ = true;
    }
    // One of the user's matches has finished and its round is stored.
    void MatchFinished() { ++matchesPlayed_; }

    bool done() const { return done_; }
    // True when the run ended at --stop-after with the tournament still going.
    bool stopped() const { return stopped_; }
    const std::string& mode() const { return mode_; }

  private:
    bool cup_;
    std::string mode_;
    int stopAfter_;
    int matchesPlayed_ = 0;
    bool teamChosen_ = false;
    int team_ = -1;
    const platform::SceneObject* endButton_ = nullptr;  // PLAY MATCH once the end has come
    bool endPressed_ = false;
    bool sawViewHidden_ = false;
    int endWaitFrames_ = 0;
    int fixturesSeenRound_ = -1;  // the round whose fixtures page was last looked at
    bool done_ = false;
    bool stopped_ = false;
};

}  // namespace football
