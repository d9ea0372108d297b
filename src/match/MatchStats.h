#pragma once
// Running counts of what each side did in the match scene's play: shots and where they ended,
// saves, passes and whether they arrived, tackles and time on the ball. The footballers report
// kicks and touches as they make them; nothing here changes play. Counts grow over the life of
// the scene, so a reader takes the difference between two moments for one match.

#include <array>

namespace football {

struct SideStats {
    int shots = 0;
    int onTarget = 0;  // scored, or saved by the keeper before anyone else touched it
    int goals = 0;
    int savesCaught = 0;
    int savesParried = 0;
    int passes = 0;
    int passesCompleted = 0;  // the next touch was a team-mate's
    int tackles = 0;
    double possessionSeconds = 0.0;  // live play with the side named as having the ball

    SideStats operator-(const SideStats& earlier) const;
};

class MatchStats {
  public:
    static constexpr int kHome = 0;
    static constexpr int kAway = 1;

    // --- Reported by the footballers ---
    void Shot(bool home);
    void Pass(bool home);
    void Tackle(bool home);
    // A keeper of `keeperHome` caught (or parried) a ball the other side played.
    void Save(bool keeperHome, bool caught);
    // An outfield touch or a keeper's contact by a footballer of `home`: settles the pass or
    // shot in flight.
    void Touch(bool home);
    void Goal(bool homeScored);
    // The ball went out of play or a half ended: whatever was in flight led nowhere.
    void BallDead();
    // Live play time, credited to the side named as having the ball.
    void LiveTime(bool homeHasBall, double seconds);

    const SideStats& Side(bool home) const { return sides_[home ? kHome : kAway]; }
    // A match starts: what a side did in it is counted from here on.
    void NewMatch() { atMatchStart_ = sides_; }
    SideStats ThisMatch(bool home) const {
        return Side(home) - atMatchStart_[home ? kHome : kAway];
    }

  private:
    enum class InFlight { None, Pass, Shot };
    SideStats& Of(bool home) { return sides_[home ? kHome : kAway]; }

    std::array<SideStats, 2> sides_{};
    std::array<SideStats, 2> atMatchStart_{};
    InFlight inFlight_ = InFlight::None;
    bool inFlightHome_ = false;
};

}  // namespace football
