// MatchController: the selection queries (who is nearest the ball, who is freest, who lies along
// an aiming direction) and the distance pass that keeps every footballer's opponent and goal
// distances fresh. Every ranking sort is stable: equal keys keep squad order.
#include <algorithm>
#include <array>
#include <optional>

#include "match/MatchController.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "players/PlayerController.h"
#include "vocabulary/RoutineNames.h"
#include "vocabulary/SceneLayers.h"

namespace football {

using platform::Vec3;

namespace {

// Index 0 is the goalkeeper, so the loops that start here leave him out; MinorAnglePlayer starts
// at 0 and can pick him.
constexpr int kFirstOutfieldIndex = 1;
constexpr int kLastSquadIndex = 10;
constexpr int kSelectionFallbackFirst = 2;
constexpr int kSelectionFallbackSecond = 3;
constexpr int kSecondClosestFallback = 3;
constexpr float kClosestLookAhead = 0.01f;
constexpr float kSecondClosestLookAhead = 0.1f;
constexpr float kGoalSideTolerance = 5.0f;
constexpr int kFirstPassCandidate = 5;
constexpr float kMaxPassDistance = 50.0f;
constexpr float kMinPassDistance = 5.0f;
constexpr float kPassGoalwardMarginPercent = 30.0f;
constexpr float kLaneBlockDistance = 50.0f;
constexpr float kAimStartAngle = 30.0f;
constexpr float kAimAngleWindow = 15.0f;
constexpr float kAimStartDistance = 80.0f;
constexpr float kMarkingSearchRadius = 100.0f;
constexpr float kMarkingMarginPercent = 4.0f;
constexpr float kMarkingMarginUnits = 4.0f;

// A squad's candidates (at most one per squad index, plus two fallbacks), kept on the stack:
// the footballers' timers rank their squads several hundred times a second.
class Ranking {
  public:
    using Entry = MatchController::playerDistance;
    // An entry beyond the capacity is dropped without a word, so a new caller that adds more than
    // the array holds would lose its last candidates.
    void push_back(const Entry& e) {
        if (size_ < entries_.size()) entries_[size_++] = e;
    }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Neither this nor the index operator checks the size: on an empty list they give a default
    // entry, not an error, so callers test empty() or size() first.
    const Entry& front() const { return entries_[0]; }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    // Stable: equal keys keep their order, so the result is the one stable_sort gives.
    template <class Less>
    void StableSort(Less less) {
        // Insertion sort: each entry moves left only past entries it is strictly less than.
        // Passing a comparison that is true for equal keys would break the stability the queries
        // rely on.
        for (std::size_t i = 1; i < size_; ++i) {
            const Entry x = entries_[i];
            std::size_t j = i;
            for (; j > 0 && less(x, entries_[j - 1]); --j) entries_[j] = entries_[j - 1];
            entries_[j] = x;
        }
    }

    // Where StableSort by ascending distance would put its first two entries, without sorting:
    // the smallest keys, the earlier entry first among equal ones. Only for keys that are all
    // numbers, which order strictly; false when one is NaN.
    bool SmallestTwo(std::size_t& first, std::size_t& second) const {
        // size_ stands for "none found yet", as no entry has that index. With one entry, second
        // still holds it on return, so it must not be used as an index then.
        first = second = size_;
        for (std::size_t i = 0; i < size_; ++i) {
            const float d = entries_[i].distance;
            // Only NaN differs from itself. NaN compares false with everything, so the scan could
            // disagree with the sort; giving up lets the caller sort instead.
            if (d != d) return false;
            // Strict comparisons keep the earlier of two equal keys ahead. For distances 7, 4, 4
            // the scan goes from first = 0 to first = 1, second = 0, and then to second = 2, the
            // same order the stable sort gives.
            if (first == size_ || d < entries_[first].distance) {
                second = first;
                first = i;
            } else if (second == size_ || d < entries_[second].distance) {
                second = i;
            }
        }
        return true;
    }

  private:
    // Indices 0 to 10 make 11 places and the two fallbacks bring it to 13, hence the + 3.
    std::array<Entry, kLastSquadIndex + 3> entries_{};
    std::size_t size_ = 0;
};

void SortAscending(Ranking& list) {
    list.StableSort([](const auto& a, const auto& b) { return a.distance < b.distance; });
}

// The entry at rank 0 or 1 of the list as SortAscending leaves it (the list holds more than
// rank entries). The nearest-footballer queries want only these, several hundred times a second.
const Ranking::Entry& AscendingAt(Ranking& list, std::size_t rank) {
    std::size_t first = 0, second = 0;
    if (list.SmallestTwo(first, second)) return list[rank == 0 ? first : second];
    SortAscending(list);
    return list[rank];
}

void SortDescending(Ranking& list) {
    list.StableSort([](const auto& a, const auto& b) { return a.distance > b.distance; });
}

Vec3 PositionOf(const PlayerController* p) {
    return p->object()->position();
}

// The size becomes an int before 1 is taken off: an empty squad then gives -1 and the loops do not
// run, where unsigned arithmetic would wrap round to a huge index.
int LastIndex(const std::vector<PlayerController*>& squad) {
    return std::min(kLastSquadIndex, static_cast<int>(squad.size()) - 1);
}

}  // namespace

// The lead grows with the square of the speed, because the velocity is scaled by its own length.
// At speed 10, k = 0.01 looks 1 unit ahead and k = 0.1 looks 10 units ahead; a ball at rest is
// predicted where it lies.
Vec3 MatchController::PredictedBallPosition(float k) const {
    const Vec3 v = BallVelocity();
    return BallPosition() + v * (platform::Length(v) * k);
}

void MatchController::UpdateSelectedPlayer(bool changePlayer) {
    const std::vector<PlayerController*>& squad = Squad(IsPlayerHome);
    // While defending, both distances compared in the loop run to the goal the user's side
    // defends. They are the values stored by UpdateClosestOpponentPass, so they can lag a little
    // behind the positions.
    const bool defending = IsUserSideDefending();
    const Vec3 ball = BallPosition();
    Ranking list;
    for (int i = kFirstOutfieldIndex; i <= LastIndex(squad); ++i) {
        PlayerController* c = squad[i];
        if (!c) continue;
        // Only footballers goal-side of the carrier can win the ball back.
        if (defending && LastPlayerTouch &&
            !(c->DistanceFromDefenseGoal < LastPlayerTouch->DistanceFromGoal))
            continue;
        list.push_back({i, platform::Distance(ball, PositionOf(c))});
    }
    SortAscending(list);
    if (list.size() <= 1) {
        // Appended after the sort and not sorted again: a single real candidate stays in front,
        // and with none index 2 comes before index 3 even if 3 is nearer. The goal-side test does
        // not apply to them.
        for (int fallback : {kSelectionFallbackFirst, kSelectionFallbackSecond})
            if (PlayerController* c = SquadPlayer(IsPlayerHome, fallback))
                list.push_back({fallback, platform::Distance(ball, PositionOf(c))});
    }
    if (list.empty()) {
        platform::DebugLog("UpdateSelectedPlayer: the user's squad has no outfield footballer");
        return;
    }
    std::size_t chosen = 0;
    // A change request must not land on the footballer already selected. If the nearest is
    // selected the second is taken; if someone else is nearest, he is the change.
    if (changePlayer && list.size() > 1 && squad[list[0].playerID]->SelectedPlayer) chosen = 1;
    SelectPlayer(list[chosen].playerID);
}

PlayerController* MatchController::ClosestPlayerFromBall(bool homeTeam, bool tolerance) {
    const std::vector<PlayerController*>& squad = Squad(homeTeam);
    const Vec3 predicted = PredictedBallPosition(kClosestLookAhead);
    // The tolerance lets in footballers slightly behind the carrier. With the carrier 30 from the
    // goal, one at 33 counts as goal-side with it (33 < 35) but not without it.
    const float t = tolerance ? kGoalSideTolerance : 0.0f;
    const bool hasBall = IsHomeBall == homeTeam;
    // Two lists, so that a goal-side footballer wins over a nearer one who is not. The second list
    // matters only when the first is empty, and null comes back only when the squad has no
    // outfield footballer.
    Ranking main, fallback;
    for (int i = kFirstOutfieldIndex; i <= LastIndex(squad); ++i) {
        PlayerController* c = squad[i];
        if (!c) continue;
        const playerDistance entry{i, platform::Distance(predicted, PositionOf(c))};
        const bool goalSide =
            !LastPlayerTouch || c->DistanceFromDefenseGoal < t + LastPlayerTouch->DistanceFromGoal;
        if (hasBall || goalSide)
            main.push_back(entry);
        else
            fallback.push_back(entry);
    }
    if (!main.empty()) return squad[AscendingAt(main, 0).playerID];
    if (!fallback.empty()) return squad[AscendingAt(fallback, 0).playerID];
    return nullptr;
}

PlayerController* MatchController::SecondClosestPlayerFromBall(bool homeTeam) {
    const std::vector<PlayerController*>& squad = Squad(homeTeam);
    const Vec3 predicted = PredictedBallPosition(kSecondClosestLookAhead);
    const bool hasBall = IsHomeBall == homeTeam;
    // Until somebody has touched the ball the halfway line, x = 0, stands in for the carrier. The
    // home squad's own goal lies towards lower x.
    const float carrierX = LastPlayerTouch ? PositionOf(LastPlayerTouch).x : 0.0f;
    Ranking list;
    for (int i = kFirstOutfieldIndex; i <= LastIndex(squad); ++i) {
        PlayerController* c = squad[i];
        if (!c) continue;
        if (!hasBall) {
            // Behind the carrier along the pitch, towards the squad's own goal.
            const float x = PositionOf(c).x;
            if (homeTeam ? !(x < carrierX) : !(x > carrierX)) continue;
        }
        list.push_back({i, platform::Distance(predicted, PositionOf(c))});
    }
    if (list.size() >= 2) return squad[AscendingAt(list, 1).playerID];
    // With fewer than two candidates there is no second, so a fixed squad index answers instead,
    // without the position test.
    return SquadPlayer(homeTeam, kSecondClosestFallback);
}

PlayerController* MatchController::FreestPlayerFromOpponents(bool homeTeam,
                                                             PlayerController* thisPlayer,
                                                             bool returnSecond) {
    if (!thisPlayer) return nullptr;
    const std::vector<PlayerController*>& squad = Squad(homeTeam);
    const Vec3 from = PositionOf(thisPlayer);
    const int blockLayer = homeTeam ? layers::kHomePassBlocker : layers::kAwayPassBlocker;
    Ranking list;
    for (int i = kFirstPassCandidate; i <= LastIndex(squad); ++i) {
        PlayerController* c = squad[i];
        if (!c) continue;
        // The passer skips the distance and lane tests and competes on his own ClosestOpponent. If
        // he is the freest he is returned himself, which means no team-mate is better placed.
        if (c != thisPlayer) {
            const Vec3 to = PositionOf(c);
            const float d = platform::Distance(from, to);
            if (d > kMaxPassDistance) continue;
            // A team-mate may be farther from the goal than the passer, but not by much: 70% of
            // his distance must not exceed the passer's. With the passer at 35, one at 45 stays
            // (31.5) and one at 60 is out (42).
            if (c->DistanceFromGoal - c->DistanceFromGoal * kPassGoalwardMarginPercent / 100.0f >
                thisPlayer->DistanceFromGoal)
                continue;
            if (d < kMinPassDistance) continue;
            // The ray comes last so that it is cast only for team-mates who passed the cheaper
            // tests. A hit rules one out only if it is on this squad's blocker layer and nearer
            // than 50 units; any other hit leaves the lane open.
            const std::optional<platform::RaycastHit> hit =
                platform::Physics::Raycast(from, to - from, platform::kUnlimitedRay,
                                           platform::kAllLayers, platform::QueryTriggers::Collide);
            if (hit && hit->layer == blockLayer && hit->distance < kLaneBlockDistance) continue;
        }
        list.push_back({i, c->ClosestOpponent});
    }
    SortDescending(list);
    const std::size_t wanted = returnSecond ? 1 : 0;
    // Also covers a request for the second when only one candidate is left: the passer is
    // returned, not the first.
    if (list.size() <= wanted) return thisPlayer;
    return squad[list[wanted].playerID];
}

PlayerController* MatchController::MinorAnglePlayer(bool homeTeam, Vec3 initialDirection,
                                                    Vec3 currentPosition) {
    const std::vector<PlayerController*>& squad = Squad(homeTeam);
    PlayerController* best = SelectedPlayer;
    // Nobody lies along a zero aim (a centred joystick); the caller then falls back to the
    // freest team-mate or straight ahead.
    if (initialDirection == Vec3(0.0f)) return best;
    float bestAngle = kAimStartAngle;
    float bestDistance = kAimStartDistance;
    for (int i = 0; i <= LastIndex(squad); ++i) {
        PlayerController* p = squad[i];
        if (!p) continue;
        const Vec3 w = PositionOf(p) - currentPosition;
        const float a = platform::Angle(initialDirection, w);
        // Each new choice must be nearer than the last but may be up to 15 degrees wider, so squad
        // order matters. The first must lie within 45 degrees and 80 units. After one at 20
        // degrees and 40 units, one at 30 degrees and 25 units replaces him (30 < 35), and then
        // one at 5 degrees and 30 units is refused as farther.
        if (a < bestAngle + kAimAngleWindow && p != SelectedPlayer &&
            platform::Length(w) < bestDistance) {
            best = p;
            bestAngle = a;
            bestDistance = platform::Length(w);
        }
    }
    return best;
}

Vec3 MatchController::MinorAngleGoalTarget(bool homeTeam, Vec3 initialDirection,
                                           Vec3 currentPosition) {
    // The home side aims at the away goal's nodes and the away side at the home goal's.
    const std::vector<platform::SceneObject*>& targets =
        homeTeam ? AwayGoalTransform : HomeGoalTransform;
    // The origin is returned when no node qualifies: the list is empty or holds only nulls, or
    // each node lies exactly opposite the aim, since 180 is not below 180.
    Vec3 best(0.0f);
    float bestAngle = 180.0f;
    for (platform::SceneObject* node : targets) {
        if (!node) continue;
        const float a = platform::Angle(initialDirection, node->position() - currentPosition);
        if (a < bestAngle) {
            best = node->position();
            bestAngle = a;
        }
    }
    return best;
}

void MatchController::UpdateClosestOpponentPass() {
    if (HomeGoalTransform.empty() || AwayGoalTransform.empty() || !HomeGoalTransform[0] ||
        !AwayGoalTransform[0]) {
        platform::DebugLog("UpdateClosestOpponent: a goal has no reference node; pass skipped");
        return;
    }
    const Vec3 homeGoal = HomeGoalTransform[0]->position();
    const Vec3 awayGoal = AwayGoalTransform[0]->position();
    auto passFor = [](const std::vector<PlayerController*>& squad,
                      const std::vector<PlayerController*>& opponents, Vec3 attackedGoal,
                      Vec3 defendedGoal) {
        for (PlayerController* h : squad) {
            if (!h) continue;
            // Shrinks to each accepted distance, so the nearest qualifying opponent wins. The
            // goal-side margin is 4% of h's distance plus 4 units: with h at 50 it is 6, so an
            // opponent less than 56 from that same goal qualifies. If nobody does, ClosestOpponent
            // keeps its earlier value.
            float threshold = kMarkingSearchRadius;
            const Vec3 hp = PositionOf(h);
            for (PlayerController* a : opponents) {
                if (!a) continue;
                const float d = platform::Distance(hp, PositionOf(a));
                // The opponent counts when he is goal-side of h, level, or only a little behind.
                if (d < threshold && h->DistanceFromGoal >
                                         a->DistanceFromDefenseGoal -
                                             (h->DistanceFromGoal * kMarkingMarginPercent / 100.0f +
                                              kMarkingMarginUnits)) {
                    h->ClosestOpponent = d;
                    threshold = d;
                }
                // Written after the test above, so the first opponent is judged by the distance h
                // had before this pass and the later ones by the fresh value.
                h->DistanceFromGoal = platform::Distance(hp, attackedGoal);
                h->DistanceFromDefenseGoal = platform::Distance(hp, defendedGoal);
            }
        }
    };
    // The goals swap places between the two calls, as one side attacks what the other defends. The
    // away call runs second and already reads the home squad's new distances.
    passFor(HomeTeamPlayers, AwayTeamPlayers, awayGoal, homeGoal);
    passFor(AwayTeamPlayers, HomeTeamPlayers, homeGoal, awayGoal);
}

// One run makes one pass and then starts the routine again by name, which keeps it going even when
// the pass was skipped for a missing goal node. The wait comes first, so the distances are first
// filled one interval after the start.
platform::Routine MatchController::UpdateClosestOpponent() {
    co_await platform::WaitSeconds(kClosestOpponentInterval);
    UpdateClosestOpponentPass();
    StartRoutine(routines::kUpdateClosestOpponent);
}

}  // namespace football
