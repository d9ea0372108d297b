#include "app/PilotMatchPlay.h"

#include <algorithm>
#include <cmath>

#include "match/MatchController.h"
#include "platform/core/SceneObject.h"
#include "players/PlayerController.h"

namespace football {

using platform::Vec2;
using platform::Vec3;

namespace {

// Football sense, in pitch units and game seconds.
constexpr float kCarryRadius = 4.0f;  // the selected footballer has the ball at his feet
constexpr float kBallLookAhead = 0.35f;
// From the goal's centre: a shot from here in beats the keeper often enough to be worth it.
constexpr float kShootRange = 28.0f;
// A shot needs an angle: |z| no more than this share of the distance out from the goal line,
// plus the goal's half-width.
constexpr float kShootAngle = 0.9f;
constexpr float kGoalHalfWidth = 4.2f;
constexpr float kPostMargin = 0.35f;  // the ball's own size and a little luck
// A ball this near the footballer is the one his next touch shoots, from where it lies.
constexpr float kShotOriginReach = 2.0f;
// The deviations a shot can take, in degrees of yaw: one of them at random.
constexpr float kShotSpread[] = {0.0f, -4.0f, 4.0f, -8.0f, 8.0f, -2.0f};
// How far a keeper gets to a shot: his reach and the start of his dive. A shot at 50 u/s that
// crosses his line two units from him nearly always beats him; inside that he nearly always
// gets to it.
constexpr float kKeeperReach = 2.2f;
// Of the six deviations, how many must go in for a shot: in space the player can wait for
// a better one, closed down he takes any chance there is (holding on loses the ball).
constexpr int kChancesFree = 2;
constexpr int kChancesPressed = 1;
constexpr float kClosedDown = 6.0f;  // an opponent this close: get rid of the ball
constexpr float kOpenSpace = 7.0f;   // no opponent this close: sprint with the ball
// A pass worth making goes at least this far and no farther than the ball stays quick.
constexpr float kPassMin = 7.0f;
constexpr float kPassMax = 30.0f;
constexpr float kPassSpeed = 35.0f;       // about how fast a pass travels
constexpr float kReceiverDrift = 1.5f;    // how far a receiver may move before the ball arrives
constexpr float kReceiverFree = 3.0f;     // a receiver closer than this to an opponent is marked
constexpr float kLaneClear = 2.0f;        // an opponent this near the line would cut a pass out
constexpr float kForwardPassGain = 8.0f;  // progress that makes a pass better than a dribble
// Dribble: directions tried off the line to goal, and how far ahead the gap is judged.
constexpr float kDribbleFan[] = {0.0f, 25.0f, -25.0f, 50.0f, -50.0f, 75.0f, -75.0f};
// Judged about 0.7 s of running ahead: nearer, the gap closes as soon as it is taken.
constexpr float kDribbleLook = 5.0f;
constexpr float kGapCap = 8.0f;        // space beyond this is all the same
constexpr float kAnglePenalty = 2.0f;  // units of gap one 45-degree turn from goal costs
constexpr float kPitchX = 57.0f, kPitchZ = 39.0f;  // keep the ball this far inside the lines
// Defending.
constexpr float kTackleReach = 1.8f;   // the lunge covers about this
constexpr float kSteadyRadius = 5.0f;  // this near the ball, stop sprinting and tackle
constexpr float kChangeMargin = 3.0f;  // a team-mate this much nearer the ball takes over
constexpr float kReceiverCone = 6.0f;  // an opponent this far off a pass's line may be its receiver
constexpr float kGoalSide = 1.5f;      // stand this far goal-side of the receiver
constexpr float kControlSpeed = 30.0f;  // an opponent's ball can be taken under this speed
// A ball this quick toward a team-mate this near is a pass he can play first time.
constexpr float kPassInFlight = 15.0f;
constexpr float kFirstTimeReach = 30.0f;

Vec2 Rotate(Vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

struct ShotOption {
    Vec2 target{0.0f};
    int chances = 0;  // of the kShotSpread deviations, how many go in past the keeper
};

// The target that beats the keeper under most of the deviations a shot can take: its line
// stays inside the posts and passes out of his reach. Without targets, the goal's centre.
// A shot leaves along the line from the footballer to the target, turned by the deviation,
// but from where the ball lies at his feet, so the ball's own offset moves the whole line.
ShotOption BestShot(const PilotSituation& s) {
    ShotOption best{s.goal, 0};
    float bestGap = -1.0f;
    const Vec2 from = glm::length(s.ball - s.me) < kShotOriginReach ? s.ball : s.me;
    for (Vec2 t : s.goalTargets) {
        const Vec2 aim = t - s.me;
        if (std::abs(aim.x) < 1e-3f) continue;
        int chances = 0;
        float gap = 1e9f;
        for (float deviation : kShotSpread) {
            // The game turns a shot about the vertical axis: a positive yaw turns +x toward -z.
            const Vec2 d = Rotate(aim, -deviation);
            if (d.x * aim.x <= 0.0f) continue;
            const float k = (s.goal.x - from.x) / d.x;
            if (k <= 0.0f) continue;
            const Vec2 onLine = from + d * k;
            const float keeperGap =
                s.keeper ? DistanceToSegment(*s.keeper, from, onLine) : kKeeperReach + 1.0f;
            gap = std::min(gap, keeperGap);
            if (std::abs(onLine.y - s.goal.y) < kGoalHalfWidth - kPostMargin &&
                keeperGap > kKeeperReach)
                ++chances;
        }
        if (chances > best.chances || (chances == best.chances && gap > bestGap)) {
            best = {t, chances};
            bestGap = gap;
        }
    }
    return best;
}

bool InShootingRange(const PilotSituation& s) {
    const float out = std::abs(s.goal.x - s.me.x);
    return glm::length(s.goal - s.me) < kShootRange &&
           std::abs(s.me.y - s.goal.y) < kGoalHalfWidth + kShootAngle * out;
}

Vec2 ShotTarget(const PilotSituation& s) {
    return BestShot(s).target;
}

// The best team-mate to pass to, if any: forward, free, and with a clear line.
std::optional<Vec2> PassTarget(const PilotSituation& s, bool forwardOnly) {
    const float myGoalDistance = glm::length(s.goal - s.me);
    std::optional<Vec2> best;
    float bestScore = -1e9f;
    for (const PilotMate& m : s.mates) {
        const float d = glm::length(m.at - s.me);
        if (d < kPassMin || d > kPassMax || m.closestOpponent < kReceiverFree) continue;
        // A pass goes where he stands now: one who runs far before it arrives misses it.
        if (glm::length(m.velocity) * d / kPassSpeed > kReceiverDrift) continue;
        bool blocked = false;
        for (Vec2 o : s.opponents)
            if (DistanceToSegment(o, s.me, m.at) < kLaneClear && glm::length(o - s.me) < d) {
                blocked = true;
                break;
            }
        if (blocked) continue;
        const float gain = myGoalDistance - glm::length(s.goal - m.at);
        if (forwardOnly && gain < kForwardPassGain) continue;
        const float score = gain + 1.5f * std::min(m.closestOpponent, kGapCap);
        if (score > bestScore) {
            bestScore = score;
            best = m.at;
        }
    }
    return best;
}

// The direction off the line to goal that leads into the widest gap between opponents.
Vec2 DribbleDirection(const PilotSituation& s) {
    const Vec2 toGoal = glm::normalize(s.goal - s.me);
    Vec2 best = toGoal;
    float bestScore = -1e9f;
    for (float offset : kDribbleFan) {
        const Vec2 dir = Rotate(toGoal, offset);
        const Vec2 c = s.me + dir * kDribbleLook;
        if (std::abs(c.x) > kPitchX || std::abs(c.y) > kPitchZ) continue;
        float gap = kGapCap;
        for (Vec2 o : s.opponents) gap = std::min(gap, glm::length(o - c));
        const float score = gap - kAnglePenalty * std::abs(offset) / 45.0f;
        if (score > bestScore) {
            bestScore = score;
            best = dir;
        }
    }
    return best;
}

PilotChoice OnTheBall(const PilotSituation& s) {
    PilotChoice c;
    if (s.shotPending) {
        c.stick = ShotTarget(s) - s.me;
        return c;
    }
    if (s.passPending) {
        // Keep the stick on the receiver until the pass is played.
        const std::optional<Vec2> to = PassTarget(s, false);
        c.stick = (to ? *to : s.goal) - s.me;
        return c;
    }
    float nearest = s.closestOpponent;
    for (Vec2 o : s.opponents) nearest = std::min(nearest, glm::length(o - s.me));
    const bool closedDown = nearest < kClosedDown;
    const ShotOption shot = BestShot(s);
    if (InShootingRange(s) && shot.chances >= (closedDown ? kChancesPressed : kChancesFree)) {
        c.stick = shot.target - s.me;
        if (s.canTap) c.tap = PilotTap::Shoot;
        return c;
    }
    if (const std::optional<Vec2> to = PassTarget(s, !closedDown)) {
        c.stick = *to - s.me;
        if (s.canTap) c.tap = PilotTap::Pass;
        return c;
    }
    c.stick = DribbleDirection(s);
    c.sprint = nearest > kOpenSpace;
    return c;
}

// Where an opponent's pass is going: the opponent nearest the ball's path ahead of it.
std::optional<Vec2> PassReceiver(const PilotSituation& s) {
    const float speed = glm::length(s.ballVelocity);
    if (speed < kControlSpeed) return std::nullopt;
    const Vec2 dir = s.ballVelocity / speed;
    std::optional<Vec2> best;
    float bestOff = kReceiverCone;
    for (Vec2 o : s.opponents) {
        const float along = glm::dot(o - s.ball, dir);
        if (along <= 0.0f) continue;
        const float off = glm::length((o - s.ball) - dir * along);
        if (off < bestOff) {
            bestOff = off;
            best = o;
        }
    }
    return best;
}

PilotChoice Defending(const PilotSituation& s) {
    PilotChoice c;
    const float toBall = glm::length(s.ball - s.me);
    Vec2 target = s.ball + s.ballVelocity * kBallLookAhead;
    // A pass is too quick to take on its way: be at the receiver, goal-side, when it arrives.
    if (const std::optional<Vec2> receiver = s.opponentsBall ? PassReceiver(s) : std::nullopt)
        target = *receiver + glm::normalize(s.ownGoal - *receiver) * kGoalSide;
    c.stick = target - s.me;
    // Sprint to close him down, then steady for the tackle.
    c.sprint = toBall > kSteadyRadius;
    float nearest = toBall;
    for (const PilotMate& m : s.mates) nearest = std::min(nearest, glm::length(m.at - s.ball));
    // Only at a ball the other side played: after our own keeper's parry the shoot button
    // would turn into a shot the moment one of ours touches it.
    const bool takeable = s.opponentsBall && glm::length(s.ballVelocity) < kControlSpeed;
    if (s.canTap && toBall < kTackleReach && takeable && !s.tackleCooling) {
        c.tap = PilotTap::Shoot;
    } else if (s.canTap && s.canChange && nearest + kChangeMargin < toBall) {
        c.tap = PilotTap::Pass;
    }
    return c;
}

PilotChoice OurBall(const PilotSituation& s) {
    // A team-mate has it or it is on its way to one. Whoever touches it next plays it where the
    // stick points, and plays a pending pass or shot at once: a pass on its way is too quick for
    // the other side to take, a ball at a footballer's feet is not, so play it first time.
    const float speed = glm::length(s.ballVelocity);
    const Vec2 dir = speed > 1.0f ? s.ballVelocity / speed : Vec2(0.0f);
    std::size_t receiver = s.mates.size();  // the selected footballer himself
    float best = glm::length(s.ball - s.me);
    for (std::size_t i = 0; i < s.mates.size(); ++i) {
        const Vec2 w = s.mates[i].at - s.ball;
        const float along = glm::dot(w, dir);
        // Off a moving ball's line counts double: the ball goes to the man it is aimed at.
        const float d = speed > 1.0f && along > 0.0f
                            ? glm::length(w - dir * along) * 2.0f + along * 0.2f
                            : glm::length(w);
        if (d < best) {
            best = d;
            receiver = i;
        }
    }
    // The same question as on the ball, asked from where the receiver stands.
    PilotSituation from = s;
    from.play = PilotSituation::Play::OnTheBall;
    if (receiver < s.mates.size()) {
        from.me = s.mates[receiver].at;
        from.closestOpponent = s.mates[receiver].closestOpponent;
        from.mates[receiver] = {s.me, s.closestOpponent, Vec2(0.0f)};
    }
    const float toReceiver = glm::length(from.me - s.ball);
    const bool onItsWay = speed > kPassInFlight && glm::dot(from.me - s.ball, dir) > 0.0f &&
                          toReceiver < kFirstTimeReach;
    if (!onItsWay) from.canTap = false;
    PilotChoice c = OnTheBall(from);
    c.sprint = false;
    return c;
}

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

PilotChoice ChooseMatchInput(const PilotSituation& s) {
    switch (s.play) {
        case PilotSituation::Play::OnTheBall:
            return OnTheBall(s);
        case PilotSituation::Play::OurBall:
            return OurBall(s);
        case PilotSituation::Play::Defending:
            break;
    }
    return Defending(s);
}

std::optional<PilotSituation> ReadSituation(const MatchController& mc) {
    PilotSituation s;
    if (!ReadSituation(mc, s)) return std::nullopt;
    return s;
}

bool ReadSituation(const MatchController& mc, PilotSituation& s) {
    PlayerController* sel = mc.SelectedPlayer;
    if (!sel || mc.IsBallExit || mc.IsGoalScored || mc.IsGoalkeeperBall ||
        mc.AwayGoalTransform.empty() || mc.HomeGoalTransform.empty() || !mc.AwayGoalTransform[0] ||
        !mc.HomeGoalTransform[0])
        return false;
    const bool home = mc.IsPlayerHome;
    {
        // A fresh snapshot in the old one's lists.
        std::vector<platform::Vec2> goalTargets = std::move(s.goalTargets);
        std::vector<PilotMate> mates = std::move(s.mates);
        std::vector<platform::Vec2> opponents = std::move(s.opponents);
        s = PilotSituation{};
        goalTargets.clear();
        mates.clear();
        opponents.clear();
        s.goalTargets = std::move(goalTargets);
        s.mates = std::move(mates);
        s.opponents = std::move(opponents);
    }
    s.me = Flat(sel->object()->position());
    s.ball = Flat(mc.BallPosition());
    s.ballVelocity = Flat(mc.BallVelocity());
    s.goal = Flat((home ? mc.AwayGoalTransform : mc.HomeGoalTransform)[0]->position());
    for (const platform::SceneObject* t : home ? mc.AwayGoalTransform : mc.HomeGoalTransform)
        if (t) s.goalTargets.push_back(Flat(t->position()));
    s.ownGoal = Flat((home ? mc.HomeGoalTransform : mc.AwayGoalTransform)[0]->position());
    s.closestOpponent = sel->ClosestOpponent;
    for (const PlayerController* p : mc.Squad(home))
        if (p && p != sel && !p->IsGoalkeeper)
            s.mates.push_back(
                {Flat(p->object()->position()), p->ClosestOpponent, Flat(p->PlayerVelocity)});
    for (const PlayerController* p : mc.Squad(!home)) {
        if (!p) continue;
        if (p->IsGoalkeeper)
            s.keeper = Flat(p->object()->position());
        else
            s.opponents.push_back(Flat(p->object()->position()));
    }
    s.shotPending = mc.IsShootPending;
    s.passPending = mc.IsPassPending;
    s.tackleCooling = mc.JustTackle;
    s.opponentsBall = mc.LastPlayerTouch && mc.LastPlayerTouch->HomePlayer != home;
    const bool ourBall = mc.IsHomeBall == home;
    if (ourBall && mc.LastPlayerTouch == sel && glm::length(s.ball - s.me) < kCarryRadius)
        s.play = PilotSituation::Play::OnTheBall;
    else if (ourBall)
        s.play = PilotSituation::Play::OurBall;
    else
        s.play = PilotSituation::Play::Defending;
    return true;
}

}  // namespace football
