/*
 * Gathers one match's play figures and run/idle clip switches, and writes them into the report's
 * JSON. Begin notes the controller's counts at the start and clears the rest, Observe adds live
 * time and switches frame by frame, and Finish subtracts the starting counts and turns the
 * switches into rates. One collector can serve match after match, provided Begin comes before
 * each.
 */
#include "app/AutoplayMatchStats.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/GameController.h"
#include "match/MatchController.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneObject.h"
#include "players/PlayerController.h"
#include "vocabulary/AnimationNames.h"

namespace football {

namespace {
// Rates and shares to a thousandth: enough for a reader, and free of float noise in the text.
double Thousandths(double v) {
    // For example 0.12345 becomes 123.45, rounds to 123 and comes back as 0.123.
    return std::round(v * 1000.0) / 1000.0;
}
nlohmann::ordered_json SideJson(const SideStats& s, double liveSeconds) {
    nlohmann::ordered_json j;
    j["shots"] = s.shots;
    j["on_target"] = s.onTarget;
    j["goals"] = s.goals;
    j["saves_caught"] = s.savesCaught;
    j["saves_parried"] = s.savesParried;
    j["passes"] = s.passes;
    j["passes_completed"] = s.passesCompleted;
    j["tackles"] = s.tackles;
    // A match with no live time reports 0, which avoids dividing by zero.
    j["possession"] = Thousandths(liveSeconds > 0.0 ? s.possessionSeconds / liveSeconds : 0.0);
    return j;
}
// Stoppages and shoot-outs do not count, so time and clip switches are both measured over open
// play only.
bool LivePlay(const MatchController& mc) {
    return mc.PlayingMatch && !mc.IsBallExit && !mc.IsGoalScored && !mc.IsPenaltyShooting;
}
}  // namespace

void AutoplayStatsCollector::Begin(const MatchController& mc) {
    homeAtStart_ = mc.Stats.Side(true);
    awayAtStart_ = mc.Stats.Side(false);
    liveSeconds_ = 0.0;
    footballers_.clear();
    referee_ = {};
}

void AutoplayStatsCollector::Track(const std::string& clip, const std::string& runClip,
                                   const std::string& idleClip, ClipTrack& track) {
    const int running = clip == runClip ? 1 : clip == idleClip ? 0 : -1;
    // Other clips (kicks, falls) stand between; only run against idle counts.
    if (running < 0) return;
    // The first clip seen only sets the state. Run, kick, run counts nothing, while run, kick,
    // idle counts one switch.
    if (track.lastRunning >= 0 && running != track.lastRunning) ++track.switches;
    track.lastRunning = running;
}

void AutoplayStatsCollector::Observe(const GameController& game, const MatchController& mc,
                                     double deltaSeconds) {
    if (!LivePlay(mc)) return;
    liveSeconds_ += deltaSeconds;
    for (bool home : {true, false})
        for (const PlayerController* p : mc.Squad(home)) {
            // Empty places and goalkeepers are skipped. A footballer seen for the first time gets
            // a new track from the map.
            if (!p || p->IsGoalkeeper) continue;
            // The controller keeps its figure's animator: no search of the figure each frame.
            Track(p->CurrentClipName(), anim::kClipRun, anim::kClipIdle, footballers_[p]);
        }
    if (game.RefereeParent)
        if (const auto* animator = game.RefereeParent->GetComponentInChildren<platform::Animator>())
            Track(animator->CurrentClipName(), anim::kClipRefereeRun, anim::kClipRefereeIdle,
                  referee_);
}

AutoplayMatchStats AutoplayStatsCollector::Finish(const MatchController& mc) const {
    AutoplayMatchStats s;
    // Only the difference belongs to this match: 7 shots now and 4 at the start make 3.
    s.home = mc.Stats.Side(true) - homeAtStart_;
    s.away = mc.Stats.Side(false) - awayAtStart_;
    s.liveSeconds = liveSeconds_;
    s.difficulty = std::string(DifficultyName(mc.difficulty));
    if (liveSeconds_ > 0.0) {
        int most = 0;
        // The highest count is reported, not the average: 30 switches in 60 live seconds give 0.5.
        for (const auto& [who, track] : footballers_) most = std::max(most, track.switches);
        s.motion.clipSwitchesPerSecond = most / liveSeconds_;
        s.motion.refereeSwitchesPerSecond = referee_.switches / liveSeconds_;
    }
    return s;
}

void WritePlayFields(nlohmann::ordered_json& match, const AutoplayMatchStats& s) {
    match["stats"]["home"] = SideJson(s.home, s.liveSeconds);
    match["stats"]["away"] = SideJson(s.away, s.liveSeconds);
    match["motion"]["clip_switches_per_s"] = Thousandths(s.motion.clipSwitchesPerSecond);
    match["motion"]["referee_switches_per_s"] = Thousandths(s.motion.refereeSwitchesPerSecond);
    match["difficulty"] = s.difficulty;
}

}  // namespace football
