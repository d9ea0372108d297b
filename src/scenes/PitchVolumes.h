#pragma once
// Every collider of the pitch as data: the out-of-play volumes (layers 10 to 14), the goal frames
// and nets, the ground, the goalkeepers' side volumes, the ball and the footballers' volumes.

#include <vector>

#include "scenes/SideJumpVolumeDesc.h"
#include "scenes/VolumeDesc.h"

namespace football {

class PitchVolumes {
  public:
    // Touch lines (10), inside each goal (11 home, 12 away), goal lines beside and above each
    // goal (13 home end, 14 away end).
    static std::vector<VolumeDesc> OutOfPlay();
    // Posts and crossbars: solids on the goal-frame layer.
    static std::vector<VolumeDesc> GoalFrames();
    // Back, sides and roof of each net: soft solids on the default layer.
    static std::vector<VolumeDesc> GoalNets();
    static VolumeDesc Ground();
    // Per goal: two corner dives low in the mouth, two deflections just outside the posts.
    static std::vector<SideJumpVolumeDesc> GoalkeeperSideJumps();
    // The ball's sphere (a solid; its rigid body is the physics layer's).
    static VolumeDesc Ball();
    // A footballer's own volume: touches of the ball and body contact (layer 8 home, 9 away).
    static VolumeDesc FootballerVolume(bool home);
    // The collider the pass-lane ray finds (layer 15 on the home squad, 16 on the away squad).
    static VolumeDesc PassLaneBlocker(bool home);
};

}  // namespace football
