#include "scenes/PitchVolumes.h"

#include "vocabulary/PitchLayout.h"
#include "vocabulary/SceneLayers.h"

namespace football {
namespace {

using platform::Vec3;
using namespace pitch;

VolumeDesc Box(std::string name, Vec3 centre, Vec3 size, int layer, bool trigger) {
    VolumeDesc v;
    v.name = std::move(name);
    v.centre = centre;
    v.size = size;
    v.layer = layer;
    v.trigger = trigger;
    return v;
}

// The far side of a volume that starts kOutVolumeInset beyond a line at `line` (sign: outward).
float OutCentre(float line, float sign) {
    return line + sign * (kOutVolumeInset + kOutVolumeThickness * 0.5f);
}

}  // namespace

std::vector<VolumeDesc> PitchVolumes::OutOfPlay() {
    std::vector<VolumeDesc> out;
    const float h = kOutVolumeHeight;
    // Touch-line volumes run past both goal lines so the corners have no gap.
    const float touchLength = 2.0f * (kGoalLineX + kOutVolumeInset + kOutVolumeThickness);
    for (float side : {1.0f, -1.0f})
        out.push_back(Box(side > 0 ? "Touch Line +Z" : "Touch Line -Z",
                          {0.0f, h * 0.5f, OutCentre(side * kTouchLineZ, side)},
                          {touchLength, h, kOutVolumeThickness}, layers::kSideLine, true));

    for (bool homeEnd : {true, false}) {
        const float sign = homeEnd ? -1.0f : 1.0f;
        const float line = GoalLineX(homeEnd);
        const char* end = homeEnd ? "Home" : "Away";
        // Inside the goal: from where the whole ball is over the line to the back of the net.
        const float inner = kGoalHalfWidth - kPostRadius;
        const float depth = kGoalDepth - kOutVolumeInset;
        out.push_back(Box(std::string(end) + " Goal",
                          {line + sign * (kOutVolumeInset + depth * 0.5f),
                           (kGoalHeight - kPostRadius) * 0.5f, 0.0f},
                          {depth, kGoalHeight - kPostRadius, 2.0f * inner},
                          homeEnd ? layers::kGoalNotHome : layers::kGoalHome, true));
        // Beside the goal, out to past the touch lines, and above the crossbar.
        const int lineLayer = homeEnd ? layers::kGoalLineHome : layers::kGoalLineAway;
        const float outer = kGoalHalfWidth + kPostRadius;
        const float far = kTouchLineZ + kOutVolumeInset + kOutVolumeThickness;
        const float x = OutCentre(line, sign);
        for (float side : {1.0f, -1.0f})
            out.push_back(Box(std::string(end) + " Goal Line " + (side > 0 ? "+Z" : "-Z"),
                              {x, h * 0.5f, side * (outer + far) * 0.5f},
                              {kOutVolumeThickness, h, far - outer}, lineLayer, true));
        const float barTop = kGoalHeight + kPostRadius;
        out.push_back(Box(std::string(end) + " Goal Line Above Bar", {x, (barTop + h) * 0.5f, 0.0f},
                          {kOutVolumeThickness, h - barTop, 2.0f * outer}, lineLayer, true));
    }
    return out;
}

std::vector<VolumeDesc> PitchVolumes::GoalFrames() {
    std::vector<VolumeDesc> out;
    for (bool homeEnd : {true, false}) {
        const float x = GoalLineX(homeEnd) + (homeEnd ? -kPostRadius : kPostRadius);
        const char* end = homeEnd ? "Home" : "Away";
        for (float side : {1.0f, -1.0f}) {
            VolumeDesc post =
                Box(std::string(end) + " Post " + (side > 0 ? "+Z" : "-Z"),
                    {x, (kGoalHeight + kPostRadius) * 0.5f, side * (kGoalHalfWidth + kPostRadius)},
                    {kPostRadius, kGoalHeight + kPostRadius, 0.0f}, layers::kGoalFrame, false);
            post.shape = VolumeShape::Capsule;
            post.material = platform::PhysicMaterial::GoalFrame();
            out.push_back(post);
        }
        VolumeDesc bar = Box(
            std::string(end) + " Crossbar", {x, kGoalHeight + kPostRadius, 0.0f},
            {2.0f * kPostRadius, 2.0f * kPostRadius, 2.0f * (kGoalHalfWidth + 2.0f * kPostRadius)},
            layers::kGoalFrame, false);
        bar.material = platform::PhysicMaterial::GoalFrame();
        out.push_back(bar);
    }
    return out;
}

std::vector<VolumeDesc> PitchVolumes::GoalNets() {
    std::vector<VolumeDesc> out;
    const float t = 0.1f;  // thickness of the net's walls
    for (bool homeEnd : {true, false}) {
        const float sign = homeEnd ? -1.0f : 1.0f;
        const float line = GoalLineX(homeEnd);
        const char* end = homeEnd ? "Home" : "Away";
        const float w = 2.0f * (kGoalHalfWidth + 2.0f * kPostRadius);
        auto net = [&](const char* part, Vec3 c, Vec3 s) {
            VolumeDesc v = Box(std::string(end) + " Net " + part, c, s, layers::kDefault, false);
            v.material = {0.1f, 0.9f, 0.0f};  // the net swallows the ball
            out.push_back(v);
        };
        net("Back", {line + sign * (kGoalDepth + t * 0.5f), kGoalHeight * 0.5f, 0.0f},
            {t, kGoalHeight, w});
        net("Roof",
            {line + sign * kGoalDepth * 0.5f, kGoalHeight + 2.0f * kPostRadius + t * 0.5f, 0.0f},
            {kGoalDepth, t, w});
        for (float side : {1.0f, -1.0f})
            net(side > 0 ? "Side +Z" : "Side -Z",
                {line + sign * kGoalDepth * 0.5f, kGoalHeight * 0.5f,
                 side * (kGoalHalfWidth + 2.0f * kPostRadius + t * 0.5f)},
                {kGoalDepth, kGoalHeight, t});
    }
    return out;
}

VolumeDesc PitchVolumes::Ground() {
    VolumeDesc g =
        Box("Ground", {0.0f, -0.5f, 0.0f}, {220.0f, 1.0f, 160.0f}, layers::kDefault, false);
    g.material = platform::PhysicMaterial::Grass();
    return g;
}

std::vector<SideJumpVolumeDesc> PitchVolumes::GoalkeeperSideJumps() {
    std::vector<SideJumpVolumeDesc> out;
    for (bool homeEnd : {true, false}) {
        const float sign = homeEnd ? -1.0f : 1.0f;
        const float line = GoalLineX(homeEnd);
        const char* end = homeEnd ? "Home" : "Away";
        for (float side : {1.0f, -1.0f}) {
            // The home keeper faces +x, so his right is -z; the away keeper's right is +z.
            const bool right = homeEnd ? side < 0 : side > 0;
            const std::string tag = std::string(end) + (side > 0 ? " +Z" : " -Z");
            SideJumpVolumeDesc dive;
            dive.volume = Box("Keeper Dive " + tag, {line - sign * 1.5f, 0.9f, side * 3.3f},
                              {3.0f, 1.8f, 1.8f}, layers::kGoalkeeperDive, true);
            dive.homeGoal = homeEnd;
            dive.isRightJump = right;
            out.push_back(dive);
            SideJumpVolumeDesc deflect;
            // Just outside the post: the ball is knocked from the keeper towards the volume,
            // so a shot that shaves the post is pushed wide, never into the net. It is a thin
            // slice on the line: a deeper one stood in the path of shots into the near corner
            // from an angle and pushed those wide too.
            const float outside = kGoalHalfWidth + 2.0f * kPostRadius + 0.35f + 0.5f;
            deflect.volume =
                Box("Keeper Deflect " + tag, {line - sign * 0.125f, 1.4f, side * outside},
                    {0.25f, 2.6f, 1.0f}, layers::kGoalkeeperDive, true);
            deflect.homeGoal = homeEnd;
            deflect.isRightJump = right;
            deflect.isAddForce = true;
            out.push_back(deflect);
        }
    }
    return out;
}

VolumeDesc PitchVolumes::Ball() {
    VolumeDesc b = Box("Ball", kBallKickOff, {kBallRadius, 0.0f, 0.0f}, layers::kBall, false);
    b.shape = VolumeShape::Sphere;
    b.material = platform::PhysicMaterial::Ball();
    return b;
}

// The capsule reaches half a unit below the ground, so the centre of its lower rounded end lies
// at the height of a rolling ball: there it is as wide as its radius, not 0.56 as a capsule
// standing on the grass would be, and passes brushing a footballer's boots are his.
VolumeDesc PitchVolumes::FootballerVolume(bool home) {
    VolumeDesc v =
        Box(home ? "Home Footballer Volume" : "Away Footballer Volume", {0.0f, 0.0f, 0.0f},
            {0.75f, 3.0f, 0.0f}, home ? layers::kHomeBody : layers::kAwayBody, true);
    v.shape = VolumeShape::Capsule;
    return v;
}

VolumeDesc PitchVolumes::PassLaneBlocker(bool home) {
    VolumeDesc v =
        Box(home ? "Home Pass Block" : "Away Pass Block", {0.0f, 0.0f, 0.0f}, {1.1f, 2.2f, 0.0f},
            home ? layers::kAwayPassBlocker : layers::kHomePassBlocker, true);
    v.shape = VolumeShape::Capsule;
    return v;
}

}  // namespace football
