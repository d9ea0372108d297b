/*
 * Tallies events per side and settles at most one ball in flight. Shot and Pass record a kind and
 * a side; the next Save, Touch, Goal or BallDead clears that record, so one kick is credited at
 * most once. A new kick replaces an unsettled one.
 */
#include "match/MatchStats.h"

namespace football {

SideStats SideStats::operator-(const SideStats& earlier) const {
    SideStats d;
    d.shots = shots - earlier.shots;
    d.onTarget = onTarget - earlier.onTarget;
    d.goals = goals - earlier.goals;
    d.savesCaught = savesCaught - earlier.savesCaught;
    d.savesParried = savesParried - earlier.savesParried;
    d.passes = passes - earlier.passes;
    d.passesCompleted = passesCompleted - earlier.passesCompleted;
    d.tackles = tackles - earlier.tackles;
    d.possessionSeconds = possessionSeconds - earlier.possessionSeconds;
    return d;
}

void MatchStats::Shot(bool home) {
    ++Of(home).shots;
    inFlight_ = InFlight::Shot;
    inFlightHome_ = home;
}

void MatchStats::Pass(bool home) {
    ++Of(home).passes;
    inFlight_ = InFlight::Pass;
    inFlightHome_ = home;
}

void MatchStats::Tackle(bool home) {
    ++Of(home).tackles;
}

void MatchStats::Save(bool keeperHome, bool caught) {
    // Must run before the record is cleared below. A keeper stopping a team-mate's shot still gets
    // the save, but onTarget stays as it was.
    if (inFlight_ == InFlight::Shot && inFlightHome_ != keeperHome) ++Of(inFlightHome_).onTarget;
    if (caught)
        ++Of(keeperHome).savesCaught;
    else
        ++Of(keeperHome).savesParried;
    inFlight_ = InFlight::None;
}

void MatchStats::Touch(bool home) {
    if (inFlight_ == InFlight::Pass && inFlightHome_ == home) ++Of(home).passesCompleted;
    inFlight_ = InFlight::None;
}

void MatchStats::Goal(bool homeScored) {
    ++Of(homeScored).goals;
    // A goal from a pass, or from the other side's shot, raises goals without onTarget.
    if (inFlight_ == InFlight::Shot && inFlightHome_ == homeScored) ++Of(homeScored).onTarget;
    inFlight_ = InFlight::None;
}

void MatchStats::BallDead() {
    inFlight_ = InFlight::None;
}

void MatchStats::LiveTime(bool homeHasBall, double seconds) {
    Of(homeHasBall).possessionSeconds += seconds;
}

}  // namespace football
