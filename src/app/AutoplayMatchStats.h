#pragma once
// What the autoplay report says of one match beyond its score: each side's play (shots, saves,
// passes, tackles, possession) from the match controller's counts, and how steady the figures
// move: the run/idle clip switches of the footballers and of the referee per second of live
// play. The pilot feeds it every frame; it only reads the scene.

#include <cstdint>
#include <string>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "match/MatchStats.h"

namespace football {

class GameController;
class MatchController;

struct AutoplayMotion {
    double clipSwitchesPerSecond = 0.0;     // the busiest outfield footballer's
    double refereeSwitchesPerSecond = 0.0;  // the referee's
};

struct AutoplayMatchStats {
    SideStats home, away;
    double liveSeconds = 0.0;
    AutoplayMotion motion;
    std::string difficulty = "normal";
};

// The report's "stats" (per side "shots", "on_target", "goals", "saves_caught",
// "saves_parried", "passes", "passes_completed", "tackles", "possession" as a share of live
// time), "motion" ("clip_switches_per_s", "referee_switches_per_s") and "difficulty".
void WritePlayFields(nlohmann::ordered_json& match, const AutoplayMatchStats& s);

class AutoplayStatsCollector {
  public:
    // At the KICK OFF click's match: counts from here on belong to it.
    void Begin(const MatchController& mc);
    // Once a frame while the match runs.
    void Observe(const GameController& game, const MatchController& mc, double deltaSeconds);
    AutoplayMatchStats Finish(const MatchController& mc) const;

  private:
    struct ClipTrack {
        int lastRunning = -1;  // -1 unknown, 0 idle clip, 1 run clip
        int switches = 0;
    };
    // clip: the figure's current clip, empty when it has no animator.
    void Track(const std::string& clip, const std::string& runClip, const std::string& idleClip,
               ClipTrack& track);

    SideStats homeAtStart_, awayAtStart_;
    double liveSeconds_ = 0.0;
    std::unordered_map<const void*, ClipTrack> footballers_;
    ClipTrack referee_;
};

}  // namespace football
